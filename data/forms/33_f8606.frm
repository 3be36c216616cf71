# Form 8606 Nondeductible IRA Contributions
form 33
print 8606
title Form 8606
plain N
limit 2
block 58
fields 15

page 1
screen 3
| FORM 8606     Nondeductible IRA Contributions, IRA Basis     1991              |
|      Whose form is this?  1 = taxpayer, 2 = spouse ...    _                    |
|    1 1991 IRA contributions you choose to be nondeductible .. C  ____________  |
|    2 Total IRA basis for 1990 and earlier years .............    ____________  |
|    3 Total IRA basis (add lines 1 and 2) .................... C  ____________  |
|    4 Contributions made from 1-1-92 to 4-15-92 on line 1 ....    ____________  |
|    5 Subtract line 4 from line 3 ............................ C  ____________  |
|    6 Value of all your IRAs on 12-31-91, plus rollovers .....    ____________  |
|    7 Distributions from IRAs in 1991 ........................    ____________  |
|    8 Add lines 6 and 7 ...................................... C  ____________  |
|      Line 5 divided by line 8 .................................... C  _______  |
|    9 Ratio rounded to a whole percent ............................ C  _______  |
|   10 Nontaxable portion (line 7 times line 9) ............... C  ____________  |
|   11 Taxable portion (line 7 minus line 10) ................. C  ____________  |
|   12 Basis for 1991 and earlier years (line 3 minus line 10)  C  ____________  |
|      IRA deduction taken on Form 1040 ....................... C  ____________  |
end
fields
  0   owner        B 1   -     EE   -   0         owner: 1 taxpayer, 2 spouse
  1   line1        $ 12  C     -    -   1         nondeductible contributions (IRA worksheet)
  2   line2        $ 12  -     -    -   5         basis from earlier years
  3   line3        $ 12  PC    -    -   9         total basis
  4   line4        $ 12  -     -    -   13        contributions made in 1992 for 1991
  5   line5        $ 12  PC    -    -   17        line 3 minus line 4
  6   line6        $ 12  -     -    -   21        value of the IRAs at the end of 1991
  7   line7        $ 12  -     -    -   25        distributions received in 1991
  8   line8        $ 12  PC    -    -   29        value plus distributions
  9   ratioExact   % 7   PC    -    -   33        ratio before rounding (1/10000)
  10  line9        % 7   PC    -    -   37        nontaxable ratio (1/10000)
  11  line10       $ 12  PC    -    -   41        nontaxable part of the distributions
  12  line11       $ 12  PEC   -    -   45        taxable part of the distributions
  13  line12       $ 12  PC    -    -   49        remaining basis
  14  deducted     $ 12  PC    -    -   53        deductible contributions of the owner (display)
