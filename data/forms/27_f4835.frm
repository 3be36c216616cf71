# Form 4835 Farm Rental Income and Expenses
form 27
print 4835
title Form 4835
plain N
limit 1
block 322
fields 62

page 1
screen 3
| FORM 4835      Farm Rental Income and Expenses      1991   Part I              |
| Name of farm   ______________________________   Employer I.D.    ___________   |
| A Did you actively participate in 1991? (Y/N) ....    _   Method C/A ...    _  |
| Part I   Gross farm rental income                                              |
|    1 Income from production of livestock, produce, grains ...    ____________  |
| 2a Cooperative distrib.    ___________  2b Taxable amount ..... C  ___________ |
| 3a Program payments ...    ___________  3b Taxable amount ..... C  ___________ |
| 4a CCC loans (election)    ___________  4b CCC loans forfeited     ___________ |
| 4c Taxable amount ..... C  ___________  5a Crop insurance .....    ___________ |
| 5b Taxable amount ..... C  ___________  5c Deferral elected (X)              _ |
|   5d Crop insurance deferred from 1990 ......................    ____________  |
|    6 Other income ...........................................    ____________  |
|    7 Gross farm rental income (add lines 1 through 6) ....... C  ____________  |
end
fields
  0   farmName     A 30  -     -    -   0         name or description of the rented farm
  1   ein          A 11  -     P4   -   31        employer identification number
  2   activeParticipation Y 1   -     -    -   43        actively participated in the operation
  3   method       B 1   -     UP   -   44        accounting method: C cash, A accrual
  4   line1        $ 12  -     1    41  45        income from production of livestock, produce, grains
  5   line2a       $ 11  -     -    -   49        total cooperative distributions
  6   line2b       $ 11  C     -    -   53        taxable cooperative distributions (at most 2a)
  7   line3a       $ 11  -     -    -   57        agricultural program payments
  8   line3b       $ 11  C     -    -   61        taxable program payments (at most 3a)
  9   line4a       $ 11  -     -    -   65        Commodity Credit Corporation loans reported under election
  10  line4b       $ 11  -     -    -   69        CCC loans forfeited or repaid with certificates
  11  line4c       $ 11  C     -    -   73        taxable CCC amount (at most 4b)
  12  line5a       $ 11  -     -    -   77        crop insurance proceeds received in 1991
  13  line5b       $ 11  C     -    -   81        taxable crop insurance (at most 5a)
  14  line5c       B 1   -     X    -   85        election to defer crop insurance to 1992
  15  line5d       $ 12  -     -    -   86        crop insurance proceeds deferred from 1990
  16  line6        $ 12  -     6    41  90        other income
  17  line7        $ 12  PC    -    -   94        gross farm rental income

page 2
screen 3
| FORM 4835      Farm Rental Income and Expenses      1991   Part II             |
| Part II  Expenses                                                              |
| 8 Car and truck .......    ___________  9 Chemicals ...........    ___________ |
| 10 Conservation .......    ___________  11 Custom hire ........    ___________ |
| 12 Depreciation (4562)  C  ___________  13 Employee benefits ..    ___________ |
| 14 Feed purchased .....    ___________  15 Fertilizers, lime ..    ___________ |
| 16 Freight, trucking ..    ___________  17 Gasoline, fuel, oil     ___________ |
| 18 Insurance ..........    ___________  19a Mortgage interest .    ___________ |
| 19b Other interest ....    ___________  20 Labor hired ........    ___________ |
| 21 Pension plans ......    ___________  22a Rent: vehicles ....    ___________ |
| 22b Rent: other .......    ___________  23 Repairs ............    ___________ |
| 24 Seeds, plants ......    ___________  25 Storage ............    ___________ |
| 26 Supplies ...........    ___________  27 Taxes ..............    ___________ |
| 28 Utilities ..........    ___________  29 Veterinary, medicine    ___________ |
| 30 Breeding fees ..............................................    ___________ |
end
fields
  18  line8        $ 11  -     8    41  98        car and truck
  19  line9        $ 11  -     9    41  102       chemicals
  20  line10       $ 11  -     10   41  106       conservation
  21  line11       $ 11  -     11   41  110       custom hire
  22  line12       $ 11  C     12   24  114       depreciation (total of the attached Forms 4562)
  23  line13       $ 11  -     13   41  118       employee benefits
  24  line14       $ 11  -     14   41  122       feed purchased
  25  line15       $ 11  -     15   41  126       fertilizers, lime
  26  line16       $ 11  -     16   41  130       freight, trucking
  27  line17       $ 11  -     17   41  134       gasoline, fuel, oil
  28  line18       $ 11  -     18   41  138       insurance
  29  line19a      $ 11  -     19a  41  142       mortgage interest
  30  line19b      $ 11  -     19b  41  146       other interest
  31  line20       $ 11  -     20   41  150       labor hired
  32  line21       $ 11  -     21   41  154       pension plans
  33  line22a      $ 11  -     22a  41  158       rent: vehicles
  34  line22b      $ 11  -     22b  41  162       rent: other
  35  line23       $ 11  -     23   41  166       repairs
  36  line24       $ 11  -     24   41  170       seeds, plants
  37  line25       $ 11  -     25   41  174       storage
  38  line26       $ 11  -     26   41  178       supplies
  39  line27       $ 11  -     27   41  182       taxes
  40  line28       $ 11  -     28   41  186       utilities
  41  line29       $ 11  -     29   41  190       veterinary, medicine
  42  line30       $ 11  -     30   41  194       breeding fees

page 3
screen 3
| FORM 4835      Farm Rental Income and Expenses      1991   Part II             |
|   31 Other expenses                                                            |
|       _____________                        ____________                        |
|       _____________                        ____________                        |
|       _____________                        ____________                        |
|       _____________                        ____________                        |
|       _____________                        ____________                        |
|   32 Total expenses (add lines 8 through 31) ................ C  ____________  |
|   33 Net farm rental income or loss (line 7 minus line 32) .. C  ____________  |
|   34 Deductible farm rental loss ............................ C  ____________  |
|      Result for the Schedule E summary page ................. C  ____________  |
|      Passive activity? (Y/N) .........................................    _    |
|      Prior year unallowed loss ..............................    ____________  |
| If line 33 is a loss, check the box that describes your investment (X):        |
|      All investment is at risk ...    _   Some is not at risk ........    _    |
|      Depreciation     ______________                                           |
end
fields
  43  otherDesc1   A 13  -     -    -   198       other expense description 1
  44  otherAmt1    $ 12  -     31   41  212       other expense amount 1
  45  otherDesc2   A 13  -     -    -   216       other expense description 2
  46  otherAmt2    $ 12  -     -    -   230       other expense amount 2
  47  otherDesc3   A 13  -     -    -   234       other expense description 3
  48  otherAmt3    $ 12  -     -    -   248       other expense amount 3
  49  otherDesc4   A 13  -     -    -   252       other expense description 4
  50  otherAmt4    $ 12  -     -    -   266       other expense amount 4
  51  otherDesc5   A 13  -     -    -   270       other expense description 5
  52  otherAmt5    $ 12  -     -    -   284       other expense amount 5
  53  line32       $ 12  PC    -    -   288       total expenses
  54  line33       $ 12  EC    -    -   292       net farm rental income or loss
  55  line34       $ 12  C     -    -   296       deductible loss (the net when negative)
  56  toScheduleE  $ 12  PEC   -    -   sum@678   net result for Schedule E
  57  passive      Y 1   -     -    -   300       the rental is a passive activity
  58  priorUnallowed $ 12  -     -    -   301       prior year unallowed passive loss
  59  atRiskAll    B 1   -     X    -   305       all investment is at risk
  60  atRiskSome   B 1   -     X    -   306       some investment is not at risk
  61  line12Note   A 14  P     -    -   307       'See Form 4562' when Forms 4562 are attached
