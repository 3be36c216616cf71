# Schedule R
form 13
print SCHR
title Schedule R
plain N
limit 1
block 70
fields 26
