# Form 8615 Tax for Children Under Age 14
form 34
print 8615
title Form 8615
plain N
limit 1
block 140
fields 27

page 1
screen 3
| FORM 8615   Tax for Children Under Age 14 (Investment Income)   1991   Parent  |
| Parent's name   ______________________________    Social sec. no.   ___________|
| Parent's filing status ....    _      Parent's exemptions ............    ___  |
| Part I   Child's net investment income                                         |
|      Child's total income (Form 1040 line 23) ............... C  ____________  |
|      Child's earned income .................................. C  ____________  |
|    1 Child's investment income .............................. C  ____________  |
|    2 Enter $1,100 ........................................... C  ____________  |
|    3 Subtract line 2 from line 1 (not below zero) ........... C  ____________  |
|    4 Child's taxable income (Form 1040 line 37) ............. C  ____________  |
|    5 Smaller of line 3 or line 4 ............................ C  ____________  |
| Part II  Tentative tax based on the tax rate of the parent                     |
|    6 Parent's taxable income ................................    ____________  |
|      Other children   ____________                                             |
|    7 Net investment income of other children ................    ____________  |
|    8 Add lines 5, 6 and 7 ................................... C  ____________  |
|    9 Tax on line 8 at the parent's rates .................... C  ____________  |
|   10 Parent's tax ...........................................    ____________  |
end
fields
  0   parentName   A 30  -     -    -   0         parent's name
  1   parentSsn    A 11  -     P4   -   31        parent's social security number
  2   parentStatus B 1   -     F1   -   43        parent's filing status
  3   parentExemptions I 3   -     -    -   44        parent's number of exemptions
  4   totalIncome  $ 12  PC    -    -   46        child's total income
  5   earnedIncome $ 12  PC    -    -   50        child's earned income
  6   line1        $ 12  C     -    -   54        child's investment income
  7   line2        $ 12  C     -    -   58        $1,100
  8   line3        $ 12  PC    -    -   62        net investment income
  9   line4        $ 12  PC    -    -   66        child's taxable income
  10  line5        $ 12  PC    -    -   70        smaller of lines 3 and 4
  11  line6        $ 12  -     -    -   74        parent's taxable income
  12  otherChildren A 12  -     -    -   78        names of the parent's other children under 14
  13  line7        $ 12  -     -    -   91        other children's net investment income
  14  line8        $ 12  PC    -    -   95        line 5 plus 6 plus 7
  15  line9        $ 12  C     -    -   99        tax on line 8 with the parent's filing status
  16  line10       $ 12  -     -    -   103       parent's tax

page 2
screen 3
| FORM 8615   Tax for Children Under Age 14 (Investment Income)   1991   Part II |
|   11 Subtract line 10 from line 9 ........................... C  ____________  |
|  12a Add lines 5 and 7 ...................................... C  ____________  |
|  12b Divide line 5 by line 12a ................................... C  _______  |
|   13 Multiply line 11 by line 12b ........................... C  ____________  |
| Part III Child's tax                                                           |
|   14 Subtract line 5 from line 4 ............................ C  ____________  |
|   15 Tax on line 14 at the child's rates .................... C  ____________  |
|   16 Add lines 13 and 15 .................................... C  ____________  |
|   17 Tax on line 4 at the child's rates ..............    _   C  ____________  |
|   18 Larger of line 16 or line 17 (Form 1040 line 38) ....... C  ____________  |
end
fields
  17  line11       $ 12  PC    -    -   107       line 9 minus line 10
  18  line12a      $ 12  PC    -    -   111       line 5 plus line 7
  19  line12b      % 7   PC    -    -   115       ratio of line 5 to line 12a (1/10000)
  20  line13       $ 12  PC    -    -   119       tentative tax of the child
  21  line14       $ 12  PC    -    -   123       line 4 minus line 5
  22  line15       $ 12  C     -    -   127       tax on line 14
  23  line16       $ 12  PC    -    -   131       line 13 plus line 15
  24  line17Mark   B 1   P     X    -   135       'X' when Schedule D tax is used
  25  line17       $ 12  C     -    -   136       tax on line 4 (Schedule D tax when it applies)
  26  line18       $ 12  PEC   -    -   main:145  Form 8615 tax
