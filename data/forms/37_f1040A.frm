# Form 1040A
form 37
print 1040A
title Form 1040A
plain N
limit 1
block 1264
fields 143
