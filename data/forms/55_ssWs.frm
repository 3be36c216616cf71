# Social Security Benefits Worksheet
form 55
print SSWS
title Soc Sec WS
plain Y
limit 1
block 50
fields 13

page 1
screen 3
| SOCIAL SECURITY BENEFITS WORKSHEET               1991                          |
|                                                                                |
|    1 Net benefits, box 5 of Forms SSA-1099 and RRB-1099 .....    ____________  |
|    2 Spouse's net benefits (joint return) ...................    ____________  |
|    3 Add lines 1 and 2 (Form 1040 line 21a) ................. C  ____________  |
|    4 One-half of line 3 ..................................... C  ____________  |
|    5 Income lines 7 to 20 and 22 of Form 1040, with 8b ...... C  ____________  |
|    6 Add lines 4 and 5 ...................................... C  ____________  |
|    7 Adjustments to income (Form 1040 line 30) .............. C  ____________  |
|    8 Line 6 minus line 7 (not below zero) ................... C  ____________  |
|      Married filing separately: lived with spouse in 1991? (Y/N) .....    _    |
|    9 Base amount ($32,000 joint, $25,000, or 0) ............. C  ____________  |
|   10 Line 8 minus line 9 (not below zero) ................... C  ____________  |
|   11 One-half of line 10 .................................... C  ____________  |
|   12 Taxable benefits: smaller of line 4 or 11 (line 21b) ... C  ____________  |
end
fields
  0   line1        $ 12  -     -    -   0         net benefits (copied from Form 1040 line 21a when attached)
  1   line2        $ 12  -     -    -   4         spouse's net benefits
  2   line3        $ 12  PC    -    -   8         total benefits, Form 1040 line 21a
  3   line4        $ 12  PC    -    -   12        one-half of line 3
  4   line5        $ 12  PC    -    -   16        Form 1040 income lines and tax-exempt interest
  5   line6        $ 12  PC    -    -   20        line 4 plus line 5
  6   line7        $ 12  PC    -    -   24        Form 1040 line 30
  7   line8        $ 12  PC    -    -   28        line 6 minus line 7
  8   livedWithSpouse Y 1  -     -    -   32        married filing separately: lived with the spouse at some time in 1991 (N: apart all year, note D)
  9   line9        $ 12  PC    -    -   33        base amount
  10  line10       $ 12  PC    -    -   37        line 8 minus line 9
  11  line11       $ 12  PC    -    -   41        one-half of line 10
  12  line12       $ 12  EC    -    -   45        taxable benefits, Form 1040 line 21b
