# Form 6251 Alternative Minimum Tax
form 29
print 6251
title Form 6251
plain N
limit 1
block 184
fields 47

page 1
screen 3
| FORM 6251         Alternative Minimum Tax           1991   Part I              |
|    1 Taxable income before exemptions (Form 1040 line 35) ... C  ____________  |
|    2 Net operating loss deduction (as a positive amount) ....    ____________  |
|    3 Itemized deductions overall limitation ................. C  ____________  |
|    4 Combine lines 1, 2 and 3 ............................... C  ____________  |
| Adjustments                                                                    |
| 5a Standard deduction . C  ___________  5b Medical and dental . C  ___________ |
| 5c Misc. itemized ..... C  ___________  5d Taxes .............. C  ___________ |
| 5e Refund of taxes .... C  ___________  5f Depr. after 1986 ... C  ___________ |
| 5g Circulation expenses    ___________  5h Mining costs .......    ___________ |
| 5i Long-term contracts     ___________  5j Pollution control ..    ___________ |
| 5k Installment sales ..    ___________  5l Adjusted gain/loss .    ___________ |
| 5m Loss limitations ...    ___________  5n Passive activities .    ___________ |
| 5o Estates and trusts .    ___________  5p Other adjustments ..    ___________ |
|   5q Total adjustments (add lines 5a through 5p) ............ C  ____________  |
end
fields
  0   line1        $ 12  PC    -    -   0         Form 1040 line 35
  1   line2        $ 12  -     -    -   4         net operating loss deduction
  2   line3        $ 12  C     -    -   8         overall limitation (itemized deductions worksheet line 8)
  3   line4        $ 12  PC    -    -   12        first subtotal
  4   line5a       $ 11  PC    -    -   16        standard deduction
  5   line5b       $ 11  PC    -    -   20        medical and dental
  6   line5c       $ 11  PC    -    -   24        misc. itemized
  7   line5d       $ 11  PC    -    -   28        taxes
  8   line5e       $ 11  C     -    -   32        refund of taxes
  9   line5f       $ 11  C     -    -   36        depr. after 1986
  10  line5g       $ 11  -     -    -   40        circulation expenses
  11  line5h       $ 11  -     -    -   44        mining costs
  12  line5i       $ 11  -     -    -   48        long-term contracts
  13  line5j       $ 11  -     -    -   52        pollution control
  14  line5k       $ 11  -     -    -   56        installment sales
  15  line5l       $ 11  -     -    -   60        adjusted gain/loss
  16  line5m       $ 11  -     -    -   64        loss limitations
  17  line5n       $ 11  -     -    -   68        passive activities
  18  line5o       $ 11  -     -    -   72        estates and trusts
  19  line5p       $ 11  -     5p   41  76        other adjustments
  20  line5q       $ 12  PC    -    -   80        total adjustments

page 2
screen 3
| FORM 6251         Alternative Minimum Tax           1991   Part I              |
| Tax preference items                                                           |
| 6a Appreciated property    ___________  6b Tax-exempt interest     ___________ |
| 6c Depletion ..........    ___________  6d Depr. before 1987 .. C  ___________ |
| 6e Intangible drilling     ___________  6f Reserves for losses     ___________ |
| 6g Other preferences ..    ___________  6h Total preferences .. C  ___________ |
|    7 Combine lines 4, 5q and 6h ............................. C  ____________  |
|   8a Energy preference deduction (entered) ..................    ____________  |
|   8b Energy deduction, at most 40% of lines 5q and 6h ....... C  ____________  |
|    9 Line 7 minus line 8b ................................... C  ____________  |
|  10a Alternative tax net operating loss deduction (entered) .    ____________  |
|  10b ATNOL deduction, at most 90% of line 9 ................. C  ____________  |
|   11 Alternative minimum taxable income ..................... C  ____________  |
end
fields
  21  line6a       $ 11  -     -    -   84        appreciated property
  22  line6b       $ 11  -     -    -   88        tax-exempt interest
  23  line6c       $ 11  -     -    -   92        depletion
  24  line6d       $ 11  C     -    -   96        depr. before 1987
  25  line6e       $ 11  -     -    -   100       intangible drilling
  26  line6f       $ 11  -     -    -   104       reserves for losses
  27  line6g       $ 11  -     6g   41  108       other preferences
  28  line6h       $ 11  PC    -    -   112       total preferences
  29  line7        $ 12  PC    -    -   116       income before the energy deduction
  30  line8a       $ 12  -     -    -   120       energy preference deduction as entered
  31  line8b       $ 12  PC    -    -   124       energy preference deduction allowed
  32  line9        $ 12  PC    -    -   128       income before the ATNOL deduction
  33  line10a      $ 12  -     -    -   132       ATNOL deduction as entered
  34  line10b      $ 12  PC    -    -   136       ATNOL deduction allowed
  35  line11       $ 12  C     -    -   140       alternative minimum taxable income

page 3
screen 3
| FORM 6251         Alternative Minimum Tax           1991   Part II             |
| Part II  Exemption amount and alternative minimum tax                          |
|   12 Exemption amount by filing status ...................... C  ____________  |
|   13 Phase-out threshold .................................... C  ____________  |
|   14 Reduction: 25% of line 11 over line 13 ................. C  ____________  |
|   15 Exemption (line 12 minus line 14) ...................... C  ____________  |
|   16 Line 11 minus line 15 .................................. C  ____________  |
|   17 Multiply line 16 by 24% ................................ C  ____________  |
|   18 Alternative minimum tax foreign tax credit .............    ____________  |
|   19 Tentative minimum tax (line 17 minus line 18) .......... C  ____________  |
|  20a Regular tax (Form 1040 line 38) ........................ C  ____________  |
|  20b Foreign tax credit (Form 1040 line 43) ................. C  ____________  |
|   21 Alternative minimum tax (Form 1040 line 48) ............ C  ____________  |
end
fields
  36  line12       $ 12  PC    -    -   144       exemption amount before the phase-out
  37  line13       $ 12  PC    -    -   148       phase-out threshold
  38  line14       $ 12  PC    -    -   152       exemption reduction
  39  line15       $ 12  C     -    -   156       exemption
  40  line16       $ 12  PC    -    -   160       income subject to the tax
  41  line17       $ 12  PC    -    -   164       24% of line 16
  42  line18       $ 12  -     -    -   168       AMT foreign tax credit
  43  line19       $ 12  PC    -    -   sum@674   tentative minimum tax (also for Form 3800)
  44  line20a      $ 12  PC    -    -   176       Form 1040 line 38
  45  line20b      $ 12  PC    -    -   180       Form 1040 line 43
  46  line21       $ 12  PEC   -    -   main:171  alternative minimum tax
