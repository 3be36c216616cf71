# Exemptions WS
form 56
print EXWS
title Exemptions WS
plain Y
limit 1
block 36
fields 9
