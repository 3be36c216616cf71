# Form 2106
form 15
print 2106
title Form 2106
plain N
limit 2
block 344
fields 88
