# Form 8453
form 4
print 8453
title Form 8453
plain N
limit 1
block 452
fields 48
