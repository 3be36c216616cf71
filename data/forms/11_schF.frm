# Schedule F
form 11
print SCHF
title Schedule F
plain N
limit 1
block 452
fields 86





page 1
screen 3
|SCHEDULE F  (Form 1040)     Profit or Loss From Farming                   1991
|      Whose farm: 1 yourself, 2 your spouse ............................    _
|  A   Principal product ...........    ____________________
|  B   Agricultural activity code ..    ___
|  C   Accounting method: 1 cash, 2 accrual .............................    _
|  D   Employer ID number ..........    __________
|  E   Did you materially participate in the farm in 1991? ..............    _
|      Farm name ...................    ________________
|      Farm address ................    ________________
|Part I  Farm Income - Cash Method
|  1   Sales of items bought for resale ......    ____________
|  2   Cost or other basis of those items ....    ____________
|  3   Subtract line 2 from line 1 ........................... C  ____________
|  4   Sales of livestock, produce, grains you raised ........    ____________
end
fields
  0   owner                  B 1   -     EE  -   +         taxpayer (1) or spouse (2)
  1   lineA                  A 20  -     -   -   +         principal product
  2   lineB                  A 3   -     -   -   +         agricultural activity code
  3   lineC                  B 1   -     C   -   +         accounting method: 1 cash, 2 accrual
  4   lineD                  A 10  -     -   -   +         employer identification number
  5   lineE                  Y 1   -     -   -   +         material participation
  6   farmName               A 16  -     -   -   +         name of the farm
  7   farmAddress            A 16  -     -   -   +         address of the farm
  8   line1                  $ 12  -     1   41  +         sales of livestock and other items bought for resale
  9   line2                  $ 12  -     2   41  +         cost or other basis of livestock bought for resale
  10  line3                  $ 12  PC    -   -   +         gain on livestock bought for resale
  11  line4                  $ 12  -     4   41  +         sales of livestock, produce and grains raised

page 2
screen 3
|SCHEDULE F  (Form 1040)  Page 2   Farm Income (continued)
|  5a  Total cooperative distributions .......    ____________
|  5b  Taxable amount ........................................ C  ____________
|  6a  Agricultural program payments .........    ____________
|  6b  Taxable amount ........................................ C  ____________
|  7a  CCC loans reported under election .....................    ____________
|  7b  CCC loans forfeited or repaid .........    ____________
|  7c  Taxable amount ........................................ C  ____________
|  8a  Crop insurance received in 1991 .......    ____________
|  8b  Taxable amount ........................................ C  ____________
|  8c  Election to defer to 1992 attached (X) ...........................    _
|  8d  Amount deferred from 1990 .............................    ____________
|  9   Machine work (custom hire) income .....................    ____________
|  10  Other income, including fuel tax credit or refund .....    ____________
|  11  Gross income .......................................... C  ____________
end
fields
  12  line5a                 $ 12  -     5a  41  +         total cooperative distributions (Form 1099-PATR)
  13  line5b                 $ 12  C     -   -   +         taxable cooperative distributions (at most line 5a)
  14  line6a                 $ 12  -     6a  41  +         agricultural program payments
  15  line6b                 $ 12  C     -   -   +         taxable agricultural program payments (at most line 6a)
  16  line7a                 $ 12  -     7a  41  +         Commodity Credit Corporation loans reported under election
  17  line7b                 $ 12  -     7b  41  +         CCC loans forfeited or repaid with certificates
  18  line7c                 $ 12  C     -   -   +         taxable CCC loans (at most line 7b)
  19  line8a                 $ 12  -     8a  41  +         crop insurance proceeds and disaster payments received in 1991
  20  line8b                 $ 12  C     -   -   +         taxable crop insurance proceeds (at most line 8a)
  21  line8c                 B 1   -     X   -   +         election to defer crop insurance proceeds to 1992
  22  line8d                 $ 12  -     8d  41  +         crop insurance proceeds deferred from 1990
  23  line9                  $ 12  -     9   41  +         machine work (custom hire) income
  24  line10                 $ 12  -     10  41  +         other income
  25  line11                 $ 12  PC    -   -   +         gross income (line 52 with the accrual method)

page 3
screen 3
|SCHEDULE F  (Form 1040)  Page 3
|Part II  Farm Expenses
|  12  Car and truck ...    ____________  24  Labor hired ....    ____________
|  13  Depreciation .... C  ____________  25  Pension plans ..    ____________
|  14  Chemicals .......    ____________  26a Rent: equipment     ____________
|  15  Conservation ....    ____________  26b Rent: land etc.     ____________
|  16  Custom hire .....    ____________  27  Repairs ........    ____________
|  17  Employee benefits    ____________  28  Seeds and plants    ____________
|  18  Feed purchased ..    ____________  29  Storage ........    ____________
|  19  Fertilizers, lime    ____________  30  Supplies .......    ____________
|  20  Freight, trucking    ____________  31  Taxes ..........    ____________
|  21  Gasoline, fuel ..    ____________  32  Utilities ......    ____________
|  22  Insurance .......    ____________  33  Veterinary .....    ____________
|  23a Interest: mortg.     ____________  34  Breeding fees ..    ____________
|  23b Other interest ..    ____________
end
fields
  26  line12                 $ 12  -     12  41  +         car and truck expenses
  27  line13                 $ 12  C@6,28 13  24  +         depreciation and section 179 (Form 4562 copies attached here)
  28  line14                 $ 12  @7,28 14  41  +         chemicals
  29  line15                 $ 12  @8,28 15  41  +         conservation expenses
  30  line16                 $ 12  @9,28 16  41  +         custom hire (machine work)
  31  line17                 $ 12  @10,28 17  41  +         employee benefit programs
  32  line18                 $ 12  @11,28 18  41  +         feed purchased
  33  line19                 $ 12  @12,28 19  41  +         fertilizers and lime
  34  line20                 $ 12  @13,28 20  41  +         freight and trucking
  35  line21                 $ 12  @14,28 21  41  +         gasoline, fuel and oil
  36  line22                 $ 12  @15,28 22  41  +         insurance (other than health)
  37  line23a                $ 12  @16,28 23a 41  +         mortgage interest paid to banks
  38  line23b                $ 12  @17,28 23b 41  +         other interest
  39  line24                 $ 12  -     24  41  +         labor hired
  40  line25                 $ 12  -     25  41  +         pension and profit-sharing plans
  41  line26a                $ 12  -     26a 41  +         rent or lease of vehicles, machinery and equipment
  42  line26b                $ 12  -     26b 41  +         rent or lease of land, animals and other property
  43  line27                 $ 12  -     27  41  +         repairs and maintenance
  44  line28                 $ 12  -     28  41  +         seeds and plants purchased
  45  line29                 $ 12  -     29  41  +         storage and warehousing
  46  line30                 $ 12  -     30  41  +         supplies purchased
  47  line31                 $ 12  -     31  41  +         taxes
  48  line32                 $ 12  -     32  41  +         utilities
  49  line33                 $ 12  -     33  41  +         veterinary fees and medicine
  50  line34                 $ 12  -     34  41  +         breeding fees

page 4
screen 3
|SCHEDULE F  (Form 1040)  Page 4
|  35  Other expenses (specify)
|      a    _______________                       ____________
|      b    _______________                       ____________
|      c    _______________                       ____________
|      d    _______________                       ____________
|      e    _______________                       ____________
|      Total other expenses .................................. C  ____________
|  36  Total expenses. Add lines 12 through 35 ............... C  ____________
|  37  Net farm profit or (loss): line 11 less line 36 ....... C  ____________
|      Deductible loss (if line 37 is a loss) ................ C  ____________
|  38  Investment at risk: a all, b some is not at risk .................    _
|      Farm city, state and ZIP code    ________________
end
fields
  51  line35aDesc            A 15  -     -   -   +         other expense a: description
  52  line35a                $ 12  -     35  41  +         other expense a
  53  line35bDesc            A 15  -     -   -   +         other expense b: description
  54  line35b                $ 12  -     -   -   +         other expense b
  55  line35cDesc            A 15  -     -   -   +         other expense c: description
  56  line35c                $ 12  -     -   -   +         other expense c
  57  line35dDesc            A 15  -     -   -   +         other expense d: description
  58  line35d                $ 12  -     -   -   +         other expense d
  59  line35eDesc            A 15  -     -   -   +         other expense e: description
  60  line35e                $ 12  -     -   -   +         other expense e
  61  line35Total            $ 12  PC    -   -   +         total other expenses
  62  line36                 $ 12  PC    -   -   +         total expenses
  63  line37                 $ 12  C     -   -   +         net farm profit or loss
  64  lossLine               $ 12  C     -   -   +         deductible loss: line 37 when a loss
  65  line38                 B 1   -     -   -   +         at-risk answer: a all investment at risk, b some not at risk
  66  farmCity               A 16  -     -   -   +         city, state and ZIP code of the farm

page 5
screen 3
|SCHEDULE F  (Form 1040)  Page 5   Part III  Farm Income - Accrual Method
|  39  Sales of livestock, produce, grains, other products ...    ____________
|  40a Total cooperative distributions .......    ____________
|  40b Taxable amount ........................................ C  ____________
|  41a Agricultural program payments .........    ____________
|  41b Taxable amount ........................................ C  ____________
|  42a CCC loans reported under election .....................    ____________
|  42b CCC loans forfeited or repaid .........    ____________
|  42c Taxable amount ........................................ C  ____________
|  43  Crop insurance proceeds ...............................    ____________
|  44  Machine work (custom hire) income .....................    ____________
|  45  Other income ..........................................    ____________
|  46  Add lines 39 through 45 ............................... C  ____________
|  47  Inventory at beginning of year ........    ____________
|  48  Cost of livestock etc. purchased ......    ____________
|  49  Add lines 47 and 48 ................... C  ____________
|  50  Inventory at end of year ..............    ____________
|  51  Cost of items sold. Subtract line 50 from line 49 ..... C  ____________
|  52  Gross income. Subtract line 51 from line 46 ........... C  ____________
|      Amount for Form 1040 line 19 .......................... C  ____________
end
fields
  67  line39                 $ 12  -     39  41  +         sales of livestock, produce, grains and other products
  68  line40a                $ 12  -     40a 41  +         total cooperative distributions
  69  line40b                $ 12  C     -   -   +         taxable cooperative distributions
  70  line41a                $ 12  -     41a 41  +         agricultural program payments
  71  line41b                $ 12  C     -   -   +         taxable agricultural program payments
  72  line42a                $ 12  -     42a 41  +         CCC loans reported under election
  73  line42b                $ 12  -     42b 41  +         CCC loans forfeited or repaid
  74  line42c                $ 12  C     -   -   +         taxable CCC loans
  75  line43                 $ 12  -     43  41  +         crop insurance proceeds
  76  line44                 $ 12  -     44  41  +         machine work income
  77  line45                 $ 12  -     45  41  +         other income
  78  line46                 $ 12  PC    -   -   +         total accrual income
  79  line47                 $ 12  -     47  41  +         inventory at the beginning of the year
  80  line48                 $ 12  -     48  41  +         cost of items purchased during the year
  81  line49                 $ 12  PC    -   -   +         inventory and purchases
  82  line50                 $ 12  -     50  41  +         inventory at the end of the year
  83  line51                 $ 12  PC    -   -   +         cost of livestock, produce and grains sold
  84  line52                 $ 12  PC    -   -   +         gross income (accrual method)
  85  line1040               $ 12  PC    -   -   +         the amount for Form 1040 line 19
