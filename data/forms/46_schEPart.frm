# Sch E Partner
form 46
print SCHE3
title Sch E Partner
plain Y
limit 5
block 288
fields 80
