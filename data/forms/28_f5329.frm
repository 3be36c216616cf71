# Form 5329
form 28
print 5329
title Form 5329
plain N
limit 2
block 208
fields 50
