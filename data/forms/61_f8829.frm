# Form 8829 Expenses for Business Use of Your Home
form 61
print 8829
title Form 8829
plain N
limit 5
block 230
fields 55

page 1
screen 3
| FORM 8829     Expenses for Business Use of Your Home     1991   Part I         |
| Part I   Part of your home used for business                                   |
|    1 Area used regularly and exclusively for business ...........    ________  |
|    2 Total area of home .........................................    ________  |
|    3 Divide line 1 by line 2 (percentage) ........................ C  _______  |
|      Used for day care? (Y/N) ..........................................    _  |
|    4 Total hours used for day care .............................    _________  |
|    5 Total hours available (8,760) ............................. C  _________  |
|    6 Divide line 4 by line 5 (percentage) ........................ C  _______  |
|    7 Business percentage (line 6 times line 3) ................... C  _______  |
| Part II  Figure your allowable deduction                                       |
|    8 Tentative profit from Schedule C ....................... C  ____________  |
|                                               (a) Direct        (b) Indirect   |
|    9 Casualty losses                          ____________       ____________  |
|   10 Deductible mortgage interest             ____________       ____________  |
|   11 Real estate taxes                        ____________       ____________  |
|   12 Add lines 9, 10 and 11                C  ____________    C  ____________  |
end
fields
  0   line1        N 8   -     -    -   0         business area (square feet)
  1   line2        N 8   -     -    -   4         total area
  2   line3        % 7   PC    -    -   8         business area percentage (1/10000)
  3   dayCare      Y 1   -     -    -   12        day-care facility
  4   line4        % 9   -     -    -   13        hours used (hundredths)
  5   line5        % 9   PC    -    -   17        hours in the year (hundredths)
  6   line6        % 7   PC    -    -   21        hours percentage (1/10000)
  7   line7        % 7   PC    -    -   25        business percentage (1/10000)
  8   line8        $ 12  PC    -    -   29        tentative profit of the Schedule C
  9   line9a       $ 12  -     -    -   33        casualty losses, direct
  10  line9b       $ 12  -     -    -   37        casualty losses, indirect
  11  line10a      $ 12  -     -    -   41        deductible mortgage interest, direct
  12  line10b      $ 12  -     -    -   45        deductible mortgage interest, indirect
  13  line11a      $ 12  -     -    -   49        real estate taxes, direct
  14  line11b      $ 12  -     -    -   53        real estate taxes, indirect
  15  line12a      $ 12  PC    -    -   57        add lines 9, 10 and 11, direct
  16  line12b      $ 12  PC    -    -   61        add lines 9, 10 and 11, indirect

page 2
screen 3
| FORM 8829     Expenses for Business Use of Your Home     1991   Part II        |
|   13 Multiply line 12, column (b), by line 7 ................ C  ____________  |
|   14 Add line 12, column (a), and line 13 ................... C  ____________  |
|   15 Line 8 minus line 14 (not below zero) .................. C  ____________  |
|                                               (a) Direct        (b) Indirect   |
|   16 Excess mortgage interest                 ____________       ____________  |
|   17 Insurance                                ____________       ____________  |
|   18 Repairs and maintenance                  ____________       ____________  |
|   19 Utilities                                ____________       ____________  |
|   20 Other expenses                           ____________       ____________  |
|   21 Add lines 16 through 20               C  ____________    C  ____________  |
|   22 Multiply line 21, column (b), by line 7 ................ C  ____________  |
|   23 Add line 21, column (a), and line 22 ................... C  ____________  |
|   24 Carryover of operating expenses from 1990 ..............    ____________  |
|   25 Add lines 23 and 24 .................................... C  ____________  |
|   26 Allowable operating expenses (smaller of 15 or 25) ..... C  ____________  |
|   27 Limit on excess casualty losses and depreciation ....... C  ____________  |
end
fields
  17  line13       $ 12  PC    -    -   65        business part of the indirect expenses
  18  line14       $ 12  PC    -    -   69        deductible part of lines 9 to 11
  19  line15       $ 12  PC    -    -   73        limit for the other expenses
  20  line16a      $ 12  -     -    -   77        excess mortgage interest, direct
  21  line16b      $ 12  -     -    -   81        excess mortgage interest, indirect
  22  line17a      $ 12  -     -    -   85        insurance, direct
  23  line17b      $ 12  -     -    -   89        insurance, indirect
  24  line18a      $ 12  -     -    -   93        repairs and maintenance, direct
  25  line18b      $ 12  -     -    -   97        repairs and maintenance, indirect
  26  line19a      $ 12  -     -    -   101       utilities, direct
  27  line19b      $ 12  -     -    -   105       utilities, indirect
  28  line20a      $ 12  -     20a  41  109       other expenses, direct
  29  line20b      $ 12  -     20b  41  113       other expenses, indirect
  30  line21a      $ 12  PC    -    -   117       add lines 16 through 20, direct
  31  line21b      $ 12  PC    -    -   121       add lines 16 through 20, indirect
  32  line22       $ 12  PC    -    -   125       business part of the indirect operating expenses
  33  line23       $ 12  PC    -    -   129       operating expenses
  34  line24       $ 12  -     -    -   133       prior-year operating expense carryover
  35  line25       $ 12  PC    -    -   137       operating expenses with the carryover
  36  line26       $ 12  PC    -    -   141       allowable operating expenses
  37  line27       $ 12  PC    -    -   145       line 15 minus line 26

page 3
screen 3
| FORM 8829     Expenses for Business Use of Your Home     1991   Part II        |
|   28 Excess casualty losses ................................. C  ____________  |
|   29 Depreciation of your home from Part III ................ C  ____________  |
|   30 Carryover of excess casualty losses and depreciation ...    ____________  |
|   31 Add lines 28 through 30 ................................ C  ____________  |
|   32 Allowable (smaller of line 27 or line 31) .............. C  ____________  |
|   33 Add lines 14, 26 and 32 ................................ C  ____________  |
|   34 Casualty loss portion, if any .......................... C  ____________  |
|   35 Allowable expenses (line 33 minus 34; to Schedule C) ... C  ____________  |
| Part III Depreciation of your home                                             |
|   36 Smaller of adjusted basis or fair market value .........    ____________  |
|   37 Value of land included on line 36 ......................    ____________  |
|   38 Basis of building (line 36 minus line 37) .............. C  ____________  |
|   39 Business basis of building (line 38 times line 7) ...... C  ____________  |
|      Placed in service ...    ________  40 Depreciation percentage C  ______   |
|   41 Depreciation allowable (F6: depreciation detail) ....... C  ____________  |
| Part IV  Carryover of unallowed expenses to 1992                               |
|   42 Operating expenses (line 25 minus line 26) ............. C  ____________  |
|   43 Excess casualty losses and depreciation (31 minus 32) .. C  ____________  |
end
fields
  38  line28       $ 12  C     -    -   149       excess casualty losses (Form 4684)
  39  line29       $ 12  PC    -    -   153       depreciation from line 41
  40  line30       $ 12  -     -    -   157       prior-year carryover
  41  line31       $ 12  PC    -    -   161       casualty losses and depreciation
  42  line32       $ 12  PC    -    -   165       allowable casualty losses and depreciation
  43  line33       $ 12  PC    -    -   169       total allowable expenses
  44  line34       $ 12  C     -    -   173       casualty portion
  45  line35       $ 12  PEC   -    -   177       allowable expenses for business use of the home
  46  line36       $ 12  -     -    -   181       adjusted basis or value of the home
  47  line37       $ 12  -     -    -   185       value of the land
  48  line38       $ 12  PC    -    -   189       building basis
  49  line39       $ 12  PC    -    -   193       business basis
  50  placedInService A 8   -     MDY  -   197       date the home was placed in service
  51  line40       A 6   C     -    -   206       depreciation percentage text, e.g.  3.042
  52  line41       $ 12  C     41   59  213       depreciation (line 39 times line 40)
  53  line42       $ 12  PC    -    -   217       operating expense carryover
  54  line43       $ 12  PC    -    -   221       casualty and depreciation carryover
