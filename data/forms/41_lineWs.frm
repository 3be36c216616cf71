# Line Worksheet
form 41
print LINE
title Line Worksheet
plain Y
limit 30
block 1662
fields 99
