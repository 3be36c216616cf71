# Schedule D
form 6
print SCHD
title Schedule D
plain N
limit 1
block 1440
fields 220
