# Schedule SE
form 14
print SE
title Schedule SE
plain N
limit 2
block 128
fields 35
