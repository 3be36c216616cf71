# Schedule A
form 2
print SCHA
title Schedule A
plain N
limit 1
block 344
fields 46
