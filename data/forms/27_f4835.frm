# Form 4835
form 27
print 4835
title Form 4835
plain N
limit 1
block 322
fields 62
