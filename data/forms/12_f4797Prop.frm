# 4797 Property
form 12
print 4797P
title 4797 Property
plain Y
limit 3
block 660
fields 166
