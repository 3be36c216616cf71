# Form 4137
form 22
print 4137
title Form 4137
plain N
limit 2
block 316
fields 29
