# Form 4684 Casualties and Thefts
form 25
print 4684
title Form 4684
plain N
limit 1
block 770
fields 112

page 1
screen 3
| FORM 4684          Casualties and Thefts          1991   Section A             |
| Section A  Personal use property                                               |
| Properties                    A             B             C             D      |
|    1 Description         __________    __________    __________    __________  |
|    2 Cost or basis       __________    __________    __________    __________  |
|    3 Insurance           __________    __________    __________    __________  |
|    4 Gain (3 over 2)  C  __________ C  __________ C  __________ C  __________  |
|    5 Value before        __________    __________    __________    __________  |
|    6 Value after         __________    __________    __________    __________  |
|    7 Line 5 less 6    C  __________ C  __________ C  __________ C  __________  |
|    8 Smaller of 2, 7  C  __________ C  __________ C  __________ C  __________  |
|    9 Line 8 less 3    C  __________ C  __________ C  __________ C  __________  |
|                                                                                |
|   10 Casualty or theft loss (add line 9, columns A to D) .... C  ____________  |
|   11 Enter the smaller of line 10 or $100 ................... C  ____________  |
|   12 Subtract line 11 from line 10 .......................... C  ____________  |
end
fields
  0   line1A       A 10  -     -    -   0         description, property A
  1   line1B       A 10  -     -    -   11        description, property B
  2   line1C       A 10  -     -    -   22        description, property C
  3   line1D       A 10  -     -    -   33        description, property D
  4   line2A       $ 10  -     -    -   44        cost or other basis, property A
  5   line2B       $ 10  -     -    -   48        cost or other basis, property B
  6   line2C       $ 10  -     -    -   52        cost or other basis, property C
  7   line2D       $ 10  -     -    -   56        cost or other basis, property D
  8   line3A       $ 10  -     -    -   60        insurance or other reimbursement, property A
  9   line3B       $ 10  -     -    -   64        insurance or other reimbursement, property B
  10  line3C       $ 10  -     -    -   68        insurance or other reimbursement, property C
  11  line3D       $ 10  -     -    -   72        insurance or other reimbursement, property D
  12  line4A       $ 10  PC    -    -   76        gain from casualty or theft, property A
  13  line4B       $ 10  PC    -    -   80        gain from casualty or theft, property B
  14  line4C       $ 10  PC    -    -   84        gain from casualty or theft, property C
  15  line4D       $ 10  PC    -    -   88        gain from casualty or theft, property D
  16  line5A       $ 10  -     -    -   92        fair market value before, property A
  17  line5B       $ 10  -     -    -   96        fair market value before, property B
  18  line5C       $ 10  -     -    -   100       fair market value before, property C
  19  line5D       $ 10  -     -    -   104       fair market value before, property D
  20  line6A       $ 10  -     -    -   108       fair market value after, property A
  21  line6B       $ 10  -     -    -   112       fair market value after, property B
  22  line6C       $ 10  -     -    -   116       fair market value after, property C
  23  line6D       $ 10  -     -    -   120       fair market value after, property D
  24  line7A       $ 10  PC    -    -   124       decrease in value, property A
  25  line7B       $ 10  PC    -    -   128       decrease in value, property B
  26  line7C       $ 10  PC    -    -   132       decrease in value, property C
  27  line7D       $ 10  PC    -    -   136       decrease in value, property D
  28  line8A       $ 10  PC    -    -   140       smaller of basis and decrease, property A
  29  line8B       $ 10  PC    -    -   144       smaller of basis and decrease, property B
  30  line8C       $ 10  PC    -    -   148       smaller of basis and decrease, property C
  31  line8D       $ 10  PC    -    -   152       smaller of basis and decrease, property D
  32  line9A       $ 10  PC    -    -   156       loss, property A
  33  line9B       $ 10  PC    -    -   160       loss, property B
  34  line9C       $ 10  PC    -    -   164       loss, property C
  35  line9D       $ 10  PC    -    -   168       loss, property D
  36  line10       $ 12  PC    -    -   172       total loss
  37  line11       $ 12  PC    -    -   176       $100 reduction
  38  line12       $ 12  PC    -    -   180       loss after the reduction

page 2
screen 3
| FORM 4684          Casualties and Thefts          1991   Section A totals      |
|   13 Add the amounts on line 4 (gains) ...................... C  ____________  |
|   14 Add the amounts on line 12 (losses) .................... C  ____________  |
|   15 If line 13 is more than line 14: the difference ........ C  ____________  |
|   16 If line 14 is more than line 13: the difference ........ C  ____________  |
|   17 Enter 10% of adjusted gross income (Form 1040 line 31) . C  ____________  |
|   18 Line 16 minus line 17 (Schedule A) ..................... C  ____________  |
end
fields
  39  line13       $ 12  PC    -    -   184       total gains
  40  line14       $ 12  PC    -    -   188       total losses
  41  line15       $ 12  PC    -    -   192       net gain
  42  line16       $ 12  PC    -    -   196       net loss
  43  line17       $ 12  PC    -    -   200       10% of adjusted gross income
  44  line18       $ 12  PEC   -    -   204       deductible personal casualty loss

page 3
screen 3
| FORM 4684          Casualties and Thefts          1991   Section B             |
| Section B  Business and income-producing property                              |
| Properties                    A             B             C             D      |
|   19 Description         __________    __________    __________    __________  |
|      Held: S or L                 _             _             _             _  |
|      Use: B or I                  _             _             _             _  |
|   20 Cost or basis       __________    __________    __________    __________  |
|   21 Insurance           __________    __________    __________    __________  |
|   22 Gain (21 over 20)C  __________ C  __________ C  __________ C  __________  |
|   23 Value before        __________    __________    __________    __________  |
|   24 Value after         __________    __________    __________    __________  |
|   25 Line 23 less 24  C  __________ C  __________ C  __________ C  __________  |
|   26 Smaller: 20, 25  C  __________ C  __________ C  __________ C  __________  |
|   27 Line 26 less 21  C  __________ C  __________ C  __________ C  __________  |
|                                                                                |
|   28 Casualty or theft loss (add line 27, columns A to D) ... C  ____________  |
end
fields
  45  line19A      A 10  -     -    -   208       description, property A
  46  line19B      A 10  -     -    -   219       description, property B
  47  line19C      A 10  -     -    -   230       description, property C
  48  line19D      A 10  -     -    -   241       description, property D
  49  heldA        B 1   -     UP   -   252       holding period S short or L long, property A
  50  heldB        B 1   -     UP   -   253       holding period S short or L long, property B
  51  heldC        B 1   -     UP   -   254       holding period S short or L long, property C
  52  heldD        B 1   -     UP   -   255       holding period S short or L long, property D
  53  useA         B 1   -     UP   -   256       use B business or I income-producing, property A
  54  useB         B 1   -     UP   -   257       use B business or I income-producing, property B
  55  useC         B 1   -     UP   -   258       use B business or I income-producing, property C
  56  useD         B 1   -     UP   -   259       use B business or I income-producing, property D
  57  line20A      $ 10  -     -    -   260       cost or other basis, property A
  58  line20B      $ 10  -     -    -   264       cost or other basis, property B
  59  line20C      $ 10  -     -    -   268       cost or other basis, property C
  60  line20D      $ 10  -     -    -   272       cost or other basis, property D
  61  line21A      $ 10  -     -    -   276       insurance or other reimbursement, property A
  62  line21B      $ 10  -     -    -   280       insurance or other reimbursement, property B
  63  line21C      $ 10  -     -    -   284       insurance or other reimbursement, property C
  64  line21D      $ 10  -     -    -   288       insurance or other reimbursement, property D
  65  line22A      $ 10  PC    -    -   292       gain from casualty or theft, property A
  66  line22B      $ 10  PC    -    -   296       gain from casualty or theft, property B
  67  line22C      $ 10  PC    -    -   300       gain from casualty or theft, property C
  68  line22D      $ 10  PC    -    -   304       gain from casualty or theft, property D
  69  line23A      $ 10  -     -    -   308       fair market value before, property A
  70  line23B      $ 10  -     -    -   312       fair market value before, property B
  71  line23C      $ 10  -     -    -   316       fair market value before, property C
  72  line23D      $ 10  -     -    -   320       fair market value before, property D
  73  line24A      $ 10  -     -    -   324       fair market value after, property A
  74  line24B      $ 10  -     -    -   328       fair market value after, property B
  75  line24C      $ 10  -     -    -   332       fair market value after, property C
  76  line24D      $ 10  -     -    -   336       fair market value after, property D
  77  line25A      $ 10  PC    -    -   340       decrease in value, property A
  78  line25B      $ 10  PC    -    -   344       decrease in value, property B
  79  line25C      $ 10  PC    -    -   348       decrease in value, property C
  80  line25D      $ 10  PC    -    -   352       decrease in value, property D
  81  line26A      $ 10  PC    -    -   356       smaller of basis and decrease, property A
  82  line26B      $ 10  PC    -    -   360       smaller of basis and decrease, property B
  83  line26C      $ 10  PC    -    -   364       smaller of basis and decrease, property C
  84  line26D      $ 10  PC    -    -   368       smaller of basis and decrease, property D
  85  line27A      $ 10  PC    -    -   372       loss, property A
  86  line27B      $ 10  PC    -    -   376       loss, property B
  87  line27C      $ 10  PC    -    -   380       loss, property C
  88  line27D      $ 10  PC    -    -   384       loss, property D
  89  line28       $ 12  PC    -    -   388       total business and income-producing loss

page 4
screen 3
| FORM 4684          Casualties and Thefts          1991   Part II               |
| Part II  Summary of gains and losses                                           |
|                                Business loss  Income loss        Gains         |
|   29 Held one year or less  C  ___________ C  ___________     C  ____________  |
|   30 Combine line 29, all columns ........................... C  ____________  |
|   31 To 4797 / Schedule A   C  ___________ C  ___________                      |
|   32 Held more than one yearC  ___________ C  ___________     C  ____________  |
|   33 Net gain from Section A, line 15 ....................... C  ____________  |
|   34 Form 4797 sheets: gain, recapture     C  ___________     C  ____________  |
|   35 Add lines 32 through 34C  ___________ C  ___________     C  ____________  |
|   36 Combine line 35, all columns ........................... C  ____________  |
|   37 To 4797 / Schedule A   C  ___________ C  ___________                      |
|                                                                                |
| Results for the other forms                                                    |
|      Schedule A casualty and theft losses ................... C  ____________  |
|      Amount for Form 4797 ................................... C  ____________  |
|      First amount for Form 1040 line 15 ..................... C  ____________  |
|      Second amount for Form 1040 line 15 .................... C  ____________  |
end
fields
  90  line29a      $ 11  PC    -    -   392       short-term business losses
  91  line29b      $ 11  PC    -    -   396       short-term income-producing losses
  92  line29c      $ 12  PC    -    -   400       short-term gains
  93  line30       $ 12  PC    -    -   404       short-term net gain or loss
  94  line31a      $ 11  PC    -    -   408       short-term business amount for Form 4797
  95  line31b      $ 11  PC    -    -   412       short-term income-producing loss for Schedule A
  96  line32a      $ 11  PC    -    -   416       long-term business losses
  97  line32b      $ 11  PC    -    -   420       long-term income-producing losses
  98  line32c      $ 12  PC    -    -   424       long-term gains
  99  line33       $ 12  PC    -    -   428       Section A net gain
  100 line34a      $ 11  PC    -    -   432       casualty gain of the Form 4797 property sheets
  101 line34b      $ 12  PC    -    -   436       casualty recapture of the Form 4797 property sheets
  102 line35a      $ 11  PC    -    -   440       total long-term business losses
  103 line35b      $ 11  PC    -    -   444       total long-term income-producing losses
  104 line35c      $ 12  PC    -    -   448       total long-term gains
  105 line36       $ 12  PC    -    -   452       long-term net gain or loss
  106 line37a      $ 11  PC    -    -   456       long-term business amount for Form 4797
  107 line37b      $ 11  PC    -    -   460       long-term income-producing loss for Schedule A
  108 toScheduleA  $ 12  PEC   -    -   sum@2508  amount for Schedule A
  109 to4797       $ 12  PC    -    -   sum@4770  amount for Form 4797
  110 line15First  $ 12  PC    -    -   sum@4963  first amount for Form 1040 line 15 (used without Form 4797)
  111 line15Second $ 12  PC    -    -   sum@4967  second amount for Form 1040 line 15 (added to the first)
