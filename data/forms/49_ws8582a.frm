# 8582 WS 1
form 49
print 8582A
title 8582 WS 1
plain Y
limit 1
block 1
fields 231
