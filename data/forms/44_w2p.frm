# Form W-2P Statement for Recipients of Pensions
form 44
print W2P
title Form W-2P
plain N
limit 5
block 138
fields 13

page 1
screen 3
| FORM W-2P   Statement for Recipients of Annuities, Pensions, Retired Pay or IRA|
|                                                                                |
|      Whose W-2P is this?  1 = taxpayer, 2 = spouse ...    _                    |
|      Payer's name       ______________________________                         |
|      Payer's address    ______________________________                         |
|      City/state/ZIP     ______________________________                         |
|      Payer's federal identification number                ___________          |
|      Disability income? (Y/N, for Schedule R) ........    _                    |
|                                                                                |
| 12 Name of state                    __  10 State tax withheld .    ___________ |
|    1 Gross annuity, pension, retired pay or IRA payment .....    ____________  |
|    2 Taxable amount .........................................    ____________  |
|    4 Federal income tax withheld ............................    ____________  |
|                                                                                |
|   11 State / payer's state number                         ______               |
|    7 Distribution code                                    __                   |
end
fields
  0   owner        B 1   -     EE   -   0         owner: 1 taxpayer, 2 spouse
  1   payer        A 30  -     -    -   1         payer's name (copy description)
  2   payerAddress A 30  -     -    -   32        payer's street address
  3   payerCity    A 30  -     -    -   63        payer's city, state and ZIP code
  4   payerId      A 11  -     P4   -   94        payer's federal identification number
  5   disability   Y 1   -     -    -   106       disability income (Schedule R line 11)
  6   box12State   A 2   -     UP   -   107       name of state
  7   box10StateTax $ 11  -     -    -   110       state income tax withheld
  8   box1Gross    $ 12  -     -    -   114       gross annuity, pension, retired pay or IRA payment
  9   box2Taxable  $ 12  E     -    -   118       taxable amount
  10  box4FederalTax $ 12  -     -    -   122       federal income tax withheld
  11  box11StateNumber A 6   -     -    -   126       payer's state number
  12  box7Code     A 2   -     UP   -   133       distribution code
