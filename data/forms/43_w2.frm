# Form W-2
form 43
print W2
title Form W-2
plain N
limit 25
block 328
fields 43
