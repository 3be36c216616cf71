# Schedule D
form 6
print SCHD
title Schedule D
plain N
limit 1
block 1440
fields 220







page 1
screen 3
|SCHEDULE D  (Form 1040)     Capital Gains and Losses                      1991
|Part I  Short-Term Capital Gains and Losses - Assets Held One Year or Less
|  2a  Form 1099-B transactions
|   (a) Description      (b) Acquired (c) Sold   (d) Sales price (e) Cost/basis
|   _________________    ________    ________    ____________    ____________
|      (f) LOSS, (g) GAIN ....                C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
end
fields
  0   line2aDesc1            A 17  -     -   -   +         line 2a row 1: description of property
  1   line2aAcquired1        A 8   -     MDY -   144       line 2a row 1: date acquired
  2   line2aSold1            A 8   -     DT1 -   216       line 2a row 1: date sold
  3   line2aSales1           $ 12  -     -   -   288       line 2a row 1: sales price
  4   line2aCost1            $ 12  -     -   -   320       line 2a row 1: cost or other basis
  5   line2aLoss1            $ 12  C     -   -   352       line 2a row 1: loss
  6   line2aGain1            $ 12  C     -   -   384       line 2a row 1: gain
  7   line2aDesc2            A 17  -     -   -   18        line 2a row 2: description of property
  8   line2aAcquired2        A 8   -     MDY -   153       line 2a row 2: date acquired
  9   line2aSold2            A 8   -     DT1 -   225       line 2a row 2: date sold
  10  line2aSales2           $ 12  -     -   -   292       line 2a row 2: sales price
  11  line2aCost2            $ 12  -     -   -   324       line 2a row 2: cost or other basis
  12  line2aLoss2            $ 12  C     -   -   356       line 2a row 2: loss
  13  line2aGain2            $ 12  C     -   -   388       line 2a row 2: gain
  14  line2aDesc3            A 17  -     -   -   36        line 2a row 3: description of property
  15  line2aAcquired3        A 8   -     MDY -   162       line 2a row 3: date acquired
  16  line2aSold3            A 8   -     DT1 -   234       line 2a row 3: date sold
  17  line2aSales3           $ 12  -     -   -   296       line 2a row 3: sales price
  18  line2aCost3            $ 12  -     -   -   328       line 2a row 3: cost or other basis
  19  line2aLoss3            $ 12  C     -   -   360       line 2a row 3: loss
  20  line2aGain3            $ 12  C     -   -   392       line 2a row 3: gain
  21  line2aDesc4            A 17  -     -   -   54        line 2a row 4: description of property
  22  line2aAcquired4        A 8   -     MDY -   171       line 2a row 4: date acquired
  23  line2aSold4            A 8   -     DT1 -   243       line 2a row 4: date sold
  24  line2aSales4           $ 12  -     -   -   300       line 2a row 4: sales price
  25  line2aCost4            $ 12  -     -   -   332       line 2a row 4: cost or other basis
  26  line2aLoss4            $ 12  C     -   -   364       line 2a row 4: loss
  27  line2aGain4            $ 12  C     -   -   396       line 2a row 4: gain
  28  line2aDesc5            A 17  -     -   -   72        line 2a row 5: description of property
  29  line2aAcquired5        A 8   -     MDY -   180       line 2a row 5: date acquired
  30  line2aSold5            A 8   -     DT1 -   252       line 2a row 5: date sold
  31  line2aSales5           $ 12  -     -   -   304       line 2a row 5: sales price
  32  line2aCost5            $ 12  -     -   -   336       line 2a row 5: cost or other basis
  33  line2aLoss5            $ 12  C     -   -   368       line 2a row 5: loss
  34  line2aGain5            $ 12  C     -   -   400       line 2a row 5: gain
  35  line2aDesc6            A 17  -     -   -   90        line 2a row 6: description of property
  36  line2aAcquired6        A 8   -     MDY -   189       line 2a row 6: date acquired
  37  line2aSold6            A 8   -     DT1 -   261       line 2a row 6: date sold
  38  line2aSales6           $ 12  -     -   -   308       line 2a row 6: sales price
  39  line2aCost6            $ 12  -     -   -   340       line 2a row 6: cost or other basis
  40  line2aLoss6            $ 12  C     -   -   372       line 2a row 6: loss
  41  line2aGain6            $ 12  C     -   -   404       line 2a row 6: gain
  42  line2aDesc7            A 17  -     -   -   108       line 2a row 7: description of property
  43  line2aAcquired7        A 8   -     MDY -   198       line 2a row 7: date acquired
  44  line2aSold7            A 8   -     DT1 -   270       line 2a row 7: date sold
  45  line2aSales7           $ 12  -     -   -   312       line 2a row 7: sales price
  46  line2aCost7            $ 12  -     -   -   344       line 2a row 7: cost or other basis
  47  line2aLoss7            $ 12  C     -   -   376       line 2a row 7: loss
  48  line2aGain7            $ 12  C     -   -   408       line 2a row 7: gain
  49  line2aDesc8            A 17  -     -   -   126       line 2a row 8: description of property
  50  line2aAcquired8        A 8   -     MDY -   207       line 2a row 8: date acquired
  51  line2aSold8            A 8   -     DT1 -   279       line 2a row 8: date sold
  52  line2aSales8           $ 12  -     -   -   316       line 2a row 8: sales price
  53  line2aCost8            $ 12  -     -   -   348       line 2a row 8: cost or other basis
  54  line2aLoss8            $ 12  C     -   -   380       line 2a row 8: loss
  55  line2aGain8            $ 12  C     -   -   412       line 2a row 8: gain

page 2
screen 3
|SCHEDULE D  (Form 1040)  Page 2   Short-Term (continued)
|      Schedule D-1, short-term               C  ____________ C  ____________
|      (f) LOSS, (g) GAIN ....                C  ____________ C  ____________
|  2b  Total of line 2a, column (d) ......... C  ____________
|  2c  Other transactions
|   _________________    ________    ________    ____________    ____________
|      (f) LOSS, (g) GAIN ....                C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|  3   Short-term gain from Form 2119 ....................... C  ____________
|  4   Short-term gain from Form 6252 ....................... C  ____________
|  5   Partnerships, S corps, fiduciaries ...    ____________    ____________
|  6   Loss carryover from 1990 .............    ____________
|  7   Add columns (f) and (g) .............. C  ____________ C  ____________
|  8   Net short-term gain or (loss) ........................ C  ____________
end
fields
  56  contShortCost          $ 12  C@4,65 2d  8   +         short-term continuation sheets (Schedule D-1): cost or other basis
  57  contShortSales         $ 12  PC    -   -   +         short-term continuation sheets: sales price
  58  contShortLoss          $ 12  PC    -   -   +         short-term continuation sheets: loss
  59  contShortGain          $ 12  PC    -   -   +         short-term continuation sheets: gain
  60  line2b                 $ 12  PC    -   -   +         total sales price of the Form 1099-B transactions
  61  line2cDesc1            A 17  -     -   -   +         line 2c row 1: description of property
  62  line2cAcquired1        A 8   -     MDY -   490       line 2c row 1: date acquired
  63  line2cSold1            A 8   -     DT1 -   517       line 2c row 1: date sold
  64  line2cSales1           $ 12  -     -   -   544       line 2c row 1: sales price
  65  line2cCost1            $ 12  -     -   -   556       line 2c row 1: cost or other basis
  66  line2cLoss1            $ 12  C     -   -   568       line 2c row 1: loss
  67  line2cGain1            $ 12  C     -   -   580       line 2c row 1: gain
  68  line2cDesc2            A 17  -     -   -   454       line 2c row 2: description of property
  69  line2cAcquired2        A 8   -     MDY -   499       line 2c row 2: date acquired
  70  line2cSold2            A 8   -     DT1 -   526       line 2c row 2: date sold
  71  line2cSales2           $ 12  -     -   -   548       line 2c row 2: sales price
  72  line2cCost2            $ 12  -     -   -   560       line 2c row 2: cost or other basis
  73  line2cLoss2            $ 12  C     -   -   572       line 2c row 2: loss
  74  line2cGain2            $ 12  C     -   -   584       line 2c row 2: gain
  75  line2cDesc3            A 17  -     -   -   472       line 2c row 3: description of property
  76  line2cAcquired3        A 8   -     MDY -   508       line 2c row 3: date acquired
  77  line2cSold3            A 8   -     DT1 -   535       line 2c row 3: date sold
  78  line2cSales3           $ 12  -     -   -   552       line 2c row 3: sales price
  79  line2cCost3            $ 12  -     -   -   564       line 2c row 3: cost or other basis
  80  line2cLoss3            $ 12  C     -   -   576       line 2c row 3: loss
  81  line2cGain3            $ 12  C     -   -   588       line 2c row 3: gain
  82  line3                  $ 12  C     -   -   +         short-term gain from the sale of a home (Form 2119)
  83  line4                  $ 12  C     -   -   +         short-term gain from installment sales (Form 6252)
  84  line5Loss              $ 12  -     -   -   +         net short-term loss from partnerships, S corporations, fiduciaries
  85  line5Gain              $ 12  -     -   -   +         net short-term gain from partnerships, S corporations, fiduciaries
  86  line6                  $ 12  -     -   -   +         short-term capital loss carryover from 1990
  87  line7Loss              $ 12  PC    -   -   +         short-term losses
  88  line7Gain              $ 12  PC    -   -   +         short-term gains
  89  line8                  $ 12  PC    -   -   +         net short-term capital gain or loss

page 3
screen 3
|SCHEDULE D  (Form 1040)  Page 3
|Part II  Long-Term Capital Gains and Losses - Assets Held More Than One Year
|  9a  Form 1099-B transactions
|   (a) Description      (b) Acquired (c) Sold   (d) Sales price (e) Cost/basis
|   _________________    ________    ________    ____________    ____________
|      (f) LOSS, (g) GAIN ....                C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
end
fields
  90  line9aDesc1            A 17  -     -   -   +         line 9a row 1: description of property
  91  line9aAcquired1        A 8   -     MDY -   768       line 9a row 1: date acquired
  92  line9aSold1            A 8   -     DT1 -   840       line 9a row 1: date sold
  93  line9aSales1           $ 12  -     -   -   912       line 9a row 1: sales price
  94  line9aCost1            $ 12  -     -   -   944       line 9a row 1: cost or other basis
  95  line9aLoss1            $ 12  C     -   -   976       line 9a row 1: loss
  96  line9aGain1            $ 12  C     -   -   1008      line 9a row 1: gain
  97  line9aDesc2            A 17  -     -   -   642       line 9a row 2: description of property
  98  line9aAcquired2        A 8   -     MDY -   777       line 9a row 2: date acquired
  99  line9aSold2            A 8   -     DT1 -   849       line 9a row 2: date sold
  100 line9aSales2           $ 12  -     -   -   916       line 9a row 2: sales price
  101 line9aCost2            $ 12  -     -   -   948       line 9a row 2: cost or other basis
  102 line9aLoss2            $ 12  C     -   -   980       line 9a row 2: loss
  103 line9aGain2            $ 12  C     -   -   1012      line 9a row 2: gain
  104 line9aDesc3            A 17  -     -   -   660       line 9a row 3: description of property
  105 line9aAcquired3        A 8   -     MDY -   786       line 9a row 3: date acquired
  106 line9aSold3            A 8   -     DT1 -   858       line 9a row 3: date sold
  107 line9aSales3           $ 12  -     -   -   920       line 9a row 3: sales price
  108 line9aCost3            $ 12  -     -   -   952       line 9a row 3: cost or other basis
  109 line9aLoss3            $ 12  C     -   -   984       line 9a row 3: loss
  110 line9aGain3            $ 12  C     -   -   1016      line 9a row 3: gain
  111 line9aDesc4            A 17  -     -   -   678       line 9a row 4: description of property
  112 line9aAcquired4        A 8   -     MDY -   795       line 9a row 4: date acquired
  113 line9aSold4            A 8   -     DT1 -   867       line 9a row 4: date sold
  114 line9aSales4           $ 12  -     -   -   924       line 9a row 4: sales price
  115 line9aCost4            $ 12  -     -   -   956       line 9a row 4: cost or other basis
  116 line9aLoss4            $ 12  C     -   -   988       line 9a row 4: loss
  117 line9aGain4            $ 12  C     -   -   1020      line 9a row 4: gain
  118 line9aDesc5            A 17  -     -   -   696       line 9a row 5: description of property
  119 line9aAcquired5        A 8   -     MDY -   804       line 9a row 5: date acquired
  120 line9aSold5            A 8   -     DT1 -   876       line 9a row 5: date sold
  121 line9aSales5           $ 12  -     -   -   928       line 9a row 5: sales price
  122 line9aCost5            $ 12  -     -   -   960       line 9a row 5: cost or other basis
  123 line9aLoss5            $ 12  C     -   -   992       line 9a row 5: loss
  124 line9aGain5            $ 12  C     -   -   1024      line 9a row 5: gain
  125 line9aDesc6            A 17  -     -   -   714       line 9a row 6: description of property
  126 line9aAcquired6        A 8   -     MDY -   813       line 9a row 6: date acquired
  127 line9aSold6            A 8   -     DT1 -   885       line 9a row 6: date sold
  128 line9aSales6           $ 12  -     -   -   932       line 9a row 6: sales price
  129 line9aCost6            $ 12  -     -   -   964       line 9a row 6: cost or other basis
  130 line9aLoss6            $ 12  C     -   -   996       line 9a row 6: loss
  131 line9aGain6            $ 12  C     -   -   1028      line 9a row 6: gain
  132 line9aDesc7            A 17  -     -   -   732       line 9a row 7: description of property
  133 line9aAcquired7        A 8   -     MDY -   822       line 9a row 7: date acquired
  134 line9aSold7            A 8   -     DT1 -   894       line 9a row 7: date sold
  135 line9aSales7           $ 12  -     -   -   936       line 9a row 7: sales price
  136 line9aCost7            $ 12  -     -   -   968       line 9a row 7: cost or other basis
  137 line9aLoss7            $ 12  C     -   -   1000      line 9a row 7: loss
  138 line9aGain7            $ 12  C     -   -   1032      line 9a row 7: gain
  139 line9aDesc8            A 17  -     -   -   750       line 9a row 8: description of property
  140 line9aAcquired8        A 8   -     MDY -   831       line 9a row 8: date acquired
  141 line9aSold8            A 8   -     DT1 -   903       line 9a row 8: date sold
  142 line9aSales8           $ 12  -     -   -   940       line 9a row 8: sales price
  143 line9aCost8            $ 12  -     -   -   972       line 9a row 8: cost or other basis
  144 line9aLoss8            $ 12  C     -   -   1004      line 9a row 8: loss
  145 line9aGain8            $ 12  C     -   -   1036      line 9a row 8: gain

page 4
screen 3
|SCHEDULE D  (Form 1040)  Page 4   Long-Term (continued)
|      Schedule D-1, long-term                C  ____________ C  ____________
|      (f) LOSS, (g) GAIN ....                C  ____________ C  ____________
|  9b  Total of line 9a, column (d) ......... C  ____________
|  9c  Other transactions
|   _________________    ________    ________    ____________    ____________
|      (f) LOSS, (g) GAIN ....                C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|   _________________    ________    ________    ____________    ____________
|                                             C  ____________ C  ____________
|  10  Long-term gain from Form 2119 ........................ C  ____________
|  11  Long-term gain from Form 6252 ........................ C  ____________
|  12  Partnerships, S corps, fiduciaries ...    ____________    ____________
|  13  Capital gain distributions ........................... C  ____________
|  14  Gain from Form 4797 .................................. C  ____________
|  15  Loss carryover from 1990 .............    ____________
|  16  Add columns (f) and (g) .............. C  ____________ C  ____________
|  17  Net long-term gain or (loss) ......................... C  ____________
end
fields
  146 contLongCost           $ 12  C@4,65 9d  7   +         long-term continuation sheets (Schedule D-1): cost or other basis
  147 contLongSales          $ 12  PC    -   -   +         long-term continuation sheets: sales price
  148 contLongLoss           $ 12  PC    -   -   +         long-term continuation sheets: loss
  149 contLongGain           $ 12  PC    -   -   +         long-term continuation sheets: gain
  150 line9b                 $ 12  PC    -   -   +         total sales price of the Form 1099-B transactions
  151 line9cDesc1            A 17  -     -   -   +         line 9c row 1: description of property
  152 line9cAcquired1        A 8   -     MDY -   1114      line 9c row 1: date acquired
  153 line9cSold1            A 8   -     DT1 -   1141      line 9c row 1: date sold
  154 line9cSales1           $ 12  -     -   -   1168      line 9c row 1: sales price
  155 line9cCost1            $ 12  -     -   -   1180      line 9c row 1: cost or other basis
  156 line9cLoss1            $ 12  C     -   -   1192      line 9c row 1: loss
  157 line9cGain1            $ 12  C     -   -   1204      line 9c row 1: gain
  158 line9cDesc2            A 17  -     -   -   1078      line 9c row 2: description of property
  159 line9cAcquired2        A 8   -     MDY -   1123      line 9c row 2: date acquired
  160 line9cSold2            A 8   -     DT1 -   1150      line 9c row 2: date sold
  161 line9cSales2           $ 12  -     -   -   1172      line 9c row 2: sales price
  162 line9cCost2            $ 12  -     -   -   1184      line 9c row 2: cost or other basis
  163 line9cLoss2            $ 12  C     -   -   1196      line 9c row 2: loss
  164 line9cGain2            $ 12  C     -   -   1208      line 9c row 2: gain
  165 line9cDesc3            A 17  -     -   -   1096      line 9c row 3: description of property
  166 line9cAcquired3        A 8   -     MDY -   1132      line 9c row 3: date acquired
  167 line9cSold3            A 8   -     DT1 -   1159      line 9c row 3: date sold
  168 line9cSales3           $ 12  -     -   -   1176      line 9c row 3: sales price
  169 line9cCost3            $ 12  -     -   -   1188      line 9c row 3: cost or other basis
  170 line9cLoss3            $ 12  C     -   -   1200      line 9c row 3: loss
  171 line9cGain3            $ 12  C     -   -   1212      line 9c row 3: gain
  172 line10                 $ 12  C     -   -   +         long-term gain from the sale of a home (Form 2119)
  173 line11                 $ 12  C     -   -   +         long-term gain from installment sales (Form 6252)
  174 line12Loss             $ 12  -     -   -   +         net long-term loss from partnerships, S corporations, fiduciaries
  175 line12Gain             $ 12  -     -   -   +         net long-term gain from partnerships, S corporations, fiduciaries
  176 line13                 $ 12  C     -   -   +         capital gain distributions (Schedule B)
  177 line14                 $ 12  C     -   -   +         gain from Form 4797
  178 line15                 $ 12  -     -   -   +         long-term capital loss carryover from 1990
  179 line16Loss             $ 12  PC    -   -   +         long-term losses
  180 line16Gain             $ 12  PC    -   -   +         long-term gains
  181 line17                 $ 12  PC    -   -   +         net long-term capital gain or loss

page 5
screen 3
|SCHEDULE D  (Form 1040)  Page 5
|Part III  Summary of Parts I and II
|  18  Combine lines 8 and 17. A gain goes on Form 1040 line 13C  ____________
|      If line 18 is a loss: the smaller of the loss or ...... C  ____________
|      ($3,000) or ($1,500) if married filing separately
|Part IV  Tax Computation Using Maximum Capital Gains Rate
|  19  Taxable income from Form 1040, line 37 ................ C  ____________
|  20  Net capital gain: the smaller of line 17 or line 18 ... C  ____________
|  21  Subtract line 20 from line 19 ......................... C  ____________
|  22  Start of the 28% bracket for your filing status ....... C  ____________
|  23  Enter the greater of line 21 or line 22 ............... C  ____________
|  24  Subtract line 23 from line 19 ......................... C  ____________
|  25  Tax on the amount on line 23 (Tax Table) .............. C  ____________
|  26  Multiply line 24 by 28% (.28) ......................... C  ____________
|  27  Add lines 25 and 26 (Form 1040 line 38) ............... C  ____________
end
fields
  182 line18                 $ 12  PC    -   -   +         net capital gain or loss
  183 line18Loss             $ 12  PC    -   -   +         allowed loss for Form 1040 line 13 (at most $3,000, $1,500 separate)
  184 line19                 $ 12  PC    -   -   +         taxable income
  185 line20                 $ 12  PC    -   -   +         net capital gain
  186 line21                 $ 12  PC    -   -   +         taxable income less net capital gain
  187 line22                 $ 12  PC    -   -   +         start of the 28% bracket
  188 line23                 $ 12  PC    -   -   +         greater of lines 21 and 22
  189 line24                 $ 12  PC    -   -   +         amount taxed at 28%
  190 line25                 $ 12  PC    -   -   +         tax on line 23
  191 line26                 $ 12  PC    -   -   +         28% of line 24
  192 line27                 $ 12  PC    -   -   +         tax using the maximum capital gains rate

page 6
screen 3
|SCHEDULE D  (Form 1040)  Page 6
|Part V  Capital Loss Carryovers from 1991 to 1992
|  28  Loss from line 8 (as a positive amount) ............... C  ____________
|  29  Gain from line 17 ..................................... C  ____________
|  30  Subtract line 29 from line 28 ......................... C  ____________
|  31  Smaller of the loss allowed (line 18) or line 30 ...... C  ____________
|  32  Subtract line 31 from line 30. Short-term carryover ... C  ____________
|  33  Subtract line 31 from the loss allowed ................ C  ____________
|  34  Loss from line 17 (as a positive amount) .............. C  ____________
|  35  Gain from line 8 ...................................... C  ____________
|  36  Line 34 less lines 35 and 33. Long-term carryover ..... C  ____________
end
fields
  193 line28                 $ 12  PC    -   -   +         short-term loss
  194 line29                 $ 12  PC    -   -   +         long-term gain
  195 line30                 $ 12  PC    -   -   +         short-term loss after long-term gain
  196 line31                 $ 12  PC    -   -   +         short-term loss used
  197 line32                 $ 12  PC    -   -   +         short-term capital loss carryover to 1992
  198 line33                 $ 12  PC    -   -   +         allowed loss left for long-term losses
  199 line34                 $ 12  PC    -   -   +         long-term loss
  200 line35                 $ 12  PC    -   -   +         short-term gain
  201 line36                 $ 12  PC    -   -   +         long-term capital loss carryover to 1992

page 7
screen 3
|SCHEDULE D  (Form 1040)  Page 7   Reconciliation and Column Totals
|  1   Total sales reported on Forms 1099-B ..................    ____________
|      Total of lines 2b and 9b, column (d) .................. C  ____________
|      Difference (attach an explanation) .................... C  ____________
|      Capital loss limit for your filing status ............. C  ____________
|                  (d) Sales      (e) Cost/basis (f) LOSS       (g) GAIN
|  Line 2a                     C  ___________ C  ___________ C  ___________
|  Line 2c      C  ___________ C  ___________ C  ___________ C  ___________
|  Line 9a                     C  ___________ C  ___________ C  ___________
|  Line 9c      C  ___________ C  ___________ C  ___________ C  ___________
end
fields
  202 line1                  $ 12  -     -   -   +         total sales of stocks, bonds, etc. reported on Forms 1099-B
  203 line1Listed            $ 12  PC    -   -   +         Form 1099-B sales listed on lines 2a and 9a
  204 line1Difference        $ 12  PC    -   -   +         difference to explain
  205 lossLimit              $ 12  PC    -   -   +         capital loss limit: $3,000, or $1,500 married filing separately
  206 line2aTotalCost        $ 11  PC    -   -   +         line 2a rows: total cost or other basis
  207 line2aTotalLoss        $ 11  PC    -   -   +         line 2a rows: total loss
  208 line2aTotalGain        $ 11  PC    -   -   +         line 2a rows: total gain
  209 line2cTotalSales       $ 11  PC    -   -   +         line 2c rows: total sales price
  210 line2cTotalCost        $ 11  PC    -   -   +         line 2c rows: total cost or other basis
  211 line2cTotalLoss        $ 11  PC    -   -   +         line 2c rows: total loss
  212 line2cTotalGain        $ 11  PC    -   -   +         line 2c rows: total gain
  213 line9aTotalCost        $ 11  PC    -   -   +         line 9a rows: total cost or other basis
  214 line9aTotalLoss        $ 11  PC    -   -   +         line 9a rows: total loss
  215 line9aTotalGain        $ 11  PC    -   -   +         line 9a rows: total gain
  216 line9cTotalSales       $ 11  PC    -   -   +         line 9c rows: total sales price
  217 line9cTotalCost        $ 11  PC    -   -   +         line 9c rows: total cost or other basis
  218 line9cTotalLoss        $ 11  PC    -   -   +         line 9c rows: total loss
  219 line9cTotalGain        $ 11  PC    -   -   +         line 9c rows: total gain
