# Form 4797
form 26
print 4797
title Form 4797
plain N
limit 1
block 842
fields 134
