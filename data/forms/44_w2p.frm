# Form W-2P
form 44
print W2P
title Form W-2P
plain N
limit 5
block 138
fields 13
