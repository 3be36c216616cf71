# Form W-2G
form 45
print W2G
title Form W-2G
plain N
limit 3
block 254
fields 19
