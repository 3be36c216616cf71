# Form 2210
form 17
print 2210
title Form 2210
plain N
limit 1
block 408
fields 91


page 1
screen 3
|FORM 2210     Underpayment of Estimated Tax by Individuals                1991
|Part II  Reasons for Filing (X)
|  A   You request a waiver of all or part of the penalty ...............    _
|  B   You use the annualized income installment method .................    _
|  C   You treat withholding as paid on the dates withheld ..............    _
|  D   Your required annual payment is based on 1990 tax and ............    _
|      you filed or are filing a joint return for one year only
|      Use the short method (Part III)? (Y/N) ...........................    _
|Estimated tax payments       Date paid                     Amount (Form 1040)
|      Payment 1 .........    ________                         ____________
|      Payment 2 .........    ________                         ____________
|      Payment 3 .........    ________                         ____________
|      Payment 4 .........    ________                         ____________
|      Balance paid ......    ________                         ____________
end
fields
  0   boxA                   B 1   -     X   -   +         waiver of the penalty requested
  1   boxB                   B 1   -     X   -   +         annualized income installment method
  2   boxC                   B 1   -     X   -   +         withholding treated as paid on the actual dates
  3   boxD                   B 1   -     X   -   +         required payment based on the 1990 tax, filed jointly in one year only
  4   shortMethod            Y 1   -     -   -   +         short method used
  5   payDate1               A 8   -     MDY -   +         date of estimated payment 1
  6   payDate2               A 8   @13,30 MDY -   +         date of estimated payment 2
  7   payDate3               A 8   @14,30 MDY -   +         date of estimated payment 3
  8   payDate4               A 8   @15,30 MDY -   +         date of estimated payment 4
  9   payDate5               A 8   @16,30 MDY -   +         date the balance was paid
  10  payAmount1             $ 12  P     -   -   +         estimated payment 1 (Form 1040)
  11  payAmount2             $ 12  P     -   -   +         estimated payment 2 (Form 1040)
  12  payAmount3             $ 12  P     -   -   +         estimated payment 3 (Form 1040)
  13  payAmount4             $ 12  P     -   -   +         estimated payment 4 (Form 1040)
  14  payAmount5             $ 12  P     -   -   +         estimated payment 5 (Form 1040)

page 2
screen 3
|FORM 2210  Page 2   Part I  Required Annual Payment
|  1   Tax after credits (Form 1040 line 46) ................. C  ____________
|  2   Other taxes (Form 1040 lines 47, 48, 49 and 51) ....... C  ____________
|  3   Add lines 1 and 2 ..................................... C  ____________
|  4   Earned income credit and fuel tax credit .............. C  ____________
|  5   Credits to subtract ................................... C  ____________
|  6   Subtract line 5 from line 3 ........................... C  ____________
|  7   Multiply line 6 by 90% (.90) .......................... C  ____________
|  8   Withholding (Form 1040 lines 54 and 58) ............... C  ____________
|  9   Subtract line 8 from line 6 ........................... C  ____________
|  10  Your 1990 tax .........................................    ____________
|  11  Required annual payment: smaller of line 7 or line 10 . C  ____________
|      Total withholding ..................................... C  ____________
|      Withholding by installment
|                     (a) 04-15-91   (b) 06-17-91   (c) 09-16-91   (d) 01-15-92
|                  C  ___________ C  ___________ C  ___________ C  ___________
|      Amount still owed (paid with the return) .............. C  ____________
end
fields
  15  line1                  $ 12  PC    -   -   +         tax after credits
  16  line2                  $ 12  C     -   -   +         other taxes
  17  line3                  $ 12  PC    -   -   +         total tax
  18  line4                  $ 12  PC    -   -   +         credits (Form 1040 lines 56 and 59)
  19  line5                  $ 12  PC    -   -   +         credits subtracted
  20  line6                  $ 12  PC    -   -   +         tax less credits
  21  line7                  $ 12  PC    -   -   +         90% of the tax
  22  line8                  $ 12  C     -   -   +         withholding
  23  line9                  $ 12  PC    -   -   +         tax less withholding
  24  line10                 $ 12  -     -   -   +         the 1990 tax
  25  line11                 $ 12  PC    -   -   +         required annual payment
  26  totalWithholding       $ 12  PC    -   -   +         total withholding (Form 1040 lines 54 and 58)
  27  withholding1           $ 11  C     -   -   +         withholding of installment a
  28  withholding2           $ 11  C     -   -   +         withholding of installment b
  29  withholding3           $ 11  C     -   -   +         withholding of installment c
  30  withholding4           $ 11  C     -   -   +         withholding of installment d
  31  amountOwed             $ 12  C     -   -   +         amount still owed, dated with the fifth payment

page 3
screen 3
|FORM 2210  Page 3   Part III  Short Method
|  12  Withholding (line 8) .................................. C  ____________
|  13  Estimated tax payments (Form 1040 line 55) ............ C  ____________
|  14  Add lines 12 and 13 ................................... C  ____________
|  15  Total underpayment. Subtract line 14 from line 11 ..... C  ____________
|  16  Multiply line 15 by .06391 ............................ C  ____________
|      Date the underpayment was paid ............................ C  ________
|      Days from the date paid to 04-15-92 ............................ C  ___
|  17  Line 15 x number of days paid before 4/15/92 x .00025 . C  ____________
|  18  Penalty. Subtract line 17 from line 16 ................ C  ____________
end
fields
  32  line12                 $ 12  PC    -   -   +         withholding
  33  line13                 $ 12  PC    -   -   +         estimated tax payments
  34  line14                 $ 12  PC    -   -   +         total payments
  35  line15                 $ 12  PC    -   -   +         total underpayment
  36  line16                 $ 12  PC    -   -   +         line 15 x .06391
  37  shortDatePaid          A 8   C     MDY -   +         date the underpayment was paid
  38  shortDays              I 3   PC    -   -   +         days before 04-15-92
  39  line17                 $ 12  PC    -   -   +         reduction for early payment
  40  line18                 $ 12  PC    -   -   +         penalty (short method)

page 4
screen 3
|FORM 2210  Page 4   P(a) IV  Regular(b)thod        (c)            (d)
|  Due date              ________       ________       ________       ________
|  Required        C  ___________ C  ___________ C  ___________ C  ___________
|  Payments        C  ___________ C  ___________ C  ___________ C  ___________
|  Carried over    C  ___________ C  ___________ C  ___________ C  ___________
|  Available       C  ___________ C  ___________ C  ___________ C  ___________
|  Underpayment    C  ___________ C  ___________ C  ___________ C  ___________
|  Overpayment     C  ___________ C  ___________ C  ___________ C  ___________
|  Date paid          C  ________    C  ________    C  ________    C  ________
|  Days in 1991            C  ___         C  ___         C  ___         C  ___
|  Days in 1992            C  ___         C  ___         C  ___         C  ___
|  Penalty 1991    C  ___________ C  ___________ C  ___________ C  ___________
|  Penalty 1992    C  ___________ C  ___________ C  ___________ C  ___________
|      Total penalty (Form 1040 line 65) ..................... C  ____________
|      Code for Form 1040 line 65 .....................................    ___
end
fields
  41  duea                   A 8   P     -   -   +         installment a: due date
  42  requireda              $ 11  C@5,22 -   -   +         installment a: required installment
  43  paymentsa              $ 11  PC@6,22 -   -   +         installment a: estimated tax paid and withheld
  44  carrieda               $ 11  PC@7,22 -   -   +         installment a: overpayment from the previous column
  45  availablea             $ 11  PC@8,22 -   -   +         installment a: payments plus the overpayment carried
  46  underpaymenta          $ 11  PC@9,22 -   -   +         installment a: underpayment
  47  overpaymenta           $ 11  PC@10,22 -   -   +         installment a: overpayment
  48  datePaida              A 8   C@11,25 MDY -   +         installment a: date the underpayment was paid
  49  days91a                I 3   C@12,30 -   -   +         installment a: days in 1991
  50  days92a                I 3   C@13,30 -   -   +         installment a: days in 1992
  51  penalty91a             $ 11  PC@14,22 -   -   +         installment a: penalty for the days in 1991 (10%)
  52  penalty92a             $ 11  PC@15,22 -   -   +         installment a: penalty for the days in 1992 (9%)
  53  dueb                   A 8   P     -   -   +         installment b: due date
  54  requiredb              $ 11  C@5,37 -   -   +         installment b: required installment
  55  paymentsb              $ 11  PC@6,37 -   -   +         installment b: estimated tax paid and withheld
  56  carriedb               $ 11  PC@7,37 -   -   +         installment b: overpayment from the previous column
  57  availableb             $ 11  PC@8,37 -   -   +         installment b: payments plus the overpayment carried
  58  underpaymentb          $ 11  PC@9,37 -   -   +         installment b: underpayment
  59  overpaymentb           $ 11  PC@10,37 -   -   +         installment b: overpayment
  60  datePaidb              A 8   C@11,40 MDY -   +         installment b: date the underpayment was paid
  61  days91b                I 3   C@12,45 -   -   +         installment b: days in 1991
  62  days92b                I 3   C@13,45 -   -   +         installment b: days in 1992
  63  penalty91b             $ 11  PC@14,37 -   -   +         installment b: penalty for the days in 1991 (10%)
  64  penalty92b             $ 11  PC@15,37 -   -   +         installment b: penalty for the days in 1992 (9%)
  65  duec                   A 8   P     -   -   +         installment c: due date
  66  requiredc              $ 11  C@5,52 -   -   +         installment c: required installment
  67  paymentsc              $ 11  PC@6,52 -   -   +         installment c: estimated tax paid and withheld
  68  carriedc               $ 11  PC@7,52 -   -   +         installment c: overpayment from the previous column
  69  availablec             $ 11  PC@8,52 -   -   +         installment c: payments plus the overpayment carried
  70  underpaymentc          $ 11  PC@9,52 -   -   +         installment c: underpayment
  71  overpaymentc           $ 11  PC@10,52 -   -   +         installment c: overpayment
  72  datePaidc              A 8   C@11,55 MDY -   +         installment c: date the underpayment was paid
  73  days91c                I 3   C@12,60 -   -   +         installment c: days in 1991
  74  days92c                I 3   C@13,60 -   -   +         installment c: days in 1992
  75  penalty91c             $ 11  PC@14,52 -   -   +         installment c: penalty for the days in 1991 (10%)
  76  penalty92c             $ 11  PC@15,52 -   -   +         installment c: penalty for the days in 1992 (9%)
  77  dued                   A 8   P     -   -   +         installment d: due date
  78  requiredd              $ 11  C     -   -   +         installment d: required installment
  79  paymentsd              $ 11  PC    -   -   +         installment d: estimated tax paid and withheld
  80  carriedd               $ 11  PC    -   -   +         installment d: overpayment from the previous column
  81  availabled             $ 11  PC    -   -   +         installment d: payments plus the overpayment carried
  82  underpaymentd          $ 11  PC    -   -   +         installment d: underpayment
  83  overpaymentd           $ 11  PC    -   -   +         installment d: overpayment
  84  datePaidd              A 8   C     MDY -   +         installment d: date the underpayment was paid
  85  days91d                I 3   C     -   -   +         installment d: days in 1991
  86  days92d                I 3   C     -   -   +         installment d: days in 1992
  87  penalty91d             $ 11  PC    -   -   +         installment d: penalty for the days in 1991 (10%)
  88  penalty92d             $ 11  PC    -   -   +         installment d: penalty for the days in 1992 (9%)
  89  penalty                $ 12  PC    -   -   +         total penalty for Form 1040 line 65
  90  line65Code             A 3   P     -   -   +         line 65 code: A, B, C, D or blank
