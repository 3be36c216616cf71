# Form 6251
form 29
print 6251
title Form 6251
plain N
limit 1
block 184
fields 47
