# Depreciation Asset Sheet
form 48
print ASSET
title Depr Asset Sheet
plain Y
limit 40
block 110
fields 21

page 1
screen 3
| DEPRECIATION ASSET SHEET      one asset, attached to a Form 4562               |
| Property   ____________________        Date placed in service .....    ________|
| Listed property (Y/N)          _       Method     ______    Convention      __ |
| Passenger automobile (Y/N)     _       Class      _______   Life, years    ____|
| Class code (0-17)             __       Method code (1-8) .................    _|
| Mid-quarter convention (Y/N)   _       Alternative life (years) .......    ____|
|                                                                                |
|      Cost or other basis ....................................    ____________  |
|      Business use percentage (blank = 100%) ......................    _______  |
|      Basis reduction from earlier years .....................    ____________  |
|      Section 179 expense elected ............................ C  ____________  |
|      Basis for depreciation ................................. C  ____________  |
|      Depreciation allowed in prior years ....................    ____________  |
|      Depreciation rate ........................................... C  _______  |
|      Depreciation deduction ................................. C  ____________  |
|      Tax preference (alternative depreciation difference) ... C  ____________  |
|                                                                                |
| Class  1 3-yr  2 5-yr  3 7-yr  4 10-yr  5 15-yr  6 20-yr  7 27.5-yr  8 31.5-yr |
|        11-17 ACRS.   Method  1 150DB  2 200DB  3 SL  4 SL real property  5 ACRS|
|        6 SL alternative  7 125DB  8 150DB (entered rate)                       |
end
fields
  0   description  A 20  -     -    -   0         description of the property (copy description)
  1   placedInService A 8   -     MDY  -   21        date placed in service
  2   listed       Y 1   -     -    -   30        listed property
  3   methodText   A 6   P     -    -   31        method text
  4   convention   A 2   P     -    -   38        convention text (HY, MQ, MM)
  5   automobile   Y 1   -     -    -   41        passenger automobile (luxury automobile limits)
  6   classText    A 7   P     -    -   42        class text
  7   life         A 4   -     -    -   50        life text; filled from the class for methods 1, 2, 3 and 5
  8   classCode    I 2   -     -    -   55        class code 0-17
  9   methodCode   I 1   -     -    -   57        method code 1-8
  10  midQuarter   Y 1   -     -    -   59        mid-quarter convention answer
  11  altLife      A 4   -     -    -   60        alternative depreciation life (for Form 6251)
  12  cost         $ 12  -     -    -   65        cost or other basis
  13  businessUse  % 7   -     -    -   69        business use percentage (1/10000; 0 = 100%)
  14  basisReduction $ 12  -     -    -   73        basis reduction from earlier years (prior section 179)
  15  sec179       $ 12  C     -    -   77        section 179 expense (limited to the basis)
  16  basis        $ 12  PC    -    -   81        depreciable basis after section 179
  17  priorDepreciation $ 12  -     -    -   85        prior depreciation
  18  rate         % 7   C     -    -   89        rate (1/10000)
  19  depreciation $ 12  EC    -    -   93        depreciation deduction
  20  taxPreference $ 12  C     -    -   97        alternative depreciation difference for Form 6251
