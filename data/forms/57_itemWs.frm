# Itemized Deductions Worksheet
form 57
print IDWS
title Itemized Ded WS
plain Y
limit 1
block 42
fields 11

page 1
screen 3
| ITEMIZED DEDUCTIONS WORKSHEET                     1991                         |
|                                                                                |
|      Filing status .....................................................    _  |
|    1 Total itemized deductions (Schedule A) ................. C  ____________  |
|    2 Medical, investment interest, casualty, gambling losses  C  ____________  |
|    3 Line 1 minus line 2 .................................... C  ____________  |
|    4 Multiply line 3 by 80% ................................. C  ____________  |
|    5 Adjusted gross income (Form 1040 line 31) .............. C  ____________  |
|    6 Enter $100,000 ($50,000 married filing separately) ..... C  ____________  |
|    7 Line 5 minus line 6 .................................... C  ____________  |
|      Multiply line 7 by 3% .................................. C  ____________  |
|    8 Smaller of 3% of line 7 or line 4 ...................... C  ____________  |
|    9 Itemized deductions allowed (line 1 minus line 8) ...... C  ____________  |
end
fields
  0   status       B 1   P     -    -   0         filing status of the return
  1   line1        $ 12  PC    -    -   1         itemized deductions before the limitation
  2   line2        $ 12  PC    -    -   5         deductions the limitation does not reduce
  3   line3        $ 12  PC    -    -   9         deductions subject to the limitation
  4   line4        $ 12  PC    -    -   13        80% of line 3
  5   line5        $ 12  PC    -    -   17        adjusted gross income
  6   line6        $ 12  PC    -    -   21        threshold
  7   line7        $ 12  PC    -    -   25        AGI over the threshold
  8   line7b       $ 12  PC    -    -   29        3% of line 7
  9   line8        $ 12  PC    -    -   sum@638   reduction (for Form 6251)
  10  line9        $ 12  PEC   -    -   37        itemized deductions for Form 1040 line 34
