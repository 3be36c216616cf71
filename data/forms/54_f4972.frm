# Form 4972
form 54
print 4972
title Form 4972
plain N
limit 2
block 206
fields 61
