# Form 8582 Passive Activity Loss Limitations
form 32
print 8582
title Form 8582
plain N
limit 1
block 48
fields 21

page 1
screen 3
| FORM 8582      Passive Activity Loss Limitations      1991                     |
| Worksheet 1 (F6)    _    Worksheet 2 (F6)    _    Worksheet 3 (F6)    _        |
| Part I   1991 Passive activity loss.  Rental real estate, active participation:|
|   1a Activities with net income (worksheet 1, column d) ..... C  ____________  |
|   1b Activities with net loss (worksheet 1, column e) ....... C  ____________  |
|   1c Prior year unallowed losses (worksheet 1, column c) .... C  ____________  |
|   1d Combine lines 1a, 1b and 1c ............................ C  ____________  |
|          All other passive activities:                                         |
|   2a Activities with net income (worksheet 2, column d) ..... C  ____________  |
|   2b Activities with net loss (worksheet 2, column e) ....... C  ____________  |
|   2c Prior year unallowed losses (worksheet 2, column c) .... C  ____________  |
|   2d Combine lines 2a, 2b and 2c ............................ C  ____________  |
|    3 Combine lines 1d and 2d ................................ C  ____________  |
| Part II  Special allowance for rental real estate with active participation    |
| 4 Smaller loss of 1d, 3 C  ___________  5 $150,000 or $75,000 . C  ___________ |
| 6 Modified AGI ........ C  ___________  7 Line 5 minus line 6 . C  ___________ |
| 8 50% of 7, max 25,000  C  ___________  9 Smaller of 4 or 8 ... C  ___________ |
| Part III Total losses allowed                                                  |
| 10 Add lines 1a and 2a  C  ___________  11 Total losses allowed C  ___________ |
|      Married filing separately: lived apart all year? (Y/N) ..........    _    |
end
fields
  0   worksheet1   B 1   -     -    49  0         line of worksheet 1 (form 49)
  1   worksheet2   B 1   -     -    50  1         line of worksheet 2 (form 50)
  2   worksheet3   B 1   -     -    51  2         line of worksheet 3 (form 51)
  3   line1a       $ 12  PC    -    -   sum@716   income
  4   line1b       $ 12  PC    -    -   sum@720   loss
  5   line1c       $ 12  PC    -    -   sum@724   prior-year unallowed losses
  6   line1d       $ 12  PC    -    -   3         net of the rental real estate activities
  7   line2a       $ 12  PC    -    -   sum@728   income
  8   line2b       $ 12  PC    -    -   sum@732   loss
  9   line2c       $ 12  PC    -    -   sum@736   prior-year unallowed losses
  10  line2d       $ 12  PC    -    -   7         net of the other passive activities
  11  line3        $ 12  PC    -    -   11        net passive income or loss
  12  line4        $ 11  PC    -    -   15        smaller loss of lines 1d and 3
  13  line5        $ 11  C     -    -   19        phase-out base
  14  line6        $ 11  C     -    -   23        modified adjusted gross income
  15  line7        $ 11  PC    -    -   27        line 5 minus line 6
  16  line8        $ 11  PC    -    -   31        special allowance limit
  17  line9        $ 11  PC    -    -   35        special allowance
  18  line10       $ 11  PC    -    -   39        income of lines 1a and 2a
  19  line11       $ 11  PEC   -    -   43        total losses allowed
  20  livedApart   Y 1   -     -    -   47        lived apart from the spouse all year
