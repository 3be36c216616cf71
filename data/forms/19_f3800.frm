# Form 3800
form 19
print 3800
title Form 3800
plain N
limit 1
block 112
fields 29
