# Form 1040
form 1
print 1040
title Form 1040
plain N
limit 1
block 1264
fields 214
