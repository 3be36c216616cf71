# Form 2210
form 17
print 2210
title Form 2210
plain N
limit 1
block 408
fields 91
