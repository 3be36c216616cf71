# Schedule E
form 10
print SCHE2
title Schedule E
plain N
limit 1
block 294
fields 55
