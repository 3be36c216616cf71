# Schedule C
form 5
print SCHC
title Schedule C
plain N
limit 5
block 458
fields 72
