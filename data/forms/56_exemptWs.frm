# Deduction for Exemptions Worksheet
form 56
print EXWS
title Exemptions WS
plain Y
limit 1
block 36
fields 9

page 1
screen 3
| DEDUCTION FOR EXEMPTIONS WORKSHEET                1991                         |
|                                                                                |
|      Filing status .....................................................    _  |
|    1 Number of exemptions times $2,150 ...................... C  ____________  |
|    2 Adjusted gross income (Form 1040 line 31) .............. C  ____________  |
|    3 Threshold for your filing status ....................... C  ____________  |
|    4 Line 2 minus line 3 (over $122,500: stop) .............. C  ____________  |
|    5 Line 4 divided by $2,500 ($1,250), rounded up ............... C  _______  |
|      Multiply line 5 by 2% (as a decimal)                              ______  |
|    6 Multiply line 1 by that decimal ........................ C  ____________  |
|    7 Deduction for exemptions (Form 1040 line 36) ........... C  ____________  |
end
fields
  0   status       B 1   P     -    -   0         filing status of the return
  1   line1        $ 12  PC    -    -   1         exemptions before the phase-out
  2   line2        $ 12  PC    -    -   5         adjusted gross income
  3   line3        $ 12  PC    -    -   9         phase-out threshold
  4   line4        $ 12  PC    -    -   13        AGI over the threshold
  5   line5        X 7   PC    -    -   17        units of $2,500 (hundredths)
  6   percent      A 6   P     -    -   21        percentage text, e.g. .06
  7   line6        $ 12  PC    -    -   28        exemptions phased out
  8   line7        $ 12  PEC   -    -   32        deduction for exemptions
