# Depr Detail
form 59
print DEPRD
title Depr Detail
plain Y
limit 5
block 48
fields 4
