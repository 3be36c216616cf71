# Form 8582
form 32
print 8582
title Form 8582
plain N
limit 1
block 48
fields 21
