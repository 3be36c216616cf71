# IRA Worksheet
form 47
print IRAWS
title IRA Worksheet
plain Y
limit 1
block 100
fields 27
