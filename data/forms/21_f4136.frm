# Form 4136
form 21
print 4136
title Form 4136
plain N
limit 1
block 120
fields 38
