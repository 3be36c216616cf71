# IRA Deduction Worksheet
form 47
print IRAWS
title IRA Worksheet
plain Y
limit 1
block 100
fields 27

page 1
screen 3
| IRA DEDUCTION WORKSHEET                          1991   Limit                  |
|                                                                                |
|      Were you covered by an employer retirement plan? (Y/N) ..........    _    |
|      Was your spouse covered by a retirement plan? (Y/N) .............    _    |
| If either answer is Y, the deduction may be limited:                           |
|    1 Total income (Form 1040 line 23) ....................... C  ____________  |
|    2 Tax-exempt interest (Form 1040 line 8b) ................ C  ____________  |
|    3 Social security benefits (Form 1040 line 21a) .......... C  ____________  |
|    4 Taxable benefits recomputed without the IRA deduction .. C  ____________  |
|    5 Modified adjusted gross income ......................... C  ____________  |
|      Base amount for benefits ($32,000, $25,000 or 0) ....... C  ____________  |
|    6 Adjustments (Form 1040 lines 25 through 29) ............ C  ____________  |
|    7 Line 5 minus line 6 .................................... C  ____________  |
|    8 End of phase-out ($50,000, $35,000 or $10,000) ......... C  ____________  |
|    9 Line 8 minus line 7 (not below zero) ................... C  ____________  |
|   10 Deduction limit ($2,000 if line 9 is $10,000 or more) .. C  ____________  |
end
fields
  0   coveredYou   Y 1   -     -    -   0         taxpayer covered by a retirement plan
  1   coveredSpouse Y 1   -     -    -   1         spouse covered by a retirement plan
  2   line1        $ 12  PC    -    -   2         Form 1040 line 23
  3   line2        $ 12  C     -    -   6         tax-exempt interest
  4   line3        $ 12  PC    -    -   10        social security benefits
  5   line4        $ 12  PC    -    -   14        taxable benefits recomputed
  6   line5        $ 12  PC    -    -   18        modified AGI
  7   baseAmount   $ 12  PC    -    -   22        base amount for the benefits recomputation
  8   line6        $ 12  PC    -    -   26        adjustments, Form 1040 lines 25-29
  9   line7        $ 12  PC    -    -   30        AGI for the worksheet
  10  line8        $ 12  PC    -    -   34        end of the phase-out range
  11  line9        $ 12  PC    -    -   38        room below the end of the phase-out
  12  line10       $ 12  PC    -    -   42        deduction limit

page 2
screen 3
| IRA DEDUCTION WORKSHEET                          1991   Deduction              |
|                                                                                |
|                                                          You          Spouse   |
|   11 Compensation (wages, self-employment) . C  ____________ C  ____________   |
|   12 IRA contributions for 1991 ............    ____________    ____________   |
|   13 Contributions, at most $2,000 ......... C  ____________ C  ____________   |
|   14 Spousal IRA limit applies ...    _      C  ____________                   |
|   15 IRA deduction (Form 1040 24a, 24b) .... C  ____________ C  ____________   |
|   16 Nondeductible contributions ........... C  ____________ C  ____________   |
|                                                                                |
|   17 Total IRA deduction ......................... C  ____________             |
|   18 Nondeductible contributions (Form 8606) ..... C  ____________             |
end
fields
  13  compYou      $ 12  C     -    -   46        taxpayer compensation
  14  compSpouse   $ 12  C     -    -   50        spouse compensation
  15  contribYou   $ 12  -     -    -   54        taxpayer IRA contributions
  16  contribSpouse $ 12  -     -    -   58        spouse IRA contributions
  17  line13You    $ 12  PC    -    -   62        taxpayer contributions limited to $2,000
  18  line13Spouse $ 12  PC    -    -   66        spouse contributions limited to $2,000
  19  spousal      Y 1   P     -    -   70        'Y' when the spousal limit applies
  20  line14       $ 12  PC    -    -   71        spousal limit $2,250 on combined contributions
  21  deductYou    $ 12  PEC   -    -   75        taxpayer IRA deduction
  22  deductSpouse $ 12  PEC   -    -   79        spouse IRA deduction
  23  nondedYou    $ 12  PC    -    -   83        taxpayer nondeductible contributions
  24  nondedSpouse $ 12  PC    -    -   87        spouse nondeductible contributions
  25  line17       $ 12  PC    -    -   91        total IRA deduction
  26  line18       $ 12  C     18   33  95        nondeductible contributions (Form 8606 attaches here)
