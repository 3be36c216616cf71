# Form 2106
form 15
print 2106
title Form 2106
plain N
limit 2
block 344
fields 88




page 1
screen 3
|FORM 2106          Employee Business Expenses                             1991
|      Whose expenses: 1 yourself, 2 your spouse ........................    _
|      Occupation in which expenses were incurred ............    ____________
|Part I  Employee Business Expenses and Reimbursements
|                                                 Column A        Column B
|                                                 not meals       meals, entert.
|  1   Vehicle expense from line 22 or line 29 C  ____________
|  2   Parking, tolls, local transportation ..    ____________
|  3   Travel expense away from home overnight    ____________
|  4   Business expenses not on lines 1 to 3 .    ____________
|  5   Meals and entertainment expenses ......................    ____________
|  6   Total expenses ........................ C  ____________ C  ____________
|  7   Reimbursements not reported on Form W-2    ____________    ____________
|  8   Subtract line 7 from line 6 ........... C  ____________ C  ____________
|  9   Enter 20% of line 8, column B ......................... C  ____________
|  10  Subtract line 9 from line 8 ........................... C  ____________
|      Excess reimbursements (to line 7) ..... C  ____________
|  11  Add line 8 column A and line 10 (Schedule A line 19) .. C  ____________
end
fields
  0   owner                  B 1   -     EE  -   +         taxpayer (1) or spouse (2)
  1   occupation             A 12  -     -   -   +         occupation
  2   line1                  $ 12  PC    -   -   +         vehicle expense (line 22 or 29)
  3   line2                  $ 12  -     2   41  +         parking fees, tolls and local transportation
  4   line3                  $ 12  -     3   41  +         travel away from home (not meals)
  5   line4                  $ 12  -     4   41  +         other business expenses
  6   line5                  $ 12  -     5   41  +         meals and entertainment
  7   line6A                 $ 12  PC    -   -   +         total expenses other than meals
  8   line6B                 $ 12  PC    -   -   +         total meals and entertainment
  9   line7A                 $ 12  -     -   -   +         reimbursements other than meals
  10  line7B                 $ 12  -     -   -   +         reimbursements for meals
  11  line8A                 $ 12  PC    -   -   +         expenses less reimbursements
  12  line8B                 $ 12  PC    -   -   +         meals less reimbursements
  13  line9                  $ 12  PC    -   -   +         20% of the meals
  14  line10                 $ 12  PC    -   -   +         meals after the reduction
  15  excessReimbursed       $ 12  PC    -   -   +         excess reimbursements for Form 1040 line 7
  16  line11                 $ 12  PC    -   -   +         allowable expenses for Schedule A line 19

page 2
screen 3
|FORM 2106  Page 2   Part II  Vehicle Expenses      Vehicle 1       Vehicle 2
|  19  Another vehicle available for personal use? ......................    _
|  20  Employer vehicle: personal use allowed? (Y, N, A n/a) ............    _
|  21a Do you have evidence to support your deduction? ..................    _
|  21b If yes, is the evidence written? .................................    _
|      Method: 1 standard mileage, 2 actual .............    _               _
|  13  Total miles driven in 1991 ................    ________        ________
|  14  Business miles included on line 13 ........    ________        ________
|  15  Percent of business use ................... C  ________     C  ________
|  16  Average daily round trip commuting ............    ____            ____
|  17  Commuting miles included on line 13 .......    ________        ________
|  18  Other personal miles ......................    ________        ________
|  22  Business miles x 27.5 cents ........... C  ____________ C  ____________
|  23  Gasoline, oil, repairs, insurance, etc.    ____________    ____________
|  24a Vehicle rentals .......................    ____________    ____________
|  24b Inclusion amount ......................    ____________    ____________
|  24c Subtract line 24b from line 24a ....... C  ____________ C  ____________
|  25  Value of employer-provided vehicle ....    ____________    ____________
|  26  Add lines 23, 24c and 25 .............. C  ____________ C  ____________
end
fields
  17  line19                 Y 1   -     -   -   +         another vehicle available for personal use
  18  line20                 B 1   -     UP  -   +         employer-provided vehicle: personal use off duty permitted (Y, N, A)
  19  line21a                Y 1   -     -   -   +         evidence to support the deduction
  20  line21b                Y 1   -     -   -   +         evidence written
  21  method1                B 1   -     T   -   +         vehicle 1: 1 standard mileage rate, 2 actual expenses
  22  method2                B 1   -     T   -   +         vehicle 2: 1 standard mileage rate, 2 actual expenses
  23  line13v1               N 8   -     -   -   +         vehicle 1: total miles driven
  24  line13v2               N 8   -     -   -   +         vehicle 2: total miles driven
  25  line14v1               N 8   -     -   -   +         vehicle 1: business miles
  26  line14v2               N 8   -     -   -   +         vehicle 2: business miles
  27  line15v1               % 8   PC    -   -   +         vehicle 1: business-use percentage (1/10000)
  28  line15v2               % 8   PC    -   -   +         vehicle 2: business-use percentage (1/10000)
  29  line16v1               I 4   -     -   -   +         vehicle 1: average daily round trip commuting distance
  30  line16v2               I 4   -     -   -   +         vehicle 2: average daily round trip commuting distance
  31  line17v1               N 8   -     -   -   +         vehicle 1: commuting miles
  32  line17v2               N 8   -     -   -   +         vehicle 2: commuting miles
  33  line18v1               N 8   -     -   -   +         vehicle 1: other personal miles
  34  line18v2               N 8   -     -   -   +         vehicle 2: other personal miles
  35  line22v1               $ 12  PC    -   -   +         vehicle 1: standard mileage amount
  36  line22v2               $ 12  PC    -   -   +         vehicle 2: standard mileage amount
  37  line23v1               $ 12  -     23A 41  +         vehicle 1: gasoline, oil, repairs, insurance
  38  line23v2               $ 12  -     23B 41  +         vehicle 2: gasoline, oil, repairs, insurance
  39  line24av1              $ 12  -     -   -   +         vehicle 1: vehicle rentals
  40  line24av2              $ 12  -     -   -   +         vehicle 2: vehicle rentals
  41  line24bv1              $ 12  -     -   -   +         vehicle 1: inclusion amount
  42  line24bv2              $ 12  -     -   -   +         vehicle 2: inclusion amount
  43  line24cv1              $ 12  PC    -   -   +         vehicle 1: net rentals
  44  line24cv2              $ 12  PC    -   -   +         vehicle 2: net rentals
  45  line25v1               $ 12  -     -   -   +         vehicle 1: value of an employer-provided vehicle
  46  line25v2               $ 12  -     -   -   +         vehicle 2: value of an employer-provided vehicle
  47  line26v1               $ 12  PC    -   -   +         vehicle 1: actual expenses
  48  line26v2               $ 12  PC    -   -   +         vehicle 2: actual expenses

page 3
screen 3
|FORM 2106  Page 3   Vehicle Expenses (continued)   Vehicle 1       Vehicle 2
|  27  Multiply line 26 by line 15 ........... C  ____________ C  ____________
|  28  Depreciation (line 38) ................ C  ____________ C  ____________
|  29  Add lines 27 and 28 ................... C  ____________ C  ____________
|      Vehicle expense (line 22 or line 29) .. C  ____________ C  ____________
|      Mid-quarter convention? (Y/N) ....................    _               _
|      Business miles of both vehicles ........................... C  ________
end
fields
  49  line27v1               $ 12  PC    -   -   +         vehicle 1: business part of the actual expenses
  50  line27v2               $ 12  PC    -   -   +         vehicle 2: business part of the actual expenses
  51  line28v1               $ 12  PC    -   -   +         vehicle 1: depreciation (line 38)
  52  line28v2               $ 12  PC    -   -   +         vehicle 2: depreciation (line 38)
  53  line29v1               $ 12  PC    -   -   +         vehicle 1: actual expense method total
  54  line29v2               $ 12  PC    -   -   +         vehicle 2: actual expense method total
  55  vehicleExpense1        $ 12  PC    -   -   +         vehicle 1: vehicle expense for line 1
  56  vehicleExpense2        $ 12  PC    -   -   +         vehicle 2: vehicle expense for line 1
  57  midQuarter1            Y 1   -     -   -   +         vehicle 1: mid-quarter convention
  58  midQuarter2            Y 1   -     -   -   +         vehicle 2: mid-quarter convention
  59  businessMiles          N 8   PC    -   -   +         business miles of both vehicles

page 4
screen 3
|FORM 2106  Page 4   Section D  Depreciation of Vehicles
|                                                   Vehicle 1       Vehicle 2
|  12  Date placed in service ....................    ________        ________
|      Passenger automobile? (Y/N) ......................    _               _
|  31  Section 179 deduction .................    ____________    ____________
|      Depreciation of earlier years .........    ____________    ____________
|  30  Cost or other basis ...................    ____________    ____________
|      Method ......................................    ______          ______
|      Recovery period ...............................    ____            ____
|  32  Multiply line 30 by line 15 ........... C  ____________ C  ____________
|  33  Depreciation percentage ................... C  ________     C  ________
|  34  Multiply line 32 by line 33 ........... C  ____________ C  ____________
|  35  Add lines 31 and 34 ................... C  ____________ C  ____________
|  36  Limitation from the table ............. C  ____________ C  ____________
|  37  Multiply line 36 by line 15 ........... C  ____________ C  ____________
|  38  Smaller of line 35 or line 37 ......... C  ____________ C  ____________
end
fields
  60  placed1                A 8   -     MDY -   +         vehicle 1: date placed in service
  61  automobile1            Y 1   @6,61 -   -   +         vehicle 1: passenger automobile (luxury limits)
  62  line31v1               $ 12  @7,50 -   -   +         vehicle 1: section 179 deduction
  63  priorDepr1             $ 12  @8,50 -   -   +         vehicle 1: depreciation of earlier years
  64  line30v1               $ 12  @9,50 -   -   +         vehicle 1: cost or other basis
  65  methodText1            A 6   @10,56 -   -   +         vehicle 1: depreciation method
  66  life1                  A 4   @11,58 -   -   +         vehicle 1: recovery period
  67  line32v1               $ 12  PC@12,50 -   -   +         vehicle 1: business basis (line 30 x line 15)
  68  line33v1               % 8   C@13,54 -   -   +         vehicle 1: depreciation rate (1/10000)
  69  line34v1               $ 12  PC@14,50 -   -   +         vehicle 1: line 32 x line 33
  70  line35v1               $ 12  PC@15,50 -   -   +         vehicle 1: add lines 31 and 34
  71  line36v1               $ 12  PC@16,50 -   -   +         vehicle 1: limitation amount from the table
  72  line37v1               $ 12  PC@17,50 -   -   +         vehicle 1: line 36 x line 15
  73  line38v1               $ 12  C@18,50 -   -   +         vehicle 1: depreciation, the smaller of line 35 or 37
  74  placed2                A 8   -     MDY -   +         vehicle 2: date placed in service
  75  automobile2            Y 1   -     -   -   +         vehicle 2: passenger automobile (luxury limits)
  76  line31v2               $ 12  -     -   -   +         vehicle 2: section 179 deduction
  77  priorDepr2             $ 12  -     -   -   +         vehicle 2: depreciation of earlier years
  78  line30v2               $ 12  -     -   -   +         vehicle 2: cost or other basis
  79  methodText2            A 6   -     -   -   +         vehicle 2: depreciation method
  80  life2                  A 4   -     -   -   +         vehicle 2: recovery period
  81  line32v2               $ 12  PC    -   -   +         vehicle 2: business basis (line 30 x line 15)
  82  line33v2               % 8   C     -   -   +         vehicle 2: depreciation rate (1/10000)
  83  line34v2               $ 12  PC    -   -   +         vehicle 2: line 32 x line 33
  84  line35v2               $ 12  PC    -   -   +         vehicle 2: add lines 31 and 34
  85  line36v2               $ 12  PC    -   -   +         vehicle 2: limitation amount from the table
  86  line37v2               $ 12  PC    -   -   +         vehicle 2: line 36 x line 15
  87  line38v2               $ 12  C     -   -   +         vehicle 2: depreciation, the smaller of line 35 or 37
