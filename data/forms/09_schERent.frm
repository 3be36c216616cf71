# Sch E Rentals
form 9
print SCHE1
title Sch E Rentals
plain N
limit 5
block 556
fields 117
