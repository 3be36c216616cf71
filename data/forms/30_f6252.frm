# Form 6252 Installment Sale Income
form 30
print 6252
title Form 6252
plain N
limit 5
block 250
fields 48

page 1
screen 3
| FORM 6252           Installment Sale Income           1991   General           |
| Form 4797 property .....    __        Business property (Y/N) ..........    _  |
| Related party (Y/N) ....    _                                                  |
| A Description   ______________________________                                 |
| B Date acquired ........    ________       C Date sold .........    ________   |
| E Marketable (Y/N) .....    _         Year of sale (Y/N) ...............    _  |
| Part I   Gross profit and contract price (year of sale only)                   |
|    1 Selling price including mortgages and other debts ...... C  ____________  |
|    2 Mortgages and other debts the buyer assumed ............ C  ____________  |
|    3 Subtract line 2 from line 1 ............................ C  ____________  |
|    4 Cost or other basis of the property sold ............... C  ____________  |
|    5 Depreciation allowed or allowable ...................... C  ____________  |
|    6 Adjusted basis (line 4 minus line 5) ................... C  ____________  |
|    7 Commissions and other expenses of sale ................. C  ____________  |
end
fields
  0   propertyLetter A 2   -     UP   -   0         letter of the Form 4797 property this sale belongs to
  1   business     Y 1   -     -    -   3         business property: the gain goes to Form 4797
  2   relatedParty Y 1   -     -    -   4         sold to a related party (line D)
  3   description  A 30  -     -    -   5         description of the property (copy description)
  4   dateAcquired A 8   -     MDY  -   36        date acquired
  5   dateSold     A 8   -     MDY  -   45        date sold
  6   marketable   Y 1   -     -    -   54        marketable security sold to a related party (line E)
  7   yearOfSale   Y 1   -     -    -   55        this is the year of sale
  8   line1        $ 12  C     -    -   56        selling price
  9   line2        $ 12  C     -    -   60        mortgages assumed
  10  line3        $ 12  PC    -    -   64        line 1 minus line 2
  11  line4        $ 12  C     -    -   68        cost or other basis
  12  line5        $ 12  C     -    -   72        depreciation allowed
  13  line6        $ 12  PC    -    -   76        adjusted basis
  14  line7        $ 12  C     -    -   80        expenses of sale

page 2
screen 3
| FORM 6252           Installment Sale Income           1991   Part I            |
|    8 Income recapture from Form 4797 ........................    ____________  |
|    9 Add lines 6, 7 and 8 ................................... C  ____________  |
|   10 Subtract line 9 from line 1 ............................ C  ____________  |
|   11 Exclusion on the sale of your home .....................    ____________  |
|   12 Gross profit (line 10 minus line 11) ................... C  ____________  |
|   13 Subtract line 9 from line 2 (not below zero) ........... C  ____________  |
|   14 Contract price (line 3 plus line 13) ................... C  ____________  |
end
fields
  15  line8        $ 12  -     -    -   84        income recapture from Form 4797
  16  line9        $ 12  PC    -    -   88        adjusted basis plus expenses and recapture
  17  line10       $ 12  PC    -    -   92        line 1 minus line 9
  18  line11       $ 12  -     -    -   96        home sale exclusion
  19  line12       $ 12  PC    -    -   100       gross profit
  20  line13       $ 12  PC    -    -   104       line 2 minus line 9
  21  line14       $ 12  PC    -    -   108       contract price

page 3
screen 3
| FORM 6252           Installment Sale Income           1991   Part II           |
| Part II  Installment sale income                                               |
|   15 Gross profit percentage (line 12 divided by line 14) ........ C  _______  |
|   16 For the year of sale: the amount of line 13 ............ C  ____________  |
|   17 Payments received during 1991 ..........................    ____________  |
|   18 Add lines 16 and 17 .................................... C  ____________  |
|   19 Payments received in prior years .......................    ____________  |
|   20 Installment sale income (line 18 times line 15) ........ C  ____________  |
|   21 Part of line 20 that is ordinary income (recapture) ....    ____________  |
|   22 Line 20 minus line 21 (to Schedule D or Form 4797) ..... C  ____________  |
| Part III Related party installment sale                                        |
|   23 Name      _________________________    I.D. number     ___________        |
|      Address   ______________________                                          |
|   24 Resold by the related party (Y/N)    _   Date of resale ...    ________   |
end
fields
  22  line15       % 7   C     -    -   112       gross profit percentage (1/10000)
  23  line16       $ 12  PC    -    -   116       line 13 in the year of sale
  24  line17       $ 12  -     -    -   120       payments received during the year
  25  line18       $ 12  PC    -    -   124       line 16 plus line 17
  26  line19       $ 12  -     -    -   128       payments received in prior years
  27  line20       $ 12  PC    -    -   132       installment sale income
  28  line21       $ 12  -     -    -   136       ordinary income part
  29  line22       $ 12  PEC   -    -   140       gain for Schedule D or Form 4797
  30  relatedName  A 25  -     -    -   144       name of the related party
  31  relatedId    A 11  -     P4   -   170       identifying number of the related party
  32  relatedAddress A 22  -     -    -   182       address of the related party
  33  line24       Y 1   -     -    -   205       property resold by the related party
  34  line24Date   A 8   -     MDY  -   206       date of the second disposition

page 4
screen 3
| FORM 6252           Installment Sale Income           1991   Part III          |
|   25 Exceptions (X):                                                           |
|      a Second disposition more than 2 years after the first               _    |
|      b First disposition was a sale of stock to the issuer                _    |
|      c Second disposition was an involuntary conversion                   _    |
|      d Second disposition occurred after the death of either party        _    |
|      e Tax avoidance was not a principal purpose                          _    |
|   26 Selling price of the property sold by the related party     ____________  |
|   27 Smaller of line 26 or the contract price ...............    ____________  |
|   28 Total payments received by the end of 1991 .............    ____________  |
|   29 Line 27 minus line 28 .................................. C  ____________  |
|   30 Multiply line 29 by the gross profit percentage ........ C  ____________  |
|   31 Part of line 30 that is ordinary income ................    ____________  |
|   32 Line 30 minus line 31 .................................. C  ____________  |
|      Holding period (S short, L long) ..................................    _  |
end
fields
  35  line25a      B 1   -     X    -   215       second disposition more than 2 years after the first
  36  line25b      B 1   -     X    -   216       first disposition was a sale of stock to the issuer
  37  line25c      B 1   -     X    -   217       second disposition was an involuntary conversion
  38  line25d      B 1   -     X    -   218       second disposition occurred after the death of either party
  39  line25e      B 1   -     X    -   219       tax avoidance was not a principal purpose
  40  line26       $ 12  -     -    -   220       selling price of the second disposition
  41  line27       $ 12  -     -    -   224       smaller of line 26 and the contract price
  42  line28       $ 12  -     -    -   228       total payments received
  43  line29       $ 12  PC    -    -   232       line 27 minus line 28
  44  line30       $ 12  PC    -    -   236       line 29 times line 15
  45  line31       $ 12  -     -    -   240       ordinary income part of line 30 (recapture, entered)
  46  line32       $ 12  PC    -    -   244       line 30 minus line 31
  47  holding      B 1   P     -    -   248       'S' short-term or 'L' long-term, from the dates
