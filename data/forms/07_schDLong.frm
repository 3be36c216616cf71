# Sch D Long-Term
form 7
print SCHDL
title Sch D Long-Term
plain N
limit 6
block 780
fields 105
