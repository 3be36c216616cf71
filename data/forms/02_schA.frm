# Schedule A
form 2
print SCHA
title Schedule A
plain N
limit 1
block 344
fields 46






page 1
screen 3
|SCHEDULE A  (Form 1040)          Itemized Deductions                       1991
|Medical and Dental Expenses
|  1   Medical and dental expenses ...........    ____________
|  2   Adjusted gross income . C  ____________
|  3   Multiply line 2 above by 7.5% (.075) .. C  ____________
|  4   Subtract line 3 from line 1 (not less than 0) ......... C  ____________
|Taxes You Paid
|  5   State and local income taxes withheld . C  ____________
|  6   Real estate taxes .....................    ____________
|  7   Other. List   _________________________    ____________
|      Add lines 5 through 7 ................. C  ____________
|      Estimated state/local tax paid in 1991     ____________
|      State/local tax paid in 1991 for 1990 .    ____________
|  8   Add the amounts above. Total taxes .................... C  ____________
end
fields
  0   line1                  $ 12  -     1   41  +         medical and dental expenses
  1   line2                  $ 12  PC    -   -   +         adjusted gross income (Form 1040 line 31)
  2   line3                  $ 12  PC    -   -   +         7.5% floor
  3   line4                  $ 12  PC    -   -   sum@662   deductible medical and dental expenses
  4   line5b                 $ 12  @14,50 5b  41  12        state and local estimated tax payments made in 1991
  5   line5c                 $ 12  @15,50 5c  41  +         state and local income tax paid in 1991 for 1990
  6   taxSubtotal            $ 12  PC@13,50 -   -   +         taxes subtotal (lines 5 to 7)
  7   line5                  $ 12  C     5   41  +         state and local income taxes withheld (W-2, W-2P, W-2G)
  8   line6                  $ 12  -     6   41  +         real estate taxes
  9   line7Desc              A 25  -     -   -   +         other taxes: description
  10  line7                  $ 12  -     7   41  +         other taxes
  11  line8                  $ 12  PC    -   -   sum@670   total taxes

page 2
screen 3
|SCHEDULE A  (Form 1040)  Page 2   Interest, Gifts, Casualty and Moving
|Interest You Paid
|  9a  Mortgage interest, points on Form 1098     ____________
|  9b  Mortgage interest not on Form 1098 ....    ____________
|      Paid to (name)   ______________________________
|      Address .....    ______________________________
|  10  Points not reported on Form 1098 ......    ____________
|  11  Investment interest (Form 4952) ....... C  ____________
|  12  Add lines 9a through 11. Total interest ............... C  ____________
|Gifts to Charity
|  13  Gifts by cash or check ................    ____________
|  14  Other than cash (8283)  C  ____________
|      Other noncash gifts ...    ____________
|      Add the two amounts above ............. C  ____________
|  15  Carryover from prior year .............    ____________
|  16  Add lines 13 through 15. Total gifts .................. C  ____________
|  17  Casualty or theft loss(es) (Form 4684) ................ C  ____________
|  18  Moving expenses (Form 3903) ........................... C  ____________
end
fields
  12  line9a                 $ 12  -     9a  41  62        home mortgage interest and points reported on Form 1098
  13  line9b                 $ 12  -     9b  41  +         home mortgage interest not reported on Form 1098
  14  line9bName             A 30  -     -   -   +         name of the individual the interest was paid to
  15  line9bAddress          A 30  -     -   -   +         address of the individual
  16  line10                 $ 12  -     10  41  +         points not reported on Form 1098
  17  line11                 $ 12  C     11  53  +         investment interest (from Form 4952)
  18  line12                 $ 12  PC    -   -   +         total interest
  19  line13                 $ 12  -     13  41  +         gifts by cash or check
  20  line14                 $ 12  C     14  31  +         gifts other than by cash or check (from Form 8283)
  21  line14b                $ 12  -     14b 41  +         further gifts other than cash (not on Form 8283)
  22  line14Total            $ 12  PC    -   -   +         gifts other than cash subtotal
  23  line15                 $ 12  -     15  41  +         carryover from prior year
  24  line16                 $ 12  PC    -   -   +         total gifts
  25  line17                 $ 12  C     -   -   +         casualty and theft losses (from Form 4684)
  26  line18                 $ 12  C     18  20  +         moving expenses (from Form 3903)

page 3
screen 3
|SCHEDULE A  (Form 1040)  Page 3   Miscellaneous Deductions
|Job Expenses and Most Other Miscellaneous Deductions
|  19  Unreimbursed employee expenses ........ C  ____________
|      Note    ____________________               ____________
|      Add the two amounts above ............................. C  ____________
|  20  Other   _________________________          ____________
|              _________________________          ____________
|      Depreciation     ______________         C  ____________
|      Add the three amounts above ........................... C  ____________
|  21  Add lines 19 and 20 ................................... C  ____________
|  22  Adjusted gross income . C  ____________
|  23  Multiply line 22 above by 2% (.02) .... C  ____________
|  24  Subtract line 23 from line 21. If zero or less, enter 0 C  ____________
|Other Miscellaneous Deductions
|  25  Other   _________________________          ____________
|      Gambling losses (not limited) .........    ____________
|  26  Total itemized deductions (Form 1040 line 34) ......... C  ____________
end
fields
  27  line19                 $ 12  PC    -   -   +         unreimbursed employee expenses (from Form 2106)
  28  line19Note             A 20  P     -   -   +         note: "See Form 2106" or "See Statement"
  29  line19b                $ 12  -     19  41  +         further unreimbursed employee expenses
  30  line19Total            $ 12  PC    -   -   +         employee expenses subtotal
  31  line20Desc1            A 25  -     -   -   +         other expenses: first description
  32  line20a                $ 12  -     20  41  +         other expenses: first amount
  33  line20Desc2            A 25  -     -   -   +         other expenses: second description
  34  line20b                $ 12  -     -   -   +         other expenses: second amount
  35  line20Note             A 14  P     -   -   +         note: "See Form 4562"
  36  line20c                $ 12  C     20c 24  +         depreciation of the Form 4562 copies attached here
  37  line20Total            $ 12  PC    -   -   +         other expenses subtotal
  38  line21                 $ 12  PC    -   -   +         total subject to the 2% floor
  39  line22                 $ 12  PC    -   -   +         adjusted gross income (Form 1040 line 31)
  40  line23                 $ 12  PC    -   -   +         2% floor
  41  line24                 $ 12  PC    -   -   sum@666   deductible part after the 2% floor
  42  line25Desc             A 25  -     -   -   304       other miscellaneous deductions: description
  43  line25                 $ 12  -     25  41  +         other miscellaneous deductions
  44  line25b                $ 12  -     -   -   +         further miscellaneous amount not reduced by the limitation
  45  line26                 $ 12  C     26  57  main:136  total itemized deductions (Form 1040 line 34)
