# Form 2441
form 18
print 2441
title Form 2441
plain N
limit 1
block 346
fields 43
