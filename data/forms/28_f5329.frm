# Form 5329 Additional Taxes Attributable to Qualified Retirement Plans
form 28
print 5329
title Form 5329
plain N
limit 2
block 208
fields 50

page 1
screen 3
| FORM 5329   Additional Taxes on Retirement Plans (IRAs)   1991   Parts I, II   |
|      Whose form is this?  1 = taxpayer, 2 = spouse ...    _                    |
| Part I   Tax on excess contributions to IRAs                                   |
|    1 Excess contributions for 1991 ..........................    ____________  |
|    2 Earlier year excess contributions ......................    ____________  |
|    3 Contribution credit (limit less contributions) .........    ____________  |
|    4 1991 distributions of earlier excess ...................    ____________  |
|    5 Add lines 3 and 4 ...................................... C  ____________  |
|    6 Line 2 minus line 5 (not below zero) ................... C  ____________  |
|    7 Total excess contributions (lines 1 and 6) ............. C  ____________  |
|    8 Tax: 6% of line 7 ...................................... C  ____________  |
| Part II  Tax on early distributions                                            |
|    9 Early distributions included in income .................    ____________  |
|   10 Distributions excepted from the tax ....................    ____________  |
|   11 Amount subject to tax (line 9 minus line 10) ........... C  ____________  |
|   12 Tax: 10% of line 11 .................................... C  ____________  |
|      Exception number (see instructions) .........    ______________           |
end
fields
  0   owner        B 1   -     EE   -   0         owner: 1 taxpayer, 2 spouse
  1   line1        $ 12  -     -    -   1         excess contributions for 1991
  2   line2        $ 12  -     -    -   5         earlier year excess contributions
  3   line3        $ 12  -     -    -   9         contribution credit (limit less contributions)
  4   line4        $ 12  -     -    -   13        1991 distributions of earlier excess
  5   line5        $ 12  PC    -    -   17        add lines 3 and 4
  6   line6        $ 12  PC    -    -   21        line 2 minus line 5 (not below zero)
  7   line7        $ 12  PC    -    -   25        total excess contributions (lines 1 and 6)
  8   line8        $ 12  PC    -    -   29        tax: 6% of line 7
  9   line9        $ 12  -     -    -   33        early distributions included in income
  10  line10       $ 12  -     -    -   37        distributions excepted from the tax
  11  line11       $ 12  PC    -    -   41        amount subject to tax (line 9 minus line 10)
  12  line12       $ 12  PC    -    -   45        tax: 10% of line 11
  13  exception    A 14  -     -    -   49        exception to the early distribution tax

page 2
screen 3
| FORM 5329   Additional Taxes on Retirement Plans (IRAs)   1991   Part III      |
| Part III Tax on excess distributions                                           |
|   13 Total distributions (other than lump sum) ..............    ____________  |
|   14 After-tax contributions recovered ......................    ____________  |
|   15 Rollovers ..............................................    ____________  |
|   16 Distributions to an alternate payee ....................    ____________  |
|   17 Other amounts excluded .................................    ____________  |
|   18 Add lines 14 through 17 ................................ C  ____________  |
|   19 Line 13 minus line 18 .................................. C  ____________  |
|   20 Threshold ($150,000 or $136,204) .......................    ____________  |
|   21 Grandfather amount recovered ...........................    ____________  |
|   22 Larger of line 20 or line 21 ........................... C  ____________  |
|   23 Excess distributions (line 19 minus line 22) ........... C  ____________  |
|   24 Tax: 15% of line 23 .................................... C  ____________  |
|   25 Lump-sum distribution ..................................    ____________  |
|   26 Amounts excluded from the lump sum .....................    ____________  |
|   27 Line 25 minus line 26 .................................. C  ____________  |
|   28 Lump-sum threshold (5 times line 22) ................... C  ____________  |
|   29 Excess lump sum (line 27 minus line 28) ................ C  ____________  |
end
fields
  14  line13       $ 12  -     -    -   64        total distributions (other than lump sum)
  15  line14       $ 12  -     -    -   68        after-tax contributions recovered
  16  line15       $ 12  -     -    -   72        rollovers
  17  line16       $ 12  -     -    -   76        distributions to an alternate payee
  18  line17       $ 12  -     -    -   80        other amounts excluded
  19  line18       $ 12  PC    -    -   84        add lines 14 through 17
  20  line19       $ 12  PC    -    -   88        line 13 minus line 18
  21  line20       $ 12  -     -    -   92        threshold ($150,000 or $136,204)
  22  line21       $ 12  -     -    -   96        grandfather amount recovered
  23  line22       $ 12  PC    -    -   100       larger of line 20 or line 21
  24  line23       $ 12  PC    -    -   104       excess distributions (line 19 minus line 22)
  25  line24       $ 12  PC    -    -   108       tax: 15% of line 23
  26  line25       $ 12  -     -    -   112       lump-sum distribution
  27  line26       $ 12  -     -    -   116       amounts excluded from the lump sum
  28  line27       $ 12  PC    -    -   120       line 25 minus line 26
  29  line28       $ 12  PC    -    -   124       lump-sum threshold (5 times line 22)
  30  line29       $ 12  PC    -    -   128       excess lump sum (line 27 minus line 28)

page 3
screen 3
| FORM 5329   Additional Taxes on Retirement Plans (IRAs)   1991   Part III      |
|   30 Tax: 15% of line 29 .................................... C  ____________  |
|   31 Tax of Form 4972 on the excess lump sum ................    ____________  |
|   32 Line 30 minus line 31 .................................. C  ____________  |
|   33 Estate tax credit on excess distributions ..............    ____________  |
|   34 Tax on excess distributions (24 plus 32 less 33) ....... C  ____________  |
|   35 Grandfather election: total accrued benefit ............    ____________  |
|   36 Grandfather amount used before 1991 ....................    ____________  |
|   37 Remaining grandfather amount ........................... C  ____________  |
|   38 Grandfather amount recovered in 1991 ...................    ____________  |
|   39 Grandfather amount left for later years ................ C  ____________  |
| Part IV  Tax on excess accumulation                                            |
|   40 Minimum required distribution ..........................    ____________  |
|   41 Amount actually distributed ............................    ____________  |
|   42 Line 40 minus line 41 .................................. C  ____________  |
|   43 Tax: 50% of line 42 .................................... C  ____________  |
end
fields
  31  line30       $ 12  PC    -    -   132       tax: 15% of line 29
  32  line31       $ 12  -     -    -   136       tax of form 4972 on the excess lump sum
  33  line32       $ 12  PC    -    -   140       line 30 minus line 31
  34  line33       $ 12  -     -    -   144       estate tax credit on excess distributions
  35  line34       $ 12  PC    -    -   148       tax on excess distributions (24 plus 32 less 33)
  36  line35       $ 12  -     -    -   152       grandfather election: total accrued benefit
  37  line36       $ 12  -     -    -   156       grandfather amount used before 1991
  38  line37       $ 12  PC    -    -   160       remaining grandfather amount
  39  line38       $ 12  -     -    -   164       grandfather amount recovered in 1991
  40  line39       $ 12  PC    -    -   168       grandfather amount left for later years
  41  line40       $ 12  -     -    -   172       minimum required distribution
  42  line41       $ 12  -     -    -   176       amount actually distributed
  43  line42       $ 12  PC    -    -   180       line 40 minus line 41
  44  line43       $ 12  PC    -    -   184       tax: 50% of line 42

page 4
screen 3
| FORM 5329   Additional Taxes on Retirement Plans (IRAs)   1991   Total         |
|   44 Total tax: lines 8, 12, 34, 43 (Form 1040 line 51) ..... C  ____________  |
|      IRA value at the end of 1991 ...........................    ____________  |
|      Contributions made in 1992 for 1991 ....................    ____________  |
|      Withdrawn excess contributions .........................    ____________  |
|      Age on December 31, 1991 ........................................    ___  |
end
fields
  45  line44       $ 12  PEC   -    -   188       total additional tax
  46  iraValue     $ 12  -     -    -   192       value of the IRAs at the end of 1991
  47  contrib1992  $ 12  -     -    -   196       contributions made in 1992 for 1991
  48  withdrawn    $ 12  -     -    -   200       excess contributions withdrawn in time
  49  age          N 3   -     -    -   204       age at the end of 1991
