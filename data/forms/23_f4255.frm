# Form 4255
form 23
print 4255
title Form 4255
plain N
limit 1
block 340
fields 53
