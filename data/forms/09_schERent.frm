# Sch E Rentals
form 9
print SCHE1
title Sch E Rentals
plain N
limit 5
block 556
fields 117






page 1
screen 3
|SCHEDULE E  (Form 1040)   Part I  Income or Loss From Rentals and Royalties
|      Properties ........    ___________
|                                A                B                C
|  1   Property kind     ________________    ________________    ________________
|      Location          ________________    ________________    ________________
|  2   Personal use? ................    _                _                _
|      Passive activity? ............    _                _                _
|      Active participation? ........    _                _                _
|Income
|  3   Rents received ....    ____________     ____________     ____________
|      Prior unallowed ...    ____________     ____________     ____________
|      Real estate rental? ..........    _                _                _
|  4   Royalties received     ____________     ____________     ____________
end
fields
  0   letters                A 11  P     -   -   +         letters of the properties of this page
  1   kindA                  A 16  -     -   -   +         property A: kind and location
  2   kindB                  A 16  -     -   -   +         property B: kind and location
  3   kindC                  A 16  -     -   -   +         property C: kind and location
  4   locationA              A 16  -     -   -   +         property A: location
  5   locationB              A 16  -     -   -   +         property B: location
  6   locationC              A 16  -     -   -   +         property C: location
  7   line2A                 Y 1   -     -   -   +         property A: personal use more than 14 days or 10%
  8   line2B                 Y 1   -     -   -   +         property B: personal use more than 14 days or 10%
  9   line2C                 Y 1   -     -   -   +         property C: personal use more than 14 days or 10%
  10  passiveA               Y 1   -     -   -   +         property A: passive activity (Form 8582)
  11  passiveB               Y 1   -     -   -   +         property B: passive activity (Form 8582)
  12  passiveC               Y 1   -     -   -   +         property C: passive activity (Form 8582)
  13  activeA                Y 1   -     -   -   +         property A: active participation in the rental real estate
  14  activeB                Y 1   -     -   -   +         property B: active participation in the rental real estate
  15  activeC                Y 1   -     -   -   +         property C: active participation in the rental real estate
  16  line3A                 $ 12  -     3A  41  +         property A: rents received
  17  line3B                 $ 12  -     3B  41  +         property B: rents received
  18  line3C                 $ 12  -     3C  41  +         property C: rents received
  19  priorUnallowedA        $ 12  -     -   -   +         property A: prior-year unallowed loss (Form 8582)
  20  priorUnallowedB        $ 12  -     -   -   +         property B: prior-year unallowed loss (Form 8582)
  21  priorUnallowedC        $ 12  -     -   -   +         property C: prior-year unallowed loss (Form 8582)
  22  realEstateA            Y 1   -     -   -   +         property A: rental real estate (not royalty property)
  23  realEstateB            Y 1   -     -   -   +         property B: rental real estate (not royalty property)
  24  realEstateC            Y 1   -     -   -   +         property C: rental real estate (not royalty property)
  25  line4A                 $ 12  -     4A  41  +         property A: royalties received
  26  line4B                 $ 12  -     4B  41  +         property B: royalties received
  27  line4C                 $ 12  -     4C  41  +         property C: royalties received

page 2
screen 3
|SCHEDULE E  (Form 1040)   Rental page 2   Expenses
|                                A                B                C
|  5   Advertising .......    ____________     ____________     ____________
|  6   Auto and travel ...    ____________     ____________     ____________
|  7   Cleaning, maint. ..    ____________     ____________     ____________
|  8   Commissions .......    ____________     ____________     ____________
|  9   Insurance .........    ____________     ____________     ____________
|  10  Legal, professional    ____________     ____________     ____________
|  11  Mortgage interest .    ____________     ____________     ____________
|  12  Other interest ....    ____________     ____________     ____________
|  13  Repairs ...........    ____________     ____________     ____________
|  14  Supplies ..........    ____________     ____________     ____________
|  15  Taxes .............    ____________     ____________     ____________
|  16  Utilities .........    ____________     ____________     ____________
|  17  Wages and salaries     ____________     ____________     ____________
end
fields
  28  line5A                 $ 12  -     5A  41  +         property A: advertising
  29  line5B                 $ 12  -     5B  41  +         property B: advertising
  30  line5C                 $ 12  -     5C  41  +         property C: advertising
  31  line6A                 $ 12  -     6A  41  +         property A: auto and travel
  32  line6B                 $ 12  -     6B  41  +         property B: auto and travel
  33  line6C                 $ 12  -     6C  41  +         property C: auto and travel
  34  line7A                 $ 12  -     7A  41  +         property A: cleaning and maintenance
  35  line7B                 $ 12  -     7B  41  +         property B: cleaning and maintenance
  36  line7C                 $ 12  -     7C  41  +         property C: cleaning and maintenance
  37  line8A                 $ 12  -     8A  41  +         property A: commissions
  38  line8B                 $ 12  -     8B  41  +         property B: commissions
  39  line8C                 $ 12  -     8C  41  +         property C: commissions
  40  line9A                 $ 12  -     9A  41  +         property A: insurance
  41  line9B                 $ 12  -     9B  41  +         property B: insurance
  42  line9C                 $ 12  -     9C  41  +         property C: insurance
  43  line10A                $ 12  -     10A 41  +         property A: legal and other professional fees
  44  line10B                $ 12  -     10B 41  +         property B: legal and other professional fees
  45  line10C                $ 12  -     10C 41  +         property C: legal and other professional fees
  46  line11A                $ 12  -     11A 41  +         property A: mortgage interest paid to financial institutions
  47  line11B                $ 12  -     11B 41  +         property B: mortgage interest paid to financial institutions
  48  line11C                $ 12  -     11C 41  +         property C: mortgage interest paid to financial institutions
  49  line12A                $ 12  -     12A 41  +         property A: other interest
  50  line12B                $ 12  -     12B 41  +         property B: other interest
  51  line12C                $ 12  -     12C 41  +         property C: other interest
  52  line13A                $ 12  -     13A 41  +         property A: repairs
  53  line13B                $ 12  -     13B 41  +         property B: repairs
  54  line13C                $ 12  -     13C 41  +         property C: repairs
  55  line14A                $ 12  -     14A 41  +         property A: supplies
  56  line14B                $ 12  -     14B 41  +         property B: supplies
  57  line14C                $ 12  -     14C 41  +         property C: supplies
  58  line15A                $ 12  -     15A 41  +         property A: taxes
  59  line15B                $ 12  -     15B 41  +         property B: taxes
  60  line15C                $ 12  -     15C 41  +         property C: taxes
  61  line16A                $ 12  -     16A 41  +         property A: utilities
  62  line16B                $ 12  -     16B 41  +         property B: utilities
  63  line16C                $ 12  -     16C 41  +         property C: utilities
  64  line17A                $ 12  -     17A 41  +         property A: wages and salaries
  65  line17B                $ 12  -     17B 41  +         property B: wages and salaries
  66  line17C                $ 12  -     17C 41  +         property C: wages and salaries

page 3
screen 3
|SCHEDULE E  (Form 1040)   Rental page 3
|                                A                B                C
|      Days rented at fair value ..    ___              ___              ___
|      Days of personal use .......    ___              ___              ___
|      All investment at risk? ......    _                _                _
|  18  Other (list)      ________________    ________________    ________________
|                             ____________     ____________     ____________
|  19  Add lines 5-18 .... C  ____________  C  ____________  C  ____________
|  20  Depreciation ...... C  ____________  C  ____________  C  ____________
|      Depletion .........    ____________     ____________     ____________
|  21  Total expenses .... C  ____________  C  ____________  C  ____________
|  22  Income or (loss) .. C  ____________  C  ____________  C  ____________
|  23  Deductible loss ... C  ____________  C  ____________  C  ____________
|                             _____________
|      Income (to line 24) C  ____________  C  ____________  C  ____________
|      Loss (to line 25) . C  ____________  C  ____________  C  ____________
|      Net result ........ C  ____________  C  ____________  C  ____________
|      Total of line 19 on this page ......................... C  ____________
|      Total depreciation and depletion on this page ......... C  ____________
end
fields
  67  daysRentedA            I 3   -     -   -   +         property A: days rented at fair rental value
  68  daysRentedB            I 3   -     -   -   +         property B: days rented at fair rental value
  69  daysRentedC            I 3   -     -   -   +         property C: days rented at fair rental value
  70  personalDaysA          I 3   -     -   -   +         property A: days of personal use
  71  personalDaysB          I 3   -     -   -   +         property B: days of personal use
  72  personalDaysC          I 3   -     -   -   +         property C: days of personal use
  73  atRiskA                Y 1   -     -   -   +         property A: all investment at risk
  74  atRiskB                Y 1   -     -   -   +         property B: all investment at risk
  75  atRiskC                Y 1   -     -   -   +         property C: all investment at risk
  76  copyExpenses           $ 12  PC@20,66 -   -   +         total of line 19 of the page
  77  copyDepreciation       $ 12  PC@21,66 -   -   +         total depreciation and depletion of the page
  78  line18DescA            A 16  -     -   -   +         property A: other expenses, description
  79  line18DescB            A 16  -     -   -   +         property B: other expenses, description
  80  line18DescC            A 16  -     -   -   +         property C: other expenses, description
  81  line23Note             A 13  P@16,30 -   -   +         note on line 23: "See Form 8582"
  82  line18A                $ 12  -     18A 41  +         property A: other expenses
  83  line19A                $ 12  PC@10,30 -   -   +         property A: total of lines 5 through 18
  84  depletionA             $ 12  @12,30 -   -   +         property A: depletion
  85  line21A                $ 12  PC@13,30 -   -   +         property A: total expenses (19 + 20)
  86  line22A                $ 12  PC@14,30 -   -   +         property A: income or loss
  87  line23A                $ 12  C@15,30 -   -   +         property A: deductible rental loss after the passive limits
  88  line20A                $ 12  C@11,30 20A 24  +         property A: depreciation (Form 4562)
  89  incomeA                $ 12  PC@17,30 -   -   +         property A: income for line 24
  90  lossA                  $ 12  PC@18,30 -   -   +         property A: loss for line 25
  91  netA                   $ 12  PC@19,30 -   -   +         property A: net result
  92  line18B                $ 12  -     18B 41  +         property B: other expenses
  93  line19B                $ 12  PC@10,47 -   -   +         property B: total of lines 5 through 18
  94  depletionB             $ 12  @12,47 -   -   +         property B: depletion
  95  line21B                $ 12  PC@13,47 -   -   +         property B: total expenses (19 + 20)
  96  line22B                $ 12  PC@14,47 -   -   +         property B: income or loss
  97  line23B                $ 12  C@15,47 -   -   +         property B: deductible rental loss after the passive limits
  98  line20B                $ 12  C@11,47 20B 24  +         property B: depreciation (Form 4562)
  99  incomeB                $ 12  PC@17,47 -   -   +         property B: income for line 24
  100 lossB                  $ 12  PC@18,47 -   -   +         property B: loss for line 25
  101 netB                   $ 12  PC@19,47 -   -   +         property B: net result
  102 line18C                $ 12  -     18C 41  +         property C: other expenses
  103 line19C                $ 12  PC    -   -   +         property C: total of lines 5 through 18
  104 depletionC             $ 12  @12,64 -   -   +         property C: depletion
  105 line21C                $ 12  PC@13,64 -   -   +         property C: total expenses (19 + 20)
  106 line22C                $ 12  PC@14,64 -   -   +         property C: income or loss
  107 line23C                $ 12  C@15,64 -   -   +         property C: deductible rental loss after the passive limits
  108 line20C                $ 12  C     20C 24  +         property C: depreciation (Form 4562)
  109 incomeC                $ 12  PC    -   -   +         property C: income for line 24
  110 lossC                  $ 12  PC    -   -   +         property C: loss for line 25
  111 netC                   $ 12  PC    -   -   +         property C: net result

page 4
screen 3
|SCHEDULE E  (Form 1040)   Rental page 4   Totals
|  24  Income. Add the positive amounts of line 22 ........... C  ____________
|  25  Losses: royalty losses and the losses of line 23 ...... C  ____________
|  26  Total rental and royalty income or (loss) of this page  C  ____________
|      Total rents received on this page ..................... C  ____________
|      Total royalties received on this page ................. C  ____________
end
fields
  112 line24                 $ 12  PC    -   -   +         income of the properties
  113 line25                 $ 12  PC    -   -   +         losses of the properties
  114 line26                 $ 12  PC    -   -   +         net result of the page for Form 1040 line 18
  115 totalRents             $ 12  PC    -   -   +         total of line 3
  116 totalRoyalties         $ 12  PC    -   -   +         total of line 4
