# Form 8606
form 33
print 8606
title Form 8606
plain N
limit 2
block 58
fields 15
