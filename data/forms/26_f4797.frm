# Form 4797 Sales of Business Property
form 26
print 4797
title Form 4797
plain N
limit 1
block 842
fields 134

page 1
screen 3
| FORM 4797            Sales of Business Property               1991   Part I    |
| Part I   Sales or exchanges of property used in a trade or business (1231)     |
| Line  (a) Description  (b) Acquired (c) Sold               (d) Sales price     |
|       (e) Depreciation (f) Cost or basis    (g) Loss             (h) Gain      |
| 1     ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
end
fields
table 7
  descI        A 14  -     -    -   0+15      description of the property
  acquiredI    A 8   -     MDY  -   210+9     date acquired
  soldI        A 8   -     MDY  -   336+9     date sold
  priceI       $ 12  -     -    -   462+4     gross sales price
  depreciationI $ 12  -     -    -   518+4     depreciation allowed
  basisI       $ 12  -     -    -   574+4     cost or other basis plus improvements and sale expenses
  lossI        $ 12  -     -    -   630+4     loss
  gainI        $ 12  -     -    -   686+4     gain
end

page 2
screen 3
| FORM 4797            Sales of Business Property               1991   Part I    |
|    2 Section 1231 gain from Form 4684, line 37 .............. C  ____________  |
|    3 Section 1231 gain from installment sales (Form 6252) ... C  ____________  |
|    4 Gain, if any, from like-kind exchanges (Form 8824) .....    ____________  |
|    5 Gain from the property sheets (Part III line 32) ....... C  ____________  |
|    6 Add lines 1-5, columns (g), (h)       C  ___________     C  ____________  |
|    7 Combine columns (g) and (h) of line 6 .................. C  ____________  |
|    8 Nonrecaptured net section 1231 losses from prior years .    ____________  |
|    9 Line 7 minus line 8 (gain to Schedule D) ............... C  ____________  |
end
fields
  56  line2        $ 12  PC    -    -   742       gain from Form 4684
  57  line3        $ 12  C     -    -   746       long-term installment sale gains of Form 6252
  58  line4        $ 12  -     -    -   750       gain from like-kind exchanges
  59  line5        $ 12  PC    -    -   754       section 1231 gain of the property sheets
  60  line6g       $ 11  PC    -    -   758       total losses of Part I
  61  line6h       $ 12  PC    -    -   762       total gains of Part I
  62  line7        $ 12  PC    -    -   766       Part I net gain or loss
  63  line8        $ 12  -     -    -   770       nonrecaptured losses
  64  line9        $ 12  PEC   -    -   774       Part I gain for Schedule D

page 3
screen 3
| FORM 4797            Sales of Business Property               1991   Part II   |
| Part II  Ordinary gains and losses                                             |
| Line  (a) Description  (b) Acquired (c) Sold               (d) Sales price     |
|       (e) Depreciation (f) Cost or basis    (g) Loss             (h) Gain      |
| 10    ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
|       ______________     ________     ________                   ____________  |
|       ____________       ____________       ____________         ____________  |
end
fields
table 7
  descII       A 14  -     -    -   105+15    description of the property
  acquiredII   A 8   -     MDY  -   273+9     date acquired
  soldII       A 8   -     MDY  -   399+9     date sold
  priceII      $ 12  -     -    -   490+4     gross sales price
  depreciationII $ 12  -     -    -   546+4     depreciation allowed
  basisII      $ 12  -     -    -   602+4     cost or other basis plus improvements and sale expenses
  lossII       $ 12  -     -    -   658+4     loss
  gainII       $ 12  -     -    -   714+4     gain
end

page 4
screen 3
| FORM 4797            Sales of Business Property               1991   Part II   |
|   11 Loss, if any, from line 7 .............................. C  ____________  |
|   12 Gain, if any, from line 7 or line 9 .................... C  ____________  |
|   13 Gain from the property sheets (Part III line 31) ....... C  ____________  |
|   14 Net gain or loss from Form 4684, line 31 ............... C  ____________  |
|   15 Ordinary gain from installment sales (Form 6252) .......    ____________  |
|   16 Recapture of section 179 deduction .....................    ____________  |
|   17 Add lines 10-16, columns (g), (h)     C  ___________     C  ____________  |
|   18 Combine line 17, columns (g), (h) (Form 1040 line 15) .. C  ____________  |
|                                                                                |
|      Amount for Schedule D .................................. C  ____________  |
|      Amount for Form 1040 line 15 ........................... C  ____________  |
|      Total gain of the property sheets ...................... C  ____________  |
|      Property sheets, Part III (F6) ......................... C  ____________  |
end
fields
  121 line11       $ 12  PC    -    -   778       loss from line 7
  122 line12       $ 12  PC    -    -   782       gain from line 7 or 9
  123 line13       $ 12  PC    -    -   786       ordinary gain of the property sheets
  124 line14       $ 12  PC    -    -   790       ordinary amount from Form 4684
  125 line15       $ 12  -     -    -   794       ordinary gain from installment sales
  126 line16       $ 12  -     -    -   798       section 179 recapture
  127 line17g      $ 11  PC    -    -   802       total losses of Part II
  128 line17h      $ 12  PC    -    -   806       total gains of Part II
  129 line18       $ 12  PEC   -    -   810       ordinary gain or loss for Form 1040 line 15
  130 toScheduleD  $ 12  PC    -    -   sum@1880  amount for Schedule D
  131 toLine15     $ 12  PC    -    -   sum@1876  amount for Form 1040 line 15
  132 sheetsGain   $ 12  PC    -    -   822       total gain of the Form 4797 property sheets
  133 sheets       $ 12  C     -    12  826       line that carries the Form 4797 property sheets
