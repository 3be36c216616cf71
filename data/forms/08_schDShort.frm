# Sch D Short-Term
form 8
print SCHDS
title Sch D Short-Term
plain N
limit 6
block 780
fields 105
