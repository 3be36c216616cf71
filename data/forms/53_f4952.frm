# Form 4952 Investment Interest Expense Deduction
form 53
print 4952
title Form 4952
plain N
limit 1
block 24
fields 6

page 1
screen 3
| FORM 4952     Investment Interest Expense Deduction      1991                  |
|                                                                                |
|    1 Investment interest expense paid or accrued in 1991 ....    ____________  |
|    2 Disallowed investment interest expense from 1990 .......    ____________  |
|    3 Total investment interest expense (add lines 1 and 2) .. C  ____________  |
|    4 Net investment income ..................................    ____________  |
|    5 Disallowed investment interest carried to 1992 ......... C  ____________  |
|    6 Investment interest deduction (Schedule A) ............. C  ____________  |
end
fields
  0   line1        $ 12  -     -    -   0         investment interest
  1   line2        $ 12  -     -    -   4         disallowed amount from 1990
  2   line3        $ 12  PC    -    -   8         total investment interest
  3   line4        $ 12  -     -    -   12        net investment income
  4   line5        $ 12  PC    -    -   16        disallowed carryforward
  5   line6        $ 12  PEC   -    -   sum@4975  deductible investment interest
