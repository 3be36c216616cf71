# Form 4684
form 25
print 4684
title Form 4684
plain N
limit 1
block 770
fields 112
