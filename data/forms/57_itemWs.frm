# Itemized Ded WS
form 57
print IDWS
title Itemized Ded WS
plain Y
limit 1
block 42
fields 11
