# Form 4136 Credit for Federal Tax on Fuels
form 21
print 4136
title Form 4136
plain N
limit 1
block 120
fields 38

page 1
screen 3
| FORM 4136           Credit for Federal Tax Paid on Fuels      1991   Part I    |
| Code   Line                                 Number or gallons    Credit        |
|   _    1  Count at $102.00 each                 _____                          |
|   _    2  Count at $198.00 each                 _____                          |
|        3  Credit for the counts (lines 1 and 2) .......... C  ____________     |
|   _    4   Gasoline (14.1 cents)                _________  C  ____________     |
|   _    5   Gasohol (8.7 cents)                  _________  C  ____________     |
|   _    6   Diesel fuel (20.1 cents)             _________  C  ____________     |
|   _    7   Other fuel, rate typed     ______    _________  C  ____________     |
|   _    8a  Alcohol fuel, rate typed   ______    _________                      |
|   _    8b  Alcohol fuel, rate typed   ______    _________  C  ____________     |
|   _    9a  Aviation fuel (17.6 cents)           _________                      |
|   _    9b  Aviation fuel (17.5 cents)           _________  C  ____________     |
|   _    10  Noncommercial aviation (4.44 c)      _________  C  ____________     |
|   _    11  Fuel at 17 cents                     _________  C  ____________     |
|        12  Total credits (lines 4 to 11) ................. C  ____________     |
|        13  Total (Form 1040 line 59) ..................... C  ____________     |
end
fields
  0   mark1        B 1   -     -    -   0         type of use, count line 1
  1   count1       I 5   -     -    -   1         first count (x $102.00)
  2   mark2        B 1   -     -    -   3         type of use, count line 2
  3   count2       I 5   -     -    -   4         second count (x $198.00)
  4   line3        $ 12  PC    -    -   6         count credits: first x $102.00 + second x $198.00
  5   mark4        B 1   -     -    -   10        type of use, line 4
  6   gallons4     N 9   -     -    -   11        gallons, line 4
  7   credit4      $ 12  PC    -    -   15        credit of line 4
  8   mark5        B 1   -     -    -   19        type of use, line 5
  9   gallons5     N 9   -     -    -   20        gallons, line 5
  10  credit5      $ 12  PC    -    -   24        credit of line 5
  11  mark6        B 1   -     -    -   28        type of use, line 6
  12  gallons6     N 9   -     -    -   29        gallons, line 6
  13  credit6      $ 12  PC    -    -   33        credit of line 6
  14  mark7        B 1   -     -    -   37        type of use, line 7
  15  rate7        A 6   -     -    -   38        rate per gallon, line 7 (decimal dollars)
  16  gallons7     N 9   -     -    -   45        gallons, line 7
  17  credit7      $ 12  PC    -    -   49        credit of line 7
  18  mark8a       B 1   -     -    -   53        type of use, line 8a
  19  rate8a       A 6   -     -    -   54        rate per gallon, line 8a (decimal dollars)
  20  gallons8a    N 9   -     -    -   61        gallons, line 8a
  21  mark8b       B 1   -     -    -   65        type of use, line 8b
  22  rate8b       A 6   -     -    -   66        rate per gallon, line 8b (decimal dollars)
  23  gallons8b    N 9   -     -    -   73        gallons, line 8b
  24  credit8      $ 12  PC    -    -   77        credit of line 8a-b
  25  mark9a       B 1   -     -    -   81        type of use, line 9a
  26  gallons9a    N 9   -     -    -   82        gallons, line 9a
  27  mark9b       B 1   -     -    -   86        type of use, line 9b
  28  gallons9b    N 9   -     -    -   87        gallons, line 9b
  29  credit9      $ 12  PC    -    -   91        credit of line 9a-b
  30  mark10       B 1   -     -    -   95        type of use, line 10
  31  gallons10    N 9   -     -    -   96        gallons, line 10
  32  credit10     $ 12  PC    -    -   100       credit of line 10
  33  mark11       B 1   -     -    -   104       type of use, line 11
  34  gallons11    N 9   -     -    -   105       gallons, line 11
  35  credit11     $ 12  PC    -    -   109       credit of line 11
  36  line12       $ 12  PC    -    -   113       total of the fuel credits
  37  line13       $ 12  PEC   -    -   main:192  fuel tax credit, Form 1040 line 59
