# Form 3903
form 20
print 3903
title Form 3903
plain N
limit 1
block 76
fields 24
