# Earned Income Credit Worksheet
form 58
print EICWS
title EIC Worksheet
plain Y
limit 1
block 246
fields 36

page 1
screen 3
| EARNED INCOME CREDIT WORKSHEET (Schedule EIC)    1991   Qualifying children    |
|                                                                                |
|                                   First child              Second child        |
| 1a   Child's name ............    ____________________     ____________________|
| 1b   Year of birth (2 digits)     __                       __                  |
| 1c   Born before 1973: student    _                        _                   |
|                       disabled    _                        _                   |
| 1d   Social security number ..    ___________              ___________         |
| 1e   Relationship to you .....    ____________             ____________        |
| 1f   Months lived with you ...    __                       __                  |
|                                                                                |
|      Number of qualifying children .................................... C  __  |
|      Children who lived with you (Form 1040 line 6c) ..................    __  |
|      A child was born in 1991 ..........................................    _  |
end
fields
  0   child1Name   A 20  -     -    -   0         first child's name
  1   child2Name   A 20  -     -    -   21        second child's name
  2   child1Year   A 2   -     -    -   42        first child's year of birth
  3   child2Year   A 2   -     -    -   45        second child's year of birth
  4   child1Student B 1   -     X    -   48        first child a student
  5   child2Student B 1   -     X    -   49        second child a student
  6   child1Disabled B 1   -     X    -   50        first child disabled
  7   child2Disabled B 1   -     X    -   51        second child disabled
  8   child1Ssn    A 11  -     P4   -   52        first child's social security number
  9   child2Ssn    A 11  -     P4   -   64        second child's social security number
  10  child1Relationship A 12  -     -    -   76        first child relationship
  11  child2Relationship A 12  -     -    -   89        second child relationship
  12  child1Months A 2   -     mm   -   102       first child months
  13  child2Months A 2   -     mm   -   105       second child months
  14  children     I 2   PC    -    -   108       number of qualifying children
  15  children6c   I 2   P     -    -   110       Form 1040 6c count of children who lived with you
  16  youngChild   B 1   P     X    -   112       'X' when a child was born in 1991

page 2
screen 3
| EARNED INCOME CREDIT WORKSHEET (Schedule EIC)    1991   Credit                 |
|    1 Wages, salaries and tips (Form 1040 line 7) ............ C  ____________  |
|    2 Nontaxable earned income ...............................    ____________  |
|    3 Net earnings from self-employment ...................... C  ____________  |
|    4 Earned income (add lines 1 to 3) ....................... C  ____________  |
|    5 Basic credit on line 4 ................................. C  ____________  |
|    6 Adjusted gross income (Form 1040 line 31) .............. C  ____________  |
|    7 Basic credit on line 6 ................................. C  ____________  |
|    8 Basic credit ........................................... C  ____________  |
|    9 Health insurance premiums paid for the child ...........    ____________  |
|   10 Health insurance credit on line 4 ...................... C  ____________  |
|   11 Smaller of line 9 or line 10 ........................... C  ____________  |
|   12 Health insurance credit on line 6 ...................... C  ____________  |
|   13 Health insurance credit ................................ C  ____________  |
|   14 Child's care used for the dependent care credit (X) ...............    _  |
|   15 Extra credit for a child born in 1991 on line 4 ........ C  ____________  |
|   16 Extra credit for a child born in 1991 on line 6 ........ C  ____________  |
|   17 Extra credit for a child born in 1991 .................. C  ____________  |
|   18 Earned income credit (Form 1040 line 56) ............... C  ____________  |
|      Health insurance credit taken off Form 1040 line 26 .... C  ____________  |
end
fields
  17  line1        $ 12  PC    -    -   113       wages, Form 1040 line 7
  18  line2        $ 12  -     -    -   117       nontaxable earned income
  19  line3        $ 12  C     -    -   121       self-employment earnings
  20  line4        $ 12  PC    -    -   125       total earned income
  21  line5        $ 12  PC    -    -   129       basic credit on earned income
  22  line6        $ 12  PC    -    -   133       adjusted gross income
  23  line7        $ 12  PC    -    -   137       basic credit on AGI
  24  line8        $ 12  PC    -    -   141       basic credit
  25  line9        $ 12  -     -    -   145       health insurance premiums
  26  line10       $ 12  PC    -    -   149       health credit on earned income
  27  line11       $ 12  PC    -    -   153       limited health credit
  28  line12       $ 12  PC    -    -   157       health credit on AGI
  29  line13       $ 12  PC    -    -   161       health insurance credit
  30  line14       B 1   -     X    -   165       care used for Form 2441
  31  line15       $ 12  PC    -    -   166       young-child credit on earned income
  32  line16       $ 12  PC    -    -   170       young-child credit on AGI
  33  line17       $ 12  PC    -    -   174       young-child credit
  34  line18       $ 12  PEC   -    -   178       total earned income credit
  35  line26Reduction $ 12  PC    -    -   182       reduction of Form 1040 line 26
