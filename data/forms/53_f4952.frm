# Form 4952
form 53
print 4952
title Form 4952
plain N
limit 1
block 24
fields 6
