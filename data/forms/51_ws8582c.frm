# 8582 WS 3
form 51
print 8582C
title 8582 WS 3
plain Y
limit 1
block 22
fields 234
