# Form 4868
form 52
print 4868
title Form 4868
plain N
limit 1
block 66
fields 15
