# 8582 WS 2
form 50
print 8582B
title 8582 WS 2
plain Y
limit 1
block 26
fields 194
