# Depreciation Detail of the Home
form 59
print DEPRD
title Depr Detail
plain Y
limit 5
block 48
fields 4

page 1
screen 3
| DEPRECIATION DETAIL            business part of the home (Form 8829)           |
|                                                                                |
| Property   ______________________________                                      |
|      Date placed in service                                         ________   |
|      Business basis of the building ......................... C  ____________  |
|      Depreciation for 1991 .................................. C  ____________  |
end
fields
  0   description  A 30  -     -    -   0         description of the property
  1   placedInService A 8   P     MDY  -   31        date placed in service
  2   basis        $ 12  PC    -    -   40        business basis
  3   depreciation $ 12  PEC   -    -   44        depreciation
