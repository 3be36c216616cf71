# Form 8829
form 61
print 8829
title Form 8829
plain N
limit 5
block 230
fields 55
