# 1992 Estimated Tax Worksheet
form 36
print ES92
title 1992 Est Tax WS
plain Y
limit 1
block 178
fields 46

page 1
screen 3
| 1992 ESTIMATED TAX WORKSHEET                     Form 1040-ES   Income         |
|      Copy this year's figures into the worksheet (X) ...................    _  |
|      Can you be claimed as a dependent in 1992? (Y/N) ..................    _  |
|                                                          You          Spouse   |
|      Wages, salaries, tips .................    ____________    ____________   |
|      Interest and dividends ......................    ____________             |
|      Capital gains ...............................    ____________             |
|      Self-employment earnings ..............    ____________    ____________   |
|      Other income ................................    ____________             |
|      Total income ................................ C  ____________             |
|      Self-employment tax ................... C  ____________ C  ____________   |
|      Deduction for one-half of self-employment tax C  ____________             |
|      Other adjustments to income .................    ____________             |
|    1 Adjusted gross income ....................... C  ____________             |
|      Boxes checked on line 33a .............................    __             |
|      Standard deduction .......................... C  ____________             |
|      Estimated itemized deductions ...............    ____________             |
|    2 Larger of the standard or itemized deductions C  ____________             |
end
fields
  0   importBox    B 1   -     X    -   0         'X' copies the 1991 figures, then clears
  1   dependent    Y 1   -     -    -   1         can be claimed as a dependent
  2   wagesYou     $ 12  -     -    -   2         taxpayer wages
  3   wagesSpouse  $ 12  -     -    -   6         spouse wages
  4   interest     $ 12  -     -    -   10        interest and dividends
  5   capitalGains $ 12  -     -    -   14        capital gains
  6   seYou        $ 12  -     -    -   18        taxpayer self-employment earnings
  7   seSpouse     $ 12  -     -    -   22        spouse self-employment earnings
  8   otherIncome  $ 12  -     -    -   26        other income
  9   totalIncome  $ 12  PC    -    -   30        total income
  10  seTaxYou     $ 12  C     -    -   34        taxpayer self-employment tax estimate
  11  seTaxSpouse  $ 12  C     -    -   38        spouse self-employment tax estimate
  12  halfSeTax    $ 12  PC    -    -   42        one-half of self-employment tax
  13  adjustments  $ 12  -     -    -   46        other adjustments
  14  line1        $ 12  PC    -    -   50        adjusted gross income estimate
  15  boxes        N 2   -     -    -   54        number of line 33a boxes
  16  standardDeduction $ 12  PC    -    -   58        1992 standard deduction
  17  itemized     $ 12  -     -    -   62        itemized deductions estimate
  18  line2        $ 12  PC    -    -   66        deduction

page 2
screen 3
| 1992 ESTIMATED TAX WORKSHEET                     Form 1040-ES   Tax            |
|    3 Line 1 minus line 2 ......................... C  ____________             |
|      Number of exemptions ..................................    __             |
|    4 Exemptions ($2,300 each, less the phase-out)  C  ____________             |
|    5 Taxable income (line 3 minus line 4) ........ C  ____________             |
|    6 Tax (1992 rates) ............................ C  ____________             |
|    7 Additional taxes ............................    ____________             |
|    8 Add lines 6 and 7 ........................... C  ____________             |
|    9 Credits .....................................    ____________             |
|   10 Line 8 minus line 9 ......................... C  ____________             |
|   11 Self-employment tax ......................... C  ____________             |
|   12 Other taxes .................................    ____________             |
|  13a Add lines 10 through 12 ..................... C  ____________             |
|  13b Earned income credit and fuel tax credit ....    ____________             |
|  13c Estimated 1992 tax (13a minus 13b) .......... C  ____________             |
|  14a Multiply line 13c by 90% .................... C  ____________             |
|  14b 1991 tax (Form 1040 line 53) ................ C  ____________             |
|  14c Required annual payment (smaller of 14a, 14b) C  ____________             |
|   15 Income tax expected to be withheld in 1992 ..    ____________             |
end
fields
  19  line3        $ 12  PC    -    -   70        AGI less deduction
  20  exemptionCount N 2   -     -    -   74        number of exemptions
  21  line4        $ 12  C     -    -   78        exemptions
  22  line5        $ 12  PC    -    -   82        taxable income
  23  line6        $ 12  PC    -    -   86        tax
  24  line7        $ 12  -     -    -   90        additional taxes
  25  line8        $ 12  PC    -    -   94        tax plus additional taxes
  26  line9        $ 12  -     -    -   98        credits
  27  line10       $ 12  PC    -    -   102       tax after credits
  28  line11       $ 12  PC    -    -   106       self-employment tax
  29  line12       $ 12  -     -    -   110       other taxes
  30  line13a      $ 12  PC    -    -   114       total tax
  31  line13b      $ 12  -     -    -   118       other payments
  32  line13c      $ 12  PEC   -    -   122       estimated 1992 tax
  33  line14a      $ 12  PC    -    -   126       90% of the estimated tax
  34  line14b      $ 12  PC    -    -   130       1991 total tax
  35  line14c      $ 12  C     -    -   134       required annual payment
  36  line15       $ 12  -     -    -   138       estimated withholding

page 3
screen 3
| 1992 ESTIMATED TAX WORKSHEET                     Form 1040-ES   Payments       |
|   16 Installment: 25% of line 14c less line 15 ... C  ____________             |
| The 1991 overpayment applied to 1992 (Form 1040 line 63) is credited in order. |
|                                                                                |
|                          Credit applied              Amount to pay             |
| Installment 1 (04-15-92) C  ____________             C  ____________           |
| Installment 2 (06-15-92) C  ____________             C  ____________           |
| Installment 3 (09-15-92) C  ____________             C  ____________           |
| Installment 4 (01-15-93) C  ____________             C  ____________           |
end
fields
  37  line16       $ 12  PC    -    -   142       installment amount
  38  q1Credit     $ 12  PC    -    -   146       overpayment credited to installment 1
  39  q1Pay        $ 12  PEC   -    -   150       installment 1 to pay
  40  q2Credit     $ 12  PC    -    -   154       overpayment credited to installment 2
  41  q2Pay        $ 12  PEC   -    -   158       installment 2 to pay
  42  q3Credit     $ 12  PC    -    -   162       overpayment credited to installment 3
  43  q3Pay        $ 12  PEC   -    -   166       installment 3 to pay
  44  q4Credit     $ 12  PC    -    -   170       overpayment credited to installment 4
  45  q4Pay        $ 12  PEC   -    -   174       installment 4 to pay
