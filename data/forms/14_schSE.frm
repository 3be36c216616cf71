# Schedule SE
form 14
print SE
title Schedule SE
plain N
limit 2
block 128
fields 35



page 1
screen 3
|SCHEDULE SE  (Form 1040)       Self-Employment Tax                        1991
|      Whose self-employment tax: 1 yourself, 2 your spouse .............    _
|      Long Schedule SE (Section B) required? (Y/N) .....................    _
|      Church employee with exemption (Form 4361) (X) ...................    _
|      Use the optional methods (Part II)? (Y/N) ........................    _
|Section A - Short Schedule SE
|  1   Net farm profit or (loss), Schedule F and partnerships  C  ____________
|  2   Net profit or (loss) from Schedule C and Schedules K-1  C  ____________
|  3   Combine lines 1 and 2 ................................. C  ____________
|  4   Net earnings from self-employment: line 3 x 92.35% .... C  ____________
|  5   Self-employment tax ................................... C  ____________
end
fields
  0   owner                  B 1   -     EE  -   +         taxpayer (1) or spouse (2)
  1   longSchedule           Y 1   -     -   -   +         long schedule (Section B) required
  2   churchEmployee         B 1   -     X   -   +         church employee income box
  3   optionalMethod         Y 1   -     -   -   +         use the optional methods
  4   shortLine1             $ 12  C     -   -   +         net farm profit or loss
  5   shortLine2             $ 12  C     -   -   +         net nonfarm profit or loss
  6   shortLine3             $ 12  PC    -   -   +         combined net profit
  7   shortLine4             $ 12  PC    -   -   +         net earnings from self-employment
  8   shortLine5             $ 12  PC    -   -   +         self-employment tax (short schedule)

page 2
screen 3
|SCHEDULE SE  Page 2   Section B - Long Schedule SE
|Part I  Self-Employment Tax
|  1   Net farm profit or (loss) ............................. C  ____________
|  2   Net profit or (loss) other than farming ............... C  ____________
|  3   Combine lines 1 and 2 ................................. C  ____________
|  4a  Multiply line 3 by 92.35% (.9235) ..................... C  ____________
|      Farm optional method: amount claimed ..    ____________
|      Nonfarm optional method: amount claimed    ____________
|      Farm optional amount (at most $1,600) . C  ____________
|      Nonfarm optional amount allowed ....... C  ____________
|  4b  Total of the optional methods ......................... C  ____________
|  4c  Combine lines 4a and 4b (0 if less than $400) ......... C  ____________
|  5a  Church employee income from Form W-2 ..    ____________
|  5b  Multiply line 5a by 92.35% (0 if less than $100) ...... C  ____________
|  6   Net earnings from self-employment. Add lines 4c and 5b  C  ____________
end
fields
  9   line1                  $ 12  C     -   -   +         net farm profit or loss
  10  line2                  $ 12  C     -   -   +         net nonfarm profit or loss
  11  line3                  $ 12  PC    -   -   +         combined net profit
  12  line4a                 $ 12  PC    -   -   +         net earnings before the optional methods
  13  farmOptional           $ 12  -     -   -   +         farm optional method: amount entered
  14  nonfarmOptional        $ 12  -     -   -   +         nonfarm optional method: amount entered
  15  farmOptionalAllowed    $ 12  PC    -   -   +         farm optional amount allowed
  16  nonfarmOptionalAllowed $ 12  PC    -   -   +         nonfarm optional amount allowed
  17  line4b                 $ 12  PC    -   -   +         total of the optional methods
  18  line4c                 $ 12  PC    -   -   +         net earnings from self-employment
  19  line5a                 $ 12  -     -   -   +         church employee income
  20  line5b                 $ 12  PC    -   -   +         church employee earnings
  21  line6                  $ 12  PC    -   -   +         net earnings from self-employment

page 3
screen 3
|SCHEDULE SE  Page 3   Section B - Long Schedule SE (continued)
|  7   Maximum income subject to social security tax ......... C  ____________
|  8a  Social security wages and tips (W-2) .. C  ____________
|  8b  Unreported tips from Form 4137 ........ C  ____________
|  8c  Add lines 8a and 8b ................................... C  ____________
|  9   Subtract line 8c from line 7 (not less than 0) ........ C  ____________
|  10  Smaller of line 6 or line 9 times 12.4% (.124) ........ C  ____________
|  11  Maximum income subject to Medicare tax ................ C  ____________
|  12a Medicare wages and tips from Forms W-2  C  ____________
|  12b Unreported tips from Form 4137 ........ C  ____________
|  12c Add lines 12a and 12b ................................. C  ____________
|  13  Subtract line 12c from line 11 (not less than 0) ...... C  ____________
|  14  Smaller of line 6 or line 13 times 2.9% (.029) ........ C  ____________
|  15  Self-employment tax. Add lines 10 and 14 .............. C  ____________
end
fields
  22  line7                  $ 12  PC    -   -   +         social security wage base ($53,400)
  23  line8a                 $ 12  C     -   -   +         social security wages and tips (W-2)
  24  line8b                 $ 12  C     -   -   +         tips subject to social security tax (Form 4137)
  25  line8c                 $ 12  PC    -   -   +         wages and tips subject to social security tax
  26  line9                  $ 12  PC    -   -   +         room left under the social security wage base
  27  line10                 $ 12  PC    -   -   +         social security part of the tax
  28  line11                 $ 12  PC    -   -   +         Medicare wage base ($125,000)
  29  line12a                $ 12  C     -   -   +         Medicare wages and tips (W-2)
  30  line12b                $ 12  C     -   -   +         tips subject to Medicare tax (Form 4137)
  31  line12c                $ 12  PC    -   -   +         wages and tips subject to Medicare tax
  32  line13                 $ 12  PC    -   -   +         room left under the Medicare wage base
  33  line14                 $ 12  PC    -   -   +         Medicare part of the tax
  34  line15                 $ 12  PC    -   -   +         self-employment tax (long schedule)
