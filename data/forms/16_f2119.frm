# Form 2119
form 16
print 2119
title Form 2119
plain N
limit 1
block 116
fields 32
