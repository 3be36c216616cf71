# Form 4562 Depreciation and Amortization
form 24
print 4562
title Form 4562
plain N
limit 30
block 1604
fields 242
# Each of the 21 asset rows shows ten items. The two the screen has no room
# for are kept past line 41 in the copy's block, without fields: the remaining
# basis (basis for depreciation less prior depreciation) and the recovery
# period as a number. The routine rebuilds them with the rows on every run.
reserve 1309 84 rowRemainingBasis remaining basis of asset rows 0-20, 4 bytes each
reserve 1393 84 rowLifeNumber recovery period of asset rows 0-20 in hundredths of years, 4 bytes each

page 1
screen 3
| FORM 4562          Depreciation and Amortization     1991                      |
| Business or activity   ______________________________     Owner (T/S/J)   _    |
|      Depreciation on the asset sheets (F6: asset sheets) .... C  ____________  |
| Part I   Election to Expense Certain Tangible Property (Section 179)           |
| 1 Maximum limitation .. C  ___________  2 Cost of 179 property  C  ___________ |
| 3 Threshold cost ...... C  ___________  4 Reduction ........... C  ___________ |
| 5 Dollar limitation ... C  ___________  7 Listed prop. (26) ... C  ___________ |
| 8 Total elected cost .. C  ___________  9 Tentative deduction . C  ___________ |
| 10 Carryover from 1990     ___________  11 Income limitation ..    ___________ |
| 12 Sec. 179 deduction . C  ___________  13 Carryover to 1992 .. C  ___________ |
| Part III Other Depreciation                                                    |
|   16 GDS and ADS, assets placed in service before 1991     C  ____________   _ |
|   17 Property subject to section 168(f)(1) election ......    ____________     |
|   18 ACRS and other depreciation                           C  ____________   _ |
| Part IV  Summary                                                               |
|   19 Listed property (from line 25) ...................... C  ____________     |
|   20 Total ............................................... C  ____________     |
|                                                       _____________________    |
|   21 Portion of line 20 attributable to section 263A .....    ____________     |
end
fields
  0   business     A 30  -     -    -   0         business or activity to which this form relates (copy description)
  1   owner        B 1   P     -    -   31        owner letter of the depreciation statement: T taxpayer, S spouse, J joint
  2   assetSheets  $ 12  C     -    48  32        line that carries the depreciation asset sheets
  3   line1        $ 11  PC    -    -   36        maximum dollar limitation
  4   line2        $ 11  C     -    -   40        total cost of section 179 property placed in service
  5   line3        $ 11  PC    -    -   44        threshold cost before reduction
  6   line4        $ 11  PC    -    -   48        reduction in limitation
  7   line5        $ 11  PC    -    -   52        dollar limitation for tax year
  8   line7        $ 11  PC    -    -   56        listed property elected cost from line 26
  9   line8        $ 11  PC    -    -   60        total elected cost of section 179 property
  10  line9        $ 11  PC    -    -   64        tentative deduction
  11  line10       $ 11  -     -    -   68        carryover of disallowed deduction from 1990
  12  line11       $ 11  -     -    -   72        taxable income limitation
  13  line12       $ 11  PC    -    -   76        section 179 expense deduction
  14  line13       $ 11  PC    -    -   80        carryover of disallowed deduction to 1992
  15  line16       $ 12  PC    -    -   84        GDS and ADS deductions for assets placed in service before 1991
  16  line16Mark   B 1   P     -    -   88        'C' when assets were added into line 16
  17  line17       $ 12  -     17   41  89        property subject to section 168(f)(1) election
  18  line18       $ 12  PC    -    -   93        ACRS and other depreciation
  19  line18Mark   B 1   P     -    -   97        'C' when assets were added into line 18
  20  line19       $ 12  PC    -    -   98        listed property, amount from line 25
  21  line20       $ 12  PEC   -    -   102       total depreciation (to the parent form)
  22  line20Note   A 21  P     -    -   106       'See Depreciation Stmt' when rows overflow
  23  line21       $ 12  -     -    -   128       portion of line 20 attributable to section 263A costs

page 2
screen 3
| FORM 4562          Depreciation and Amortization     1991   Asset rows 1-7     |
| Line      Description    Service    Life   Method  Conv.                       |
|           Cost or basis   Depr. basis      Section 179      Depreciation       |
| 6     _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 6     _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 14a   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 14b   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 14c   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 14d   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 14e   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
end
fields
table 7
  markA        B 1   P     -    -   132+1     row mark: 'C' when the row is filled
  descA        A 12  P     -    -   153+13    description
  dateA        A 8   P     -    -   426+9     date placed in service
  lifeA        A 4   P     -    -   615+5     recovery period
  methodA      A 6   P     -    -   720+7     method
  convA        A 2   P     -    -   867+3     convention
  costA        $ 11  P     -    -   930+4     cost or other basis
  basisA       $ 11  P     -    -   1014+4    basis for depreciation
  sec179A      $ 11  P     -    -   1098+4    section 179 expense
  deprA        $ 11  P     -    -   1182+4    depreciation deduction
end

page 3
screen 3
| FORM 4562          Depreciation and Amortization     1991   Asset rows 8-14    |
| Line      Description    Service    Life   Method  Conv.                       |
|           Cost or basis   Depr. basis      Section 179      Depreciation       |
| 14f   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 14g   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 14g   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 14h   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 14h   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 15a   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 15b   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
end
fields
table 7
  markB        B 1   P     -    -   139+1     row mark: 'C' when the row is filled
  descB        A 12  P     -    -   244+13    description
  dateB        A 8   P     -    -   489+9     date placed in service
  lifeB        A 4   P     -    -   650+5     recovery period
  methodB      A 6   P     -    -   769+7     method
  convB        A 2   P     -    -   888+3     convention
  costB        $ 11  P     -    -   958+4     cost or other basis
  basisB       $ 11  P     -    -   1042+4    basis for depreciation
  sec179B      $ 11  P     -    -   1126+4    section 179 expense
  deprB        $ 11  P     -    -   1210+4    depreciation deduction
end

page 4
screen 3
| FORM 4562          Depreciation and Amortization     1991   Asset rows 15-21   |
| Line      Description    Service    Life   Method  Conv.                       |
|           Cost or basis   Depr. basis      Section 179      Depreciation       |
| 15c   _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 23    _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 23    _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 23    _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 24    _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 24    _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
| 24    _   ____________   ________   ____   ______   __                         |
|           ___________     ___________      ___________      ___________        |
end
fields
table 7
  markC        B 1   P     -    -   146+1     row mark: 'C' when the row is filled
  descC        A 12  P     -    -   335+13    description
  dateC        A 8   P     -    -   552+9     date placed in service
  lifeC        A 4   P     -    -   685+5     recovery period
  methodC      A 6   P     -    -   818+7     method
  convC        A 2   P     -    -   909+3     convention
  costC        $ 11  P     -    -   986+4     cost or other basis
  basisC       $ 11  P     -    -   1070+4    basis for depreciation
  sec179C      $ 11  P     -    -   1154+4    section 179 expense
  deprC        $ 11  P     -    -   1238+4    depreciation deduction
end

page 5
screen 3
| FORM 4562          Depreciation and Amortization     1991   Parts V and VI     |
|                                                                                |
| Part V   Listed Property                                                       |
|  22a Do you have evidence to support the business use claimed? .......    _    |
|  22b If Yes, is the evidence written? ................................    _    |
|   25 Total of column (h), listed property (to line 19) ...... C  ____________  |
|   26 Total of column (i), elected cost (to line 7) .......... C  ____________  |
|                                                                                |
| Part VI  Amortization                                                          |
|   39 Costs that begin in 1991         ____________________                     |
|      Amortization for 1991 ..................................    ____________  |
|   40 Amortization of costs that began before 1991 ...........    ____________  |
|   41 Total (enter on other deductions of your return) ....... C  ____________  |
end
fields
  234 line22a      Y 1   -     -    -   1266      evidence to support the business use claimed
  235 line22b      Y 1   -     -    -   1267      evidence written
  236 line25       $ 12  PC    -    -   1268      total depreciation of listed property
  237 line26       $ 12  PC    -    -   1272      total section 179 elected cost of listed property
  238 line39Desc   A 20  -     -    -   1276      description of costs
  239 line39       $ 12  -     -    -   1297      amortization of costs that begin in 1991
  240 line40       $ 12  -     -    -   1301      amortization of costs that began before 1991
  241 line41       $ 12  PC    -    -   1305      total amortization
