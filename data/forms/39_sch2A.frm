# 1040A Schedule 2 Child and Dependent Care Expenses
form 39
print 40A2
title 1040A Sch 2
plain N
limit 1
block 346
fields 36

page 1
screen 3
| SCHEDULE 2 (Form 1040A)  Child and Dependent Care Expenses  1991   Part I      |
|      Qualified expenses from the expense sheet (F6) ......... C  ____________  |
| Part I   Persons or organizations who provided the care                        |
|   1a Name        _________________________  Identifying no.     ___________    |
|      Address     _________________________                                     |
|      City, ZIP   _________________________  Amount paid ....    ____________   |
|   1b Name        _________________________  Identifying no.     ___________    |
|      Address     _________________________                                     |
|      City, ZIP   _________________________  Amount paid ....    ____________   |
| Part II  Credit for child and dependent care expenses                          |
|    2 Qualifying persons: number   __  names   ______________________________   |
end
fields
  0   expenseSheet $ 12  C     -    60  0         qualified expenses from the expense sheet (form 60 attaches here)
  1   provider1Name A 25  -     -    -   4         care provider 1: name
  2   provider1Id  A 11  -     P4   -   30        care provider 1: identifying number
  3   provider1Address A 25  -     -    -   42        care provider 1: street address
  4   provider1City A 25  -     -    -   68        care provider 1: city, state and ZIP code
  5   provider1Amount $ 12  -     -    -   94        care provider 1: amount paid
  6   provider2Name A 25  -     -    -   98        care provider 2: name
  7   provider2Id  A 11  -     P4   -   124       care provider 2: identifying number
  8   provider2Address A 25  -     -    -   136       care provider 2: street address
  9   provider2City A 25  -     -    -   162       care provider 2: city, state and ZIP code
  10  provider2Amount $ 12  -     -    -   188       care provider 2: amount paid
  11  persons      I 2   -     -    -   192       number of qualifying persons
  12  personNames  A 30  -     -    -   194       names of the qualifying persons

page 2
screen 3
| SCHEDULE 2 (Form 1040A)  Child and Dependent Care Expenses  1991   Part II     |
|   2c Expenses incurred and paid, first qualifying person ....    ____________  |
|      Second qualifying person ...............................    ____________  |
|      Other qualifying persons ...............................    ____________  |
|    3 Add the amounts on line 2 .............................. C  ____________  |
|    4 Enter $2,400 (one person) or $4,800 (two or more) ...... C  ____________  |
|    5 Excluded benefits from line 21 ......................... C  ____________  |
|    6 Subtract line 5 from line 4 ............................ C  ____________  |
|    7 Your earned income ..................................... C  ____________  |
|    8 Spouse's earned income (joint return) .................. C  ____________  |
|    9 Smallest of line 3, 6, 7 or 8 .......................... C  ____________  |
|   10 Adjusted gross income (Form 1040A) ..................... C  ____________  |
|   11 Decimal amount for the AGI on line 10 ....................... C  _______  |
|   12 Credit: line 9 times line 11 (to Form 1040A) ........... C  ____________  |
end
fields
  13  line2c1      $ 12  -     -    -   225       qualified expenses of the first person
  14  line2c2      $ 12  -     -    -   229       qualified expenses of the second person
  15  line2c3      $ 12  -     -    -   233       qualified expenses of the other persons
  16  line3        $ 12  C     -    -   237       qualified expenses
  17  line4        $ 12  PC    -    -   241       expense limit
  18  line5        $ 12  PC    -    -   245       excluded dependent care benefits
  19  line6        $ 12  PC    -    -   249       reduced expense limit
  20  line7        $ 12  C     -    -   253       taxpayer's earned income
  21  line8        $ 12  C     -    -   257       spouse's earned income
  22  line9        $ 12  PC    -    -   261       allowed expenses
  23  line10       $ 12  PC    -    -   265       adjusted gross income
  24  line11       % 7   PC    -    -   269       credit rate (1/10000)
  25  line12       $ 12  PEC   -    -   main:157  child and dependent care credit

page 3
screen 3
| SCHEDULE 2 (Form 1040A)  Child and Dependent Care Expenses  1991   Part III    |
| Part III Dependent care benefits                                               |
|   13 Dependent care benefits received (W-2 box 22) .......... C  ____________  |
|   14 Amount forfeited .......................................    ____________  |
|   15 Subtract line 14 from line 13 .......................... C  ____________  |
|   16 Qualified expenses incurred in 1991 .................... C  ____________  |
|   17 Your earned income ..................................... C  ____________  |
|   18 Spouse's earned income (joint: the smaller) ............ C  ____________  |
|   19 Smallest of line 15, 16, 17 or 18 ...................... C  ____________  |
|   20 Enter $5,000 ($2,500 married filing separately) ........ C  ____________  |
|   21 Excluded benefits: smaller of line 19 or 20 ............ C  ____________  |
|   22 Taxable benefits: line 15 minus line 21 ................ C  ____________  |
end
fields
  26  line13       $ 12  C     -    -   273       dependent care benefits
  27  line14       $ 12  -     -    -   277       forfeited amounts
  28  line15       $ 12  PC    -    -   281       benefits less forfeited amounts
  29  line16       $ 12  PC    -    -   285       qualified expenses
  30  line17       $ 12  PC    -    -   289       taxpayer's earned income
  31  line18       $ 12  PC    -    -   293       spouse's earned income
  32  line19       $ 12  PC    -    -   297       smallest amount
  33  line20       $ 12  PC    -    -   301       exclusion limit
  34  line21       $ 12  PC    -    -   305       excluded benefits
  35  line22       $ 12  PEC   -    -   main:77   taxable dependent care benefits
