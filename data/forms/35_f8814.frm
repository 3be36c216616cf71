# Form 8814 Parents' Election to Report Child's Interest and Dividends
form 35
print 8814
title Form 8814
plain N
limit 5
block 88
fields 13

page 1
screen 3
| FORM 8814   Parents' Election To Report Child's Interest and Dividends         |
| Child's name   ______________________________     Social sec. no.   ___________|
|      Child was under age 14 on January 1, 1992 (Y/N) .................    _    |
|                                                                                |
|   1a Child's interest income ................................    ____________  |
|   1b Interest that is not taxable ...........................    ____________  |
|   1c Taxable interest (line 1a minus line 1b) ............... C  ____________  |
|    2 Child's dividends ......................................    ____________  |
|    3 Add lines 1c and 2 (must be less than $5,000) .......... C  ____________  |
|    4 Base amount ............................................ C  ____________  |
|    5 Line 3 minus line 4 (Form 1040 line 22) ................ C  ____________  |
|    6 Base amount ............................................ C  ____________  |
|    7 Line 3 minus line 6 .................................... C  ____________  |
|    8 Tax: 15% of line 7, at most $75 (Form 1040 line 38) .... C  ____________  |
end
fields
  0   childName    A 30  -     -    -   0         child's name (copy description)
  1   childSsn     A 11  -     P4   -   31        child's social security number
  2   under14      Y 1   -     -    -   43        child under 14 at the start of 1992
  3   line1a       $ 12  -     -    -   44        child's interest income
  4   line1b       $ 12  -     -    -   48        nontaxable part of the interest
  5   line1c       $ 12  PC    -    -   52        taxable interest
  6   line2        $ 12  -     -    -   56        child's dividends
  7   line3        $ 12  PC    -    -   60        total interest and dividends
  8   line4        $ 12  PC    -    -   64        $1,000
  9   line5        $ 12  PEC   -    -   68        amount for Form 1040 line 22
  10  line6        $ 12  PC    -    -   72        $500
  11  line7        $ 12  PC    -    -   76        taxable part
  12  line8        $ 12  PEC   -    -   80        tax for Form 1040 line 38
