# Form 4868 Application for Automatic Extension
form 52
print 4868
title Form 4868
plain N
limit 1
block 66
fields 15

page 1
screen 3
| FORM 4868   Application for Automatic Extension of Time To File   1991         |
|                                                                                |
|    1 Total tax liability for 1991 ........................... C  ____________  |
|   2a Federal income tax withheld ............................ C  ____________  |
|   2b 1991 estimated tax payments ............................ C  ____________  |
|   2c Other payments and credits ............................. C  ____________  |
|   2d Total (add lines 2a through 2c) ........................ C  ____________  |
|    3 Balance due (line 1 minus line 2d) ..................... C  ____________  |
|   4a Gift or GST tax you are paying        _                     ____________  |
|   4b Gift or GST tax your spouse pays      _                     ____________  |
|    5 Total gift and GST tax (lines 4a and 4b) ............... C  ____________  |
|    6 Total balance due (lines 3 and 5) ...................... C  ____________  |
|    7 Amount paid with this form (Form 1040 line 57) .........    ____________  |
|                                                                                |
|      Date the extension was filed                                   ________   |
|      Extended due date                                              ________   |
end
fields
  0   line1        $ 12  C     -    -   0         total tax (Form 1040 line 53)
  1   line2a       $ 12  C     -    -   4         withholding (Form 1040 line 54)
  2   line2b       $ 12  C     -    -   8         estimated payments (Form 1040 line 55)
  3   line2c       $ 12  C     -    -   12        other payments (Form 1040 lines 56, 58, 59)
  4   line2d       $ 12  PC    -    -   16        total payments
  5   line3        $ 12  PC    -    -   20        income tax balance due
  6   giftYou      B 1   P     X    -   24        'X' when line 4a is positive
  7   line4a       $ 12  -     -    -   25        gift or generation-skipping tax of the taxpayer
  8   giftSpouse   B 1   P     X    -   29        'X' when line 4b is positive
  9   line4b       $ 12  -     -    -   30        gift or generation-skipping tax of the spouse
  10  line5        $ 12  PC    -    -   34        total gift tax
  11  line6        $ 12  PC    -    -   38        total balance due
  12  line7        $ 12  E     -    -   42        amount paid with the extension
  13  dateFiled    A 8   -     DT2  -   46        date filed
  14  extendedTo   A 8   -     DT2  -   55        extended due date
