# Schedule F
form 11
print SCHF
title Schedule F
plain N
limit 1
block 452
fields 86
