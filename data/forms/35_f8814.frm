# Form 8814
form 35
print 8814
title Form 8814
plain N
limit 5
block 88
fields 13
