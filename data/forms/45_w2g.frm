# Form W-2G Certain Gambling Winnings
form 45
print W2G
title Form W-2G
plain N
limit 3
block 254
fields 19

page 1
screen 3
| FORM W-2G           Certain Gambling Winnings                 1991             |
|      Whose W-2G is this?  1 = taxpayer, 2 = spouse ...    _                    |
|      Payer's name       ______________________________                         |
|      Payer's address    ______________________________                         |
|      City/state/ZIP     ______________________________                         |
|      Federal identification number                        ___________          |
|    1 Gross winnings .........................................    ____________  |
|    2 Federal income tax withheld ............................    ____________  |
|    3 Type of wager                    _________________________                |
|    4 Date won                                             ________             |
|    5 Transaction                                          __________           |
|    6 Race                                                 __________           |
|    7 Winnings from identical wagers .........................    ____________  |
|    8 Cashier                                              ______               |
|    9 Winner's taxpayer identification number              ___________          |
|   10 Window                                               ______               |
|   11 First and second I.D.            ______________________________           |
| 13 State                            __  Payer's state I.D.        ____________ |
|   14 State income tax withheld ..............................    ____________  |
end
fields
  0   owner        B 1   -     EE   -   0         owner: 1 taxpayer, 2 spouse
  1   payer        A 30  -     -    -   1         payer's name (copy description)
  2   payerAddress A 30  -     -    -   32        payer's street address
  3   payerCity    A 30  -     -    -   63        payer's city, state and ZIP code
  4   payerId      A 11  -     P4   -   94        payer's federal identification number
  5   box1Gross    $ 12  E     -    -   106       gross winnings
  6   box2FederalTax $ 12  -     -    -   110       federal income tax withheld
  7   box3Wager    A 25  -     -    -   114       type of wager
  8   box4Date     A 8   -     DT1  -   140       date won
  9   box5Transaction A 10  -     -    -   149       transaction
  10  box6Race     A 10  -     -    -   160       race
  11  box7Identical $ 12  -     -    -   171       winnings from identical wagers
  12  box8Cashier  A 6   -     -    -   175       cashier
  13  box9WinnerId A 11  -     P4   -   182       winner's taxpayer identification number
  14  box10Window  A 6   -     -    -   194       window
  15  box11Ids     A 30  -     -    -   201       first and second identification
  16  box13State   A 2   -     UP   -   232       state
  17  box13StateId A 12  -     -    -   235       payer's state identification number
  18  box14StateTax $ 12  -     -    -   248       state income tax withheld
