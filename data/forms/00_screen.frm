# Screens
form 0
print MENU
title Screens
plain N
limit 0
block 0
fields 0
