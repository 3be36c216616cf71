# Schedule C
form 5
print SCHC
title Schedule C
plain N
limit 5
block 458
fields 72






page 1
screen 3
|SCHEDULE C  (Form 1040)     Profit or Loss From Business                  1991
|      Whose business: 1 yourself, 2 your spouse ........................    _
|  A   Principal business or profession   _________________________
|  B   Principal business code (page 2)   ____
|  C   Business name .................    _________________________
|  D   Employer ID number ............    ___________
|  E   Business address ..............    ___________________________
|      SE code: 1 you, 2 spouse (3 you, 4 spouse: no SE tax) ............    _
|      City, town, state and ZIP code ....    _______________________
|  F   Accounting method: 1 cash, 2 accrual, 3 other ....................    _
|  G   Inventory: 1 cost, 2 lower of cost or market, 3 other ............    _
|  H   Change in quantities, costs or valuations? .......................    _
|  I   Did you deduct expenses for an office in your home? ..............    _
|  J   Did you "materially participate" in this business? ...............    _
|  K   Was this business in operation at the end of 1991? ...............    _
|  L   How many months was this business in operation? .................    __
|Part I   Income
|  1   Gross receipts or sales ...............    ____________
|  2   Returns and allowances ................    ____________
|  3   Subtract line 2 from line 1 ........................... C  ____________
end
fields
  0   owner                  B 1   -     EE  -   +         taxpayer (1) or spouse (2)
  1   lineA                  A 25  -     -   -   +         principal business or profession, product or service
  2   lineB                  A 4   -     BC  -   +         principal business code
  3   lineC                  A 25  -     -   -   +         business name
  4   lineD                  A 11  -     P4  -   +         employer identification number
  5   lineE                  A 27  -     -   -   +         business address (street)
  6   seCode                 B 1   -     E   -   +         owner code 1-4 (3, 4: profit not subject to self-employment tax); blank = from the owner
  7   lineECity              A 23  -     -   -   +         city, state and ZIP code of the business
  8   lineF                  B 1   -     D   -   +         accounting method
  9   lineG                  B 1   -     D   -   +         method used to value closing inventory
  10  lineH                  Y 1   -     -   -   +         change in inventory method
  11  lineI                  Y 1   -     -   -   +         office in the home
  12  lineJ                  Y 1   -     -   -   +         material participation
  13  line1                  $ 12  @20,50 1   41  +         gross receipts or sales
  14  lineK                  Y 1   -     -   -   +         in operation at the end of 1991
  15  line2                  $ 12  @21,50 2   41  +         returns and allowances
  16  line3                  $ 12  PC@22,66 -   -   +         net receipts
  17  lineL                  I 2   -     mm  -   +         months in operation during 1991

page 2
screen 3
|SCHEDULE C  (Form 1040)  Page 2
|  4   Cost of goods sold (from line 40) ..................... C  ____________
|  5   Subtract line 4 from line 3. Gross profit ............. C  ____________
|  6   Other income ..........................................    ____________
|  7   Add lines 5 and 6. Gross income ....................... C  ____________
|Part II  Expenses
|  8   Advertising .....    ____________  20a Rent: equipment     ____________
|  9   Bad debts .......    ____________  20b Other property      ____________
|  10  Car and truck ...    ____________  21  Repairs ........    ____________
|  11  Commissions, fees    ____________  22  Supplies .......    ____________
|  12  Depletion .......    ____________  23  Taxes, licenses     ____________
|  13  Depreciation .... C  ____________  24a Travel .........    ____________
|  14  Employee benefits    ____________  24b Meals/entertain.    ____________
|  15  Insurance .......    ____________  24c 20% of line 24b  C  ____________
|  16a Interest: mortg.     ____________  24d Line 24b - 24c   C  ____________
|  16b Other interest ..    ____________  25  Utilities ......    ____________
|  17  Legal, profess.      ____________  26  Wages ..........    ____________
|  18  Office expense ..    ____________  27  Other (line 46)  C  ____________
|  19  Pension plans ...    ____________  28  Total expenses   C  ____________
end
fields
  18  line4                  $ 12  C     -   -   +         cost of goods sold (line 40)
  19  line5                  $ 12  PC    -   -   +         gross profit
  20  line6                  $ 12  -     6   41  +         other income
  21  line7                  $ 12  PC    -   -   +         gross income
  22  line8                  $ 12  -     8   41  +         advertising
  23  line9                  $ 12  @10,28 9   41  +         bad debts from sales or services
  24  line10                 $ 12  @11,28 10  41  +         car and truck expenses
  25  line11                 $ 12  @12,28 11  41  +         commissions and fees
  26  line12                 $ 12  @13,28 12  41  +         depletion
  27  line13                 $ 12  C@14,28 13  24  +         depreciation and section 179 (Form 4562 copies attached here)
  28  line14                 $ 12  @15,28 14  41  +         employee benefit programs
  29  line15                 $ 12  @16,28 15  41  +         insurance (other than health)
  30  line16a                $ 12  @17,28 16a 41  +         mortgage interest paid to banks
  31  line16b                $ 12  @18,28 16b 41  +         other interest
  32  line17                 $ 12  @19,28 17  41  +         legal and professional services
  33  line18                 $ 12  @20,28 18  41  +         office expense
  34  line19                 $ 12  @21,28 19  41  +         pension and profit-sharing plans
  35  line20a                $ 12  -     20a 41  +         rent or lease of vehicles, machinery and equipment
  36  line20b                $ 12  -     20b 41  +         rent or lease of other business property
  37  line21                 $ 12  -     21  41  +         repairs and maintenance
  38  line22                 $ 12  -     22  41  +         supplies
  39  line23                 $ 12  -     23  41  +         taxes and licenses
  40  line24a                $ 12  -     24a 41  +         travel
  41  line24b                $ 12  -     24b 41  +         meals and entertainment
  42  line24c                $ 12  PC    -   -   +         20% of line 24b
  43  line24d                $ 12  PC    -   -   +         deductible meals and entertainment
  44  line25                 $ 12  -     25  41  +         utilities
  45  line26                 $ 12  -     26  41  +         wages less jobs credit
  46  line27                 $ 12  PC    -   -   +         other expenses (line 46)
  47  line28                 $ 12  PC    -   -   +         total expenses

page 3
screen 3
|SCHEDULE C  (Form 1040)  Page 3
|  29  Tentative profit (loss). Subtract line 28 from line 7 . C  ____________
|  30  Expenses for business use of your home (Form 8829) .... C  ____________
|  31  Net profit or (loss). Subtract line 30 from line 29 ... C  ____________
|  32  Investment at risk: a all, b some is not at risk .................    _
|Part V   Other Expenses (list type and amount)
|  41     ____________________                    ____________
|         ____________________                    ____________
|         ____________________                    ____________
|         ____________________                    ____________
|         ____________________                    ____________
|         ____________________                    ____________
|  46  Total other expenses: line 27 on page 2
end
fields
  48  line29                 $ 12  PC    -   -   +         tentative profit or loss
  49  line30                 $ 12  C     30  61  +         business use of the home (Form 8829)
  50  line31                 $ 12  PC    -   -   +         net profit or loss
  51  line32                 B 1   -     -   -   +         at-risk answer: a all investment at risk, b some not at risk
  52  otherDesc1             A 20  -     -   -   +         other expense 1: description
  53  other1                 $ 12  -     27a 41  +         other expense 1
  54  otherDesc2             A 20  -     -   -   +         other expense 2: description
  55  other2                 $ 12  -     -   -   +         other expense 2
  56  otherDesc3             A 20  -     -   -   +         other expense 3: description
  57  other3                 $ 12  -     -   -   +         other expense 3
  58  otherDesc4             A 20  -     -   -   +         other expense 4: description
  59  other4                 $ 12  -     -   -   +         other expense 4
  60  otherDesc5             A 20  -     -   -   +         other expense 5: description
  61  other5                 $ 12  -     -   -   +         other expense 5
  62  otherDesc6             A 20  -     -   -   +         other expense 6: description
  63  other6                 $ 12  -     -   -   +         other expense 6

page 4
screen 3
|SCHEDULE C  (Form 1040)  Page 4
|Part III  Cost of Goods Sold
|  33  Inventory at beginning of year ........................    ____________
|  34  Purchases less cost of items withdrawn for personal use    ____________
|  35  Cost of labor. Do not include salary paid to yourself .    ____________
|  36  Materials and supplies ................................    ____________
|  37  Other costs ...........................................    ____________
|  38  Add lines 33 through 37 ............................... C  ____________
|  39  Less: Inventory at end of year ........................    ____________
|  40  Cost of goods sold. Subtract line 39 from line 38 ..... C  ____________
end
fields
  64  line33                 $ 12  -     33  41  +         inventory at the beginning of the year
  65  line34                 $ 12  -     34  41  +         purchases
  66  line35                 $ 12  -     35  41  +         cost of labor
  67  line36                 $ 12  -     36  41  +         materials and supplies
  68  line37                 $ 12  -     37  41  +         other costs
  69  line38                 $ 12  PC    -   -   +         total costs
  70  line39                 $ 12  -     39  41  +         inventory at the end of the year
  71  line40                 $ 12  PC    -   -   +         cost of goods sold
