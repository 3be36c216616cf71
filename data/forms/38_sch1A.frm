# 1040A Sch 1
form 38
print 1040A1
title 1040A Sch 1
plain N
limit 1
block 870
fields 41
