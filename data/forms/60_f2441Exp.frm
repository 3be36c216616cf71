# 2441 Expenses
form 60
print 2441E
title 2441 Expenses
plain Y
limit 1
block 516
fields 30
