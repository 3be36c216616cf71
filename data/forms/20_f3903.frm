# Form 3903
form 20
print 3903
title Form 3903
plain N
limit 1
block 76
fields 24

page 1
screen 3
|FORM 3903                  Moving Expenses                                1991
|  1   Miles from your old home to your new workplace ...............    _____
|  2   Miles from your old home to your old workplace ...............    _____
|  3   Subtract line 2 from line 1 (35 or more miles to qualify) .... C  _____
|      Move was due to a military order (armed forces)? (Y/N) ...........    _
|      Employee: will work full time 39 weeks? (Y/N) ....................    _
|      Self-employed: will work 78 weeks? (Y/N) .........................    _
|Part I  Moving Expenses
|  4   Transportation and storage of household goods .........    ____________
|  5   Travel and lodging, not meals .........    ____________
|  6   Total meals ...........................    ____________
|  7   Multiply line 6 by 80% (.80) .......... C  ____________
|  8   Add lines 5 and 7 ..................................... C  ____________
|  9   Pre-move travel and lodging ...........    ____________
|  10  Temporary quarters expenses ...........    ____________
|  11  Total meals for lines 9 and 10 ........    ____________
|  12  Multiply line 11 by 80% (.80) ......... C  ____________
|  13  Add lines 9, 10 and 12 ................................ C  ____________
end
fields
  0   line1                  I 5   -     -   -   +         miles from the old home to the new workplace
  1   line2                  I 5   -     -   -   +         miles from the old home to the old workplace
  2   line3                  I 5   PC    -   -   +         added distance
  3   armedForces            Y 1   -     -   -   +         member of the armed forces moving on a military order
  4   timeTest39             Y 1   -     -   -   +         employee time test (39 weeks) met
  5   timeTest78             Y 1   -     -   -   +         self-employed time test (78 weeks) met
  6   line4                  $ 12  -     -   -   +         transportation and storage of household goods
  7   line5                  $ 12  -     -   -   +         travel and lodging moving to the new home
  8   line6                  $ 12  -     -   -   +         meals while moving
  9   line7                  $ 12  PC    -   -   +         deductible meals
  10  line8                  $ 12  PC    -   -   +         travel expenses of the move
  11  line9                  $ 12  -     -   -   +         pre-move house-hunting travel and lodging
  12  line10                 $ 12  -     -   -   +         temporary quarters
  13  line11                 $ 12  -     -   -   +         meals while house-hunting and in temporary quarters
  14  line12                 $ 12  PC    -   -   +         deductible meals
  15  line13                 $ 12  PC    -   -   +         house-hunting and temporary quarters

page 2
screen 3
|FORM 3903  Page 2
|  14  Selling old home (a) or settling old lease (b) ..    _     ____________
|  15  Buying new home (a) or getting new lease (b) ....    _     ____________
|Part II  Dollar Limitations
|  16  Smaller of line 13 or $1,500 ($750 if separate) ....... C  ____________
|  17  Add lines 14, 15 and 16 ............................... C  ____________
|  18  Smaller of line 17 or $3,000 ($1,500 if separate) ..... C  ____________
|  19  Moving expenses. Add lines 4, 8 and 18 (Schedule A) ... C  ____________
end
fields
  16  line14Kind             B 1   -     -   -   +         a selling or exchanging the old home, b settling an old lease
  17  line14                 $ 12  -     -   -   +         expenses of selling the old home or settling the lease
  18  line15Kind             B 1   -     -   -   +         a buying the new home, b getting a new lease
  19  line15                 $ 12  -     -   -   +         expenses of buying the new home or getting a new lease
  20  line16                 $ 12  PC    -   -   +         limited house-hunting and temporary quarters
  21  line17                 $ 12  PC    -   -   +         indirect moving expenses
  22  line18                 $ 12  PC    -   -   +         limited indirect moving expenses
  23  line19                 $ 12  PC    -   -   sum@442   moving expense deduction for Schedule A line 18
