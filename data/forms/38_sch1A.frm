# 1040A Schedule 1 Interest and Dividend Income
form 38
print 40A1
title 1040A Sch 1
plain N
limit 1
block 870
fields 41

page 1
screen 3
| SCHEDULE 1 (Form 1040A)    Interest and Dividend Income      1991   Part I     |
| Part I   Interest Income                                                       |
|   1   List name of payer                                                       |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|      Add the amounts above .................................. C  ____________  |
|      Less: Nominee distribution .........    ____________                      |
|            Tax-exempt interest ..........    ____________                      |
|    2 Subtract the adjustments from the total ................ C  ____________  |
|    3 Excludable savings bond interest (Form 8815) ...........    ____________  |
|    4 Subtract line 3 from line 2 (Form 1040A line 8a) ....... C  ____________  |
end
fields
  0   payer1       A 40  -     -    -   0         interest payer 1
  1   interest1    $ 12  -     1    41  41        interest from payer 1
  2   payer2       A 40  -     -    -   45        interest payer 2
  3   interest2    $ 12  -     -    -   86        interest from payer 2
  4   payer3       A 40  -     -    -   90        interest payer 3
  5   interest3    $ 12  -     -    -   131       interest from payer 3
  6   payer4       A 40  -     -    -   135       interest payer 4
  7   interest4    $ 12  -     -    -   176       interest from payer 4
  8   payer5       A 40  -     -    -   180       interest payer 5
  9   interest5    $ 12  -     -    -   221       interest from payer 5
  10  payer6       A 40  -     -    -   225       interest payer 6
  11  interest6    $ 12  -     -    -   266       interest from payer 6
  12  interestTotal $ 12  PC    -    -   270       interest total before adjustments (printed as the subtotal)
  13  nominee      $ 12  -     -    -   274       nominee distribution
  14  taxExempt    $ 12  -     -    -   278       tax-exempt interest (Form 1040A line 8b)
  15  line2        $ 12  PC    -    -   282       interest after the adjustments
  16  line3        $ 12  -     -    -   286       excludable interest on series EE bonds
  17  line4        $ 12  PEC   -    -   main:83   taxable interest (Form 1040A line 8a)

page 2
screen 3
| SCHEDULE 1 (Form 1040A)    Interest and Dividend Income      1991   Part II    |
| Part II  Dividend Income                                                       |
|   5   List name of payer                                                       |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|       ________________________________________                   ____________  |
|      Add the amounts above .................................. C  ____________  |
|      Less: Nominee distribution .........    ____________                      |
|    6 Dividend income (Form 1040A line 9) .................... C  ____________  |
end
fields
  18  divPayer1    A 40  -     -    -   290       dividend payer 1
  19  dividend1    $ 12  -     5    41  331       dividends from payer 1
  20  divPayer2    A 40  -     -    -   335       dividend payer 2
  21  dividend2    $ 12  -     -    -   376       dividends from payer 2
  22  divPayer3    A 40  -     -    -   380       dividend payer 3
  23  dividend3    $ 12  -     -    -   421       dividends from payer 3
  24  divPayer4    A 40  -     -    -   425       dividend payer 4
  25  dividend4    $ 12  -     -    -   466       dividends from payer 4
  26  divPayer5    A 40  -     -    -   470       dividend payer 5
  27  dividend5    $ 12  -     -    -   511       dividends from payer 5
  28  divPayer6    A 40  -     -    -   515       dividend payer 6
  29  dividend6    $ 12  -     -    -   556       dividends from payer 6
  30  divPayer7    A 40  -     -    -   560       dividend payer 7
  31  dividend7    $ 12  -     -    -   601       dividends from payer 7
  32  divPayer8    A 40  -     -    -   605       dividend payer 8
  33  dividend8    $ 12  -     -    -   646       dividends from payer 8
  34  divPayer9    A 40  -     -    -   650       dividend payer 9
  35  dividend9    $ 12  -     -    -   691       dividends from payer 9
  36  divPayer10   A 40  -     -    -   695       dividend payer 10
  37  dividend10   $ 12  -     -    -   736       dividends from payer 10
  38  dividendTotal $ 12  PC    -    -   740       dividend total
  39  divNominee   $ 12  -     -    -   744       nominee distribution of dividends
  40  line6        $ 12  PEC   -    -   main:85   dividend income (Form 1040A line 9)
