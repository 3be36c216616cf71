# Form 2441
form 18
print 2441
title Form 2441
plain N
limit 1
block 346
fields 43


page 1
screen 3
|FORM 2441      Child and Dependent Care Expenses                          1991
|      Qualified expenses incurred and paid (expense sheet) .. C  ____________
|Part I  Persons or Organizations Who Provided the Care
|  1   Name .    ____________________         ___________         ____________
|      Address   ____________________    _______________
|      Name .    ____________________         ___________         ____________
|      Address   ____________________    _______________
|      Name .    ____________________         ___________         ____________
|      Address   ____________________    _______________
|  2   Add the amounts paid .................................. C  ____________
|  3   Number of qualifying persons cared for in 1991 ..................    __
|  4   Did you receive dependent care benefits? (Y/N) ...................    _
end
fields
  0   expenses               $ 12  C     5   60  +         qualified expenses incurred and paid in 1991 (the expense sheet)
  1   provider1Name          A 20  -     -   -   +         care provider 1: name
  2   provider1Street        A 20  @7,17 -   -   +         care provider 1: street address
  3   provider1City          A 15  @7,41 -   -   +         care provider 1: city, state and ZIP code
  4   provider1Id            A 11  -     P4  -   +         care provider 1: identifying number (SSN or EIN)
  5   provider1Amount        $ 12  -     -   -   +         care provider 1: amount paid
  6   provider2Name          A 20  -     -   -   +         care provider 2: name
  7   provider2Street        A 20  @9,17 -   -   +         care provider 2: street address
  8   provider2City          A 15  @9,41 -   -   +         care provider 2: city, state and ZIP code
  9   provider2Id            A 11  -     P4  -   +         care provider 2: identifying number (SSN or EIN)
  10  provider2Amount        $ 12  -     -   -   +         care provider 2: amount paid
  11  provider3Name          A 20  -     -   -   +         care provider 3: name
  12  provider3Street        A 20  @11,17 -   -   +         care provider 3: street address
  13  provider3City          A 15  @11,41 -   -   +         care provider 3: city, state and ZIP code
  14  provider3Id            A 11  -     P4  -   +         care provider 3: identifying number (SSN or EIN)
  15  provider3Amount        $ 12  -     -   -   +         care provider 3: amount paid
  16  line2                  $ 12  PC    -   -   +         total paid to the care providers
  17  line3                  I 2   -     -   -   +         number of qualifying persons
  18  line4                  Y 1   -     -   -   +         dependent care benefits received

page 2
screen 3
|FORM 2441  Page 2
|  22  Expense limit: $2,400 (one person) or $4,800 .......... C  ____________
|  23  Excluded benefits (line 20) ........................... C  ____________
|  24  Subtract line 23 from line 22 ......................... C  ____________
|      Qualifying person 1 .........    _________________
|      Qualifying person 2 .........    _________________
|      Dependent care benefits on Forms W-2 .................. C  ____________
|      You or your spouse was a student or disabled? (Y/N) ..............    _
|Part II  Credit for Child and Dependent Care Expenses
|  5   Qualified expenses (at most line 24) .................. C  ____________
|  6   Your earned income .................... C  ____________
|  7   Your spouse's earned income ........... C  ____________
|  8   Smallest of line 5, 6 or 7 ............................ C  ____________
|  9   Adjusted gross income ................. C  ____________
|  10  Decimal amount for line 9 (30% down to 20%) ........... C  ______
|  11  Credit. Multiply line 8 by line 10 (Form 1040 line 41)  C  ____________
end
fields
  19  line22                 $ 12  PC    -   -   +         expense limit
  20  line23                 $ 12  PC    -   -   +         excluded dependent care benefits
  21  line24                 $ 12  PC    -   -   +         expense limit after the exclusion
  22  person1                A 17  -     -   -   +         qualifying person 1: name
  23  person2                A 17  -     -   -   +         qualifying person 2: name
  24  w2Benefits             $ 12  PC    -   -   +         dependent care benefits reported on the W-2 copies
  25  studentOrDisabled      Y 1   -     -   -   +         full-time student or disabled spouse
  26  line5                  $ 12  PC    -   -   +         qualified expenses allowed
  27  line6                  $ 12  C     -   -   +         your earned income
  28  line7                  $ 12  C     -   -   +         spouse's earned income
  29  line8                  $ 12  PC    -   -   +         smallest of lines 5 to 7
  30  line9                  $ 12  PC    -   -   +         adjusted gross income
  31  line10                 % 6   PC    -   -   +         credit rate (1/10000)
  32  line11                 $ 12  PC    -   -   main:157  credit for child and dependent care expenses (Form 1040 line 41)

page 3
screen 3
|FORM 2441  Page 3   Part III  Dependent Care Benefits - Exclusion
|  12  Dependent care benefits received for 1991 ............. C  ____________
|  13  Amount forfeited ......................................    ____________
|  14  Subtract line 13 from line 12 ......................... C  ____________
|  15  Qualified expenses incurred in 1991 ... C  ____________
|  16  Smaller of line 14 or line 15 ......... C  ____________
|  17  Your earned income .................... C  ____________
|  18  Your spouse's earned income ........... C  ____________
|  19  Smaller of line 17 or 18 (joint return) C  ____________
|  20  Excluded benefits: smallest of 16, 19, $5,000 ($2,500)  C  ____________
|  21  Taxable benefits: line 14 less line 20 ................ C  ____________
end
fields
  33  line12                 $ 12  C     -   -   310       dependent care benefits received (W-2)
  34  line13                 $ 12  -     -   -   +         benefits forfeited
  35  line14                 $ 12  PC    -   -   +         benefits less forfeits
  36  line15                 $ 12  PC    -   -   +         qualified expenses incurred
  37  line16                 $ 12  PC    -   -   +         smaller of lines 14 and 15
  38  line17                 $ 12  C     -   -   +         your earned income
  39  line18                 $ 12  C     -   -   +         spouse's earned income
  40  line19                 $ 12  PC    -   -   +         earned income limit
  41  line20                 $ 12  PC    -   -   +         excluded benefits
  42  line21                 $ 12  PC    -   -   main:77   taxable dependent care benefits
