# Schedule R
form 13
print SCHR
title Schedule R
plain N
limit 1
block 70
fields 26


page 1
screen 3
|SCHEDULE R  (Form 1040)  Credit for the Elderly or the Disabled          1991
|Part I  Check the box for your filing status and age (X)
|  1   Single, 65 or older ..............................................    _
|  2   Single, under 65 and retired on permanent and total disability ...    _
|  3   Married filing jointly, both 65 or older .........................    _
|  4   Married filing jointly, both under 65, one disabled ..............    _
|  5   Married filing jointly, both under 65, both disabled .............    _
|  6   Married filing jointly, one 65 or older, other disabled ..........    _
|  7   Married filing jointly, one 65 or older, other under 65 ..........    _
|  8   Married filing separately, 65 or older, lived apart all year .....    _
|  9   Married filing separately, under 65, disabled, lived apart .......    _
|Part II  Statement of permanent and total disability (X)
|      You filed a physician's statement for 1983 or earlier ............    _
|      You filed a statement after 1983 with box B checked ..............    _
|      Spouse filed a physician's statement for 1983 or earlier .........    _
|      Spouse filed a statement after 1983 with box B checked ...........    _
end
fields
  0   box1                   B 1   -     X   -   +         single, 65 or older
  1   box2                   B 1   -     X   -   +         single, under 65 and retired on permanent and total disability
  2   box3                   B 1   -     X   -   +         married filing jointly, both 65 or older
  3   box4                   B 1   -     X   -   +         married filing jointly, both under 65, one disabled
  4   box5                   B 1   -     X   -   +         married filing jointly, both under 65, both disabled
  5   box6                   B 1   -     X   -   +         married filing jointly, one 65 or older, other disabled
  6   box7                   B 1   -     X   -   +         married filing jointly, one 65 or older, other under 65
  7   box8                   B 1   -     X   -   +         married filing separately, 65 or older, lived apart all year
  8   box9                   B 1   -     X   -   +         married filing separately, under 65, disabled, lived apart
  9   statementOld           B 1   -     X   -   +         taxpayer: physician statement filed for 1983 or an earlier year
  10  statementNew           B 1   -     X   -   +         taxpayer: statement for a later year with box B checked
  11  spouseStatementOld     B 1   -     X   -   +         spouse: physician statement filed for 1983 or an earlier year
  12  spouseStatementNew     B 1   -     X   -   +         spouse: statement for a later year with box B checked

page 2
screen 3
|SCHEDULE R  (Form 1040)  Page 2
|Part III  Figure Your Credit
|  10  Initial amount: $5,000, $7,500 or $3,750 for your box . C  ____________
|  11  Taxable disability income ............. C  ____________
|  12  Smaller of line 10 or line 11 (line 10 if none) ....... C  ____________
|  13a Nontaxable social security benefits ... C  ____________
|  13b Veterans' and other excluded pensions . C  ____________
|  13c Add lines 13a and 13b ................. C  ____________
|      Adjusted gross income ................. C  ____________
|      Threshold: $7,500, $10,000 or $5,000 .. C  ____________
|  14  AGI less the threshold ................ C  ____________
|  15  One-half of line 14 ................... C  ____________
|  16  Add lines 13c and 15 .................................. C  ____________
|  17  Subtract line 16 from line 12 (not less than 0) ....... C  ____________
|  18  Credit: multiply line 17 by 15% (Form 1040 line 42) ... C  ____________
end
fields
  13  line10                 $ 12  C     -   -   +         initial amount for the checked box
  14  line11                 $ 12  C     -   -   +         taxable disability income (W-2P copies flagged as disability)
  15  line12                 $ 12  PC    -   -   +         base amount
  16  line13a                $ 12  C     -   -   +         nontaxable social security benefits
  17  line13b                $ 12  C     -   -   +         nontaxable pensions and annuities
  18  line13c                $ 12  PC    -   -   +         nontaxable amounts
  19  agi                    $ 12  PC    -   -   +         adjusted gross income
  20  threshold              $ 12  C     -   -   +         adjusted gross income threshold for the box (typed when no box is checked)
  21  line14                 $ 12  PC    -   -   +         adjusted gross income over the threshold
  22  line15                 $ 12  PC    -   -   +         one-half of line 14
  23  line16                 $ 12  PC    -   -   +         reductions
  24  line17                 $ 12  PC    -   -   +         amount for the credit
  25  line18                 $ 12  PC    -   -   main:159  credit for the elderly or the disabled (Form 1040 line 42)
