# Dependents
form 42
print DEPS
title Dependents
plain Y
limit 1
block 760
fields 90
