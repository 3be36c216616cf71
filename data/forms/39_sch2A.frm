# 1040A Sch 2
form 39
print 1040A2
title 1040A Sch 2
plain N
limit 1
block 346
fields 36
