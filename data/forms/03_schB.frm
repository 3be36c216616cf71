# Schedule B
form 3
print SCHB
title Schedule B
plain N
limit 1
block 870
fields 52
