# 1040A Schedule 3 Credit for the Elderly or the Disabled
form 40
print 40A3
title 1040A Sch 3
plain N
limit 1
block 70
fields 26

page 1
screen 3
| SCHEDULE 3 (Form 1040A)  Credit for the Elderly or the Disabled 1991   Part I  |
| Part I   Check the box for your filing status and age (X)                      |
|    1 Single, 65 or older .........................    _                        |
|    2 Single, under 65, retired disabled ..........    _                        |
|    3 Joint, both 65 or older .....................    _                        |
|    4 Joint, both under 65, one disabled ..........    _                        |
|    5 Joint, both under 65, both disabled .........    _                        |
|    6 Joint, one 65 or older, other disabled ......    _                        |
|    7 Joint, one 65 or older, other not disabled ..    _                        |
|    8 Separate, 65 or older, lived apart ..........    _                        |
|    9 Separate, under 65, disabled, lived apart ...    _                        |
| Part II  Physician statement filed earlier, disability continued in 1991 (X)   |
|      You ...............    _          Your spouse ...    _                    |
|      You retired .......    _          Spouse retired     _                    |
end
fields
  0   box1         B 1   -     X    -   0         single, 65 or older
  1   box2         B 1   -     X    -   1         single, under 65, retired disabled
  2   box3         B 1   -     X    -   2         joint, both 65 or older
  3   box4         B 1   -     X    -   3         joint, both under 65, one disabled
  4   box5         B 1   -     X    -   4         joint, both under 65, both disabled
  5   box6         B 1   -     X    -   5         joint, one 65 or older, other disabled
  6   box7         B 1   -     X    -   6         joint, one 65 or older, other not disabled
  7   box8         B 1   -     X    -   7         separate, 65 or older, lived apart
  8   box9         B 1   -     X    -   8         separate, under 65, disabled, lived apart
  9   statementYou B 1   -     X    -   9         taxpayer's physician statement box
  10  statementSpouse B 1   -     X    -   10        spouse's physician statement box
  11  retiredYou   B 1   -     X    -   11        taxpayer retired on permanent and total disability
  12  retiredSpouse B 1   -     X    -   12        spouse retired on permanent and total disability

page 2
screen 3
| SCHEDULE 3 (Form 1040A)  Credit for the Elderly or the Disabled 1991   Part III|
| Part III Figure your credit                                                    |
|   10 Initial amount ($5,000, $7,500 or $3,750) .............. C  ____________  |
|   11 Taxable disability income .............................. C  ____________  |
|   12 Line 10, or the smaller of line 10 or 11 ............... C  ____________  |
|  13a Nontaxable social security benefits .................... C  ____________  |
|  13b Veterans' and other pensions excluded by law ........... C  ____________  |
|  13c Add lines 13a and 13b .................................. C  ____________  |
|      Adjusted gross income .................................. C  ____________  |
|      AGI threshold ($7,500, $10,000 or $5,000) .............. C  ____________  |
|   14 Adjusted gross income over the threshold ............... C  ____________  |
|   15 One-half of line 14 .................................... C  ____________  |
|   16 Add lines 13c and 15 ................................... C  ____________  |
|   17 Line 12 minus line 16 .................................. C  ____________  |
|   18 Credit: 15% of line 17 (to Form 1040A) ................. C  ____________  |
end
fields
  13  line10       $ 12  C     -    -   13        initial amount
  14  line11       $ 12  C     -    -   17        disability income
  15  line12       $ 12  PC    -    -   21        line 10 or the smaller of lines 10 and 11
  16  line13a      $ 12  C     -    -   25        nontaxable social security benefits
  17  line13b      $ 12  C     -    -   29        nontaxable pensions
  18  line13c      $ 12  PC    -    -   33        nontaxable amounts
  19  agi          $ 12  PC    -    -   37        adjusted gross income
  20  threshold    $ 12  PC    -    -   41        AGI threshold
  21  line14       $ 12  PC    -    -   45        AGI less threshold
  22  line15       $ 12  PC    -    -   49        one-half of line 14
  23  line16       $ 12  PC    -    -   53        nontaxable amounts plus line 15
  24  line17       $ 12  PC    -    -   57        line 12 less line 16
  25  line18       $ 12  PEC   -    -   main:159  credit for the elderly or the disabled
