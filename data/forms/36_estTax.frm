# 1992 Est Tax WS
form 36
print ES92
title 1992 Est Tax WS
plain Y
limit 1
block 178
fields 46
