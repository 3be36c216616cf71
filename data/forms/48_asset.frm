# Depr Asset Sheet
form 48
print ASSET
title Depr Asset Sheet
plain Y
limit 40
block 110
fields 21
