# Form 4562
form 24
print 4562
title Form 4562
plain N
limit 30
block 1604
fields 242
