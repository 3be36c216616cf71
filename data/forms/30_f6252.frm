# Form 6252
form 30
print 6252
title Form 6252
plain N
limit 5
block 250
fields 48
