# Form 2119
form 16
print 2119
title Form 2119
plain N
limit 1
block 116
fields 32



page 1
screen 3
|FORM 2119                Sale of Your Home                                1991
|Part I  General Information
|  1a  Date your former main home was sold .......................    ________
|  1b  Face amount of any mortgage or note you got as payment     ____________
|  2a  Have you bought or built a new main home? (Y/N) ..................    _
|  2b  If yes, date you bought it or moved into it ...............    ________
|  3   Was any part of either home rented out or a business? ............    _
|Part II  Gain on Sale
|  4   Selling price of home .................................    ____________
|  5   Expense of sale .......................................    ____________
|  6   Amount realized. Subtract line 5 from line 4 .......... C  ____________
|  7   Adjusted basis of home sold ...........................    ____________
|  8   Gain on sale. Subtract line 7 from line 6 ............. C  ____________
|  9b  If not replaced, do you plan to replace it? (Y/N) ................    _
|Part III  One-Time Exclusion of Gain for People Age 55 or Older
|      Do you elect the one-time exclusion? (Y/N) .......................    _
|  10a Who was 55 or older: 1 you, 2 spouse, 3 both .....................    _
|  10b Owned and used as main home 3 of the last 5 years? ...............    _
|  10c Who owned the home: 1 you, 2 spouse, 3 both ......................    _
|  10d Social security number of spouse at time of sale .......    ___________
end
fields
  0   line1a                 A 8   -     DT1 -   +         date the former main home was sold
  1   line1b                 $ 12  -     -   -   +         face amount of a mortgage or note received
  2   line2a                 Y 1   -     -   -   +         new main home bought or built (replacement)
  3   line2b                 A 8   -     MDY -   +         date of the new home
  4   line3                  Y 1   -     -   -   +         part of either home rented or used for business
  5   line4                  $ 12  -     -   -   +         selling price of the home
  6   line5                  $ 12  -     -   -   +         expense of sale
  7   line6                  $ 12  PC    -   -   +         amount realized
  8   line7                  $ 12  -     -   -   +         adjusted basis of the home sold
  9   line8                  $ 12  PC    -   -   +         gain on the sale
  10  line9b                 Y 1   -     -   -   +         plan to replace the home
  11  elect55                Y 1   -     -   -   +         one-time exclusion elected
  12  line10a                B 1   -     T   -   +         who was 55 or older on the date of sale
  13  line10b                Y 1   -     -   -   +         owned and used as main home 3 of the 5 years
  14  line10c                B 1   -     T   -   +         who owned the home at the time of sale
  15  line10d                A 11  -     P4  -   +         spouse at the time of sale: social security number

page 2
screen 3
|FORM 2119  Page 2
|  11  Exclusion: smaller of line 8 or $125,000 ($62,500) .... C  ____________
|Part IV  Adjusted Sales Price, Taxable Gain and Adjusted Basis of New Home
|  12  Subtract line 11 from line 8 .......................... C  ____________
|  13  Fixing-up expenses ....................................    ____________
|  14a Adjusted sales price. Subtract line 13 from line 6 .... C  ____________
|  14b Date you moved into your new home .........................    ________
|  15  Cost of new home ......................................    ____________
|  16  Add lines 11 and 15 ................................... C  ____________
|  17  Taxable gain. Line 14a less line 16 (at most line 12) . C  ____________
|  18  Postponed gain. Subtract line 17 from line 12 ......... C  ____________
|  19  Adjusted basis of new home. Line 15 less line 18 ...... C  ____________
|      Taxable gain for Schedule D ........................... C  ____________
|Other information
|      Gain postponed on an earlier home included in basis? .............    _
|      Home sold was held more than one year? ...........................    _
|      New home was built rather than bought? ...........................    _
|      Do you and your spouse own the new home together? ................    _
|      Is part of the sale reported on Form 6252? .......................    _
end
fields
  16  line11                 $ 12  C     -   -   +         exclusion
  17  line12                 $ 12  PC    -   -   +         gain after the exclusion
  18  line13                 $ 12  -     -   -   +         fixing-up expenses
  19  line14a                $ 12  PC    -   -   +         adjusted sales price
  20  line14b                A 8   -     MDY -   +         date moved into the new home
  21  line15                 $ 12  -     -   -   +         cost of the new home
  22  line16                 $ 12  PC    -   -   +         exclusion and cost of the new home
  23  line17                 $ 12  PC    -   -   +         taxable part of the gain
  24  line18                 $ 12  PC    -   -   +         postponed gain
  25  line19                 $ 12  PC    -   -   +         adjusted basis of the new home
  26  gainSchD               $ 12  PC    -   -   sum@30    taxable gain reported on Schedule D
  27  earlierPostponed       Y 1   -     -   -   106       gain postponed from an earlier home
  28  longTerm               Y 1   -     -   -   sum@446   home held more than one year (long-term), for Schedule D
  29  built                  Y 1   -     -   -   +         new home built
  30  ownTogether            Y 1   -     -   -   +         new home owned together with the spouse
  31  installment            Y 1   -     -   -   +         installment sale reported on Form 6252
