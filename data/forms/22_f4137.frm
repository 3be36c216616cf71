# Form 4137 Social Security and Medicare Tax on Unreported Tip Income
form 22
print 4137
title Form 4137
plain N
limit 2
block 316
fields 29

page 1
screen 3
| FORM 4137   Social Security and Medicare Tax on Unreported Tips  1991          |
|      Whose tips are these?  1 = taxpayer, 2 = spouse .    _                    |
| Name      ______________________________      Social security no.   ___________|
| Address   ______________________________                                       |
| City      ____________________    State   __   ZIP    __________               |
|    1 Employer   ______________________________  Employer I.D.       ___________|
| 1a Tips received in 1991 .    ___________  1b Under $20 a month    ___________ |
|    1 Total tips (line 1a minus line 1b) ..................... C  ____________  |
|    2 Tips reported to the employer .......................... C  ____________  |
|    3 Unreported tips: line 1 minus line 2 (with 1b: line 7) . C  ____________  |
|    4 Tips not subject to the taxes ..........................    ____________  |
|    5 Tips subject to the taxes (line 3 minus line 4) ........ C  ____________  |
| 6 Soc. sec. wages and tips C  ___________  7 Maximum .......... C  ___________ |
| 8 Line 7 minus line 6 .... C  ___________  9 Smaller: 5 or 8 .. C  ___________ |
|   10 Social security tax: line 9 times 6.2% ................. C  ____________  |
| 11 Medicare wages and tips C  ___________  12 Maximum ......... C  ___________ |
| 13 Line 12 minus line 11 . C  ___________  14 Smaller: 5 or 13  C  ___________ |
|   15 Medicare tax: line 14 times 1.45% ...................... C  ____________  |
|   16 Total tax: add lines 10 and 15 (Form 1040 line 50) ..... C  ____________  |
| To Schedule SE: 8b ....... C  ___________  12b ................ C  ___________ |
end
fields
  0   owner        B 1   -     EE   -   0         owner: 1 taxpayer, 2 spouse
  1   name         A 30  P     -    -   1         owner's name (filled from Form 1040)
  2   ssn          A 11  P     -    -   32        owner's social security number
  3   address      A 30  P     -    -   44        street address (filled from Form 1040)
  4   city         A 20  P     -    -   75        city
  5   state        A 2   P     -    -   96        state
  6   zip          A 10  P     -    -   99        ZIP code
  7   employer     A 30  -     -    -   110       employer's name
  8   employerId   A 11  -     P4   -   141       employer's identification number
  9   line1a       $ 11  -     -    -   153       total cash and charge tips received
  10  line1b       $ 11  -     -    -   157       tips of less than $20 in a calendar month
  11  line1        $ 12  PC    -    -   161       total tips received
  12  line2        $ 12  C     -    -   165       tips reported to the employer (W-2 social security tips)
  13  line3        $ 12  PC    -    -   169       unreported tips
  14  line4        $ 12  -     -    -   173       excluded tips
  15  line5        $ 12  PC    -    -   177       tips subject to tax
  16  line6        $ 11  C     -    -   181       social security wages and tips (W-2)
  17  line7        $ 11  PC    -    -   185       social security wage base $53,400
  18  line8        $ 11  PC    -    -   189       room below the wage base
  19  line9        $ 11  PC    -    -   193       tips subject to social security tax
  20  line10       $ 12  PC    -    -   197       social security tax on tips
  21  line11       $ 11  C     -    -   201       Medicare wages and tips (W-2)
  22  line12       $ 11  PC    -    -   205       Medicare wage base $125,000
  23  line13       $ 11  PC    -    -   209       room below the Medicare wage base
  24  line14       $ 11  PC    -    -   213       tips subject to Medicare tax
  25  line15       $ 12  PC    -    -   217       Medicare tax on tips
  26  line16       $ 12  PEC   -    -   221       tax on unreported tips
  27  ssTips       $ 11  PC    -    -   225       tips subject to social security (Schedule SE line 8b)
  28  medicareTips $ 11  PC    -    -   229       tips subject to Medicare (Schedule SE line 12b)
