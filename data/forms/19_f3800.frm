# Form 3800
form 19
print 3800
title Form 3800
plain N
limit 1
block 112
fields 29


page 1
screen 3
|FORM 3800              General Business Credit                            1991
|Part I  Tentative Credit
|  1a  Investment credit (Form 3468) .........    ____________
|  1b  Jobs credit (Form 5884) ...............    ____________
|  1c  Alcohol fuel credit (Form 6478) .......    ____________
|  1d  Research credit (Form 6765) ...........    ____________
|  1e  Low-income housing credit (Form 8586) .    ____________
|  1f  Enhanced oil recovery credit (Form 8830)   ____________
|  1g  Disabled access credit (Form 8826) ....    ____________
|  1h  Other general business credits ........    ____________
|  1i  Add lines 1a through 1h ............................... C  ____________
|  2   Passive activity credits included on line 1i ..........    ____________
|  3   Subtract line 2 from line 1i .......................... C  ____________
|  4   Passive activity credits allowed for 1991 .............    ____________
|  5   Carryforward of general business credit to 1991 .......    ____________
|  6   Carryback of general business credit to 1991 ..........    ____________
|  7   Tentative general business credit. Add lines 3 to 6 ... C  ____________
end
fields
  0   line1a                 $ 12  -     -   -   +         investment credit
  1   line1b                 $ 12  -     -   -   +         jobs credit
  2   line1c                 $ 12  -     -   -   +         alcohol fuel credit
  3   line1d                 $ 12  -     -   -   +         research credit
  4   line1e                 $ 12  -     -   -   +         low-income housing credit
  5   line1f                 $ 12  -     -   -   +         enhanced oil recovery credit
  6   line1g                 $ 12  -     -   -   +         disabled access credit
  7   line1h                 $ 12  -     -   -   +         other credits
  8   line1i                 $ 12  PC    -   -   +         current year credits
  9   line2                  $ 12  -     -   -   +         passive activity credits included
  10  line3                  $ 12  PC    -   -   +         nonpassive credits
  11  line4                  $ 12  -     -   -   +         passive activity credits allowed (Form 8582-CR)
  12  line5                  $ 12  -     -   -   +         carryforward to 1991
  13  line6                  $ 12  -     -   -   +         carryback to 1991
  14  line7                  $ 12  PC    -   -   +         tentative general business credit

page 2
screen 3
|FORM 3800  Page 2   Part II  Limitation Based on Tax
|  8   Tax (Form 1040 line 40) ............................... C  ____________
|  9a  Child care credit (line 41) ........... C  ____________
|  9b  Elderly or disabled credit (line 42) .. C  ____________
|  9c  Foreign tax credit (line 43) .......... C  ____________
|  9d  Other nonbusiness credits .............    ____________
|  9e  Add lines 9a through 9d ............................... C  ____________
|  10  Net income tax. Subtract line 9e from line 8 .......... C  ____________
|  11  Tentative minimum tax (Form 6251) ..................... C  ____________
|  12  Net regular tax (line 10) ............................. C  ____________
|  13  25% of the amount of line 12 over $25,000 ............. C  ____________
|      Greater of line 11 or line 13 ......................... C  ____________
|  14  Subtract that amount from line 10 (not less than 0) ... C  ____________
|      Credit carried to 1992: line 7 less line 15 ........... C  ____________
|  15  Credit allowed: smaller of line 7 or line 14 (line 44)  C  ____________
end
fields
  15  line8                  $ 12  C     -   -   +         tax (Form 1040 line 40)
  16  line9a                 $ 12  C     -   -   +         child and dependent care credit
  17  line9b                 $ 12  C     -   -   +         credit for the elderly or the disabled
  18  line9c                 $ 12  C     -   -   +         foreign tax credit
  19  line9d                 $ 12  -     -   -   +         other credits
  20  line9e                 $ 12  PC    -   -   +         credits
  21  line10                 $ 12  PC    -   -   +         net income tax
  22  line11                 $ 12  C     -   -   +         tentative minimum tax (Form 6251)
  23  line12                 $ 12  PC    -   -   +         net regular tax
  24  line13                 $ 12  PC    -   -   +         25% of the net regular tax over $25,000
  25  line13b                $ 12  PC    -   -   +         greater of lines 11 and 13
  26  line14                 $ 12  PC    -   -   +         credit limit
  27  carryforward           $ 12  PC    -   -   +         unused credit carried forward
  28  line15                 $ 12  PC    -   -   main:161  general business credit allowed (Form 1040 line 44)
