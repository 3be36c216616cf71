# Soc Sec WS
form 55
print SSWS
title Soc Sec WS
plain Y
limit 1
block 50
fields 13
