# Form 8283
form 31
print 8283
title Form 8283
plain N
limit 8
block 1136
fields 96
