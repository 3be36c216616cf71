# EIC Worksheet
form 58
print EICWS
title EIC Worksheet
plain Y
limit 1
block 246
fields 36
