# Form 4255 Recapture of Investment Credit
form 23
print 4255
title Form 4255
plain N
limit 1
block 340
fields 53

page 1
screen 3
| FORM 4255           Recapture of Investment Credit            1991   Properties|
| Properties                  A             B             C             D        |
|      Type of property    __________    __________    __________    __________  |
|    1 Rate of credit          ______        ______        ______        ______  |
|    2 Date in service       ________      ________      ________      ________  |
|    3 Cost or basis       __________    __________    __________    __________  |
|    4 Useful life                 __            __            __            __  |
|    5 Applicable pct.         ______        ______        ______        ______  |
|    6 Qualified inv.   C  __________ C  __________ C  __________ C  __________  |
|    7 Original credit  C  __________ C  __________ C  __________ C  __________  |
|    8 Date ceased           ________      ________      ________      ________  |
|    9 Full years                  __            __            __            __  |
|   10 Recapture pct.          ______        ______        ______        ______  |
|   11 Recapture tax    C  __________ C  __________ C  __________ C  __________  |
|                                                                                |
|   12 Add the amounts on line 11, columns A through D ........ C  ____________  |
|   13 Portion of original credit not used to offset tax ......    ____________  |
|   14 Line 12 minus line 13 (not below zero) ................. C  ____________  |
|   15 Recapture of other credits .............................    ____________  |
|   16 Total increase in tax (Form 1040 line 49) .............. C  ____________  |
end
fields
  0   typeA        A 10  -     -    -   0         type of property, column A
  1   typeB        A 10  -     -    -   11        type of property, column B
  2   typeC        A 10  -     -    -   22        type of property, column C
  3   typeD        A 10  -     -    -   33        type of property, column D
  4   line1A       % 6   -     -    -   44        original rate of credit, column A
  5   line1B       % 6   -     -    -   48        original rate of credit, column B
  6   line1C       % 6   -     -    -   52        original rate of credit, column C
  7   line1D       % 6   -     -    -   56        original rate of credit, column D
  8   line2A       A 8   -     MDY  -   60        date placed in service, column A
  9   line2B       A 8   -     MDY  -   69        date placed in service, column B
  10  line2C       A 8   -     MDY  -   78        date placed in service, column C
  11  line2D       A 8   -     MDY  -   87        date placed in service, column D
  12  line3A       $ 10  -     -    -   96        cost or other basis, column A
  13  line3B       $ 10  -     -    -   100       cost or other basis, column B
  14  line3C       $ 10  -     -    -   104       cost or other basis, column C
  15  line3D       $ 10  -     -    -   108       cost or other basis, column D
  16  line4A       I 2   -     -    -   112       original estimated useful life, column A
  17  line4B       I 2   -     -    -   114       original estimated useful life, column B
  18  line4C       I 2   -     -    -   116       original estimated useful life, column C
  19  line4D       I 2   -     -    -   118       original estimated useful life, column D
  20  line5A       % 6   -     -    -   120       applicable percentage, column A
  21  line5B       % 6   -     -    -   124       applicable percentage, column B
  22  line5C       % 6   -     -    -   128       applicable percentage, column C
  23  line5D       % 6   -     -    -   132       applicable percentage, column D
  24  line6A       $ 10  PC    -    -   136       original qualified investment, column A
  25  line6B       $ 10  PC    -    -   140       original qualified investment, column B
  26  line6C       $ 10  PC    -    -   144       original qualified investment, column C
  27  line6D       $ 10  PC    -    -   148       original qualified investment, column D
  28  line7A       $ 10  PC    -    -   152       original credit, column A
  29  line7B       $ 10  PC    -    -   156       original credit, column B
  30  line7C       $ 10  PC    -    -   160       original credit, column C
  31  line7D       $ 10  PC    -    -   164       original credit, column D
  32  line8A       A 8   -     DT1  -   168       date property ceased to be qualified, column A
  33  line8B       A 8   -     DT1  -   177       date property ceased to be qualified, column B
  34  line8C       A 8   -     DT1  -   186       date property ceased to be qualified, column C
  35  line8D       A 8   -     DT1  -   195       date property ceased to be qualified, column D
  36  line9A       I 2   -     -    -   204       full years between lines 2 and 8, column A
  37  line9B       I 2   -     -    -   206       full years between lines 2 and 8, column B
  38  line9C       I 2   -     -    -   208       full years between lines 2 and 8, column C
  39  line9D       I 2   -     -    -   210       full years between lines 2 and 8, column D
  40  line10A      % 6   -     -    -   212       recapture percentage, column A
  41  line10B      % 6   -     -    -   216       recapture percentage, column B
  42  line10C      % 6   -     -    -   220       recapture percentage, column C
  43  line10D      % 6   -     -    -   224       recapture percentage, column D
  44  line11A      $ 10  PC    -    -   228       recapture (line 7 times line 10), column A
  45  line11B      $ 10  PC    -    -   232       recapture (line 7 times line 10), column B
  46  line11C      $ 10  PC    -    -   236       recapture (line 7 times line 10), column C
  47  line11D      $ 10  PC    -    -   240       recapture (line 7 times line 10), column D
  48  line12       $ 12  PC    -    -   244       total recapture of the properties
  49  line13       $ 12  -     -    -   248       entered adjustment amount
  50  line14       $ 12  PC    -    -   252       line 12 minus line 13, not below zero
  51  line15       $ 12  -     -    -   256       further entered recapture amount
  52  line16       $ 12  PEC   -    -   main:172  recapture tax, Form 1040 line 49
