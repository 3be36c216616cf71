# 1040A Sch 3
form 40
print 1040A3
title 1040A Sch 3
plain N
limit 1
block 70
fields 26
