# Form W-2 Wage and Tax Statement
form 43
print W2
title Form W-2
plain N
limit 25
block 328
fields 43

page 1
screen 3
| FORM W-2            Wage and Tax Statement                    1991             |
|                                                                                |
|      Whose W-2 is this?  1 = taxpayer, 2 = spouse ....    _                    |
|      Employer's name    ______________________________                         |
|                                                                                |
| 10 Wages, tips, other .    ___________  9 Federal tax withheld     ___________ |
| 12 Soc. sec. wages ....    ___________  13 Soc. sec. tips .....    ___________ |
| 14 Medicare wages .....    ___________  11 Soc. sec. tax w/h ..    ___________ |
| 7 Allocated tips ......    ___________  8 Advance EIC payment .    ___________ |
| 22 Dep. care benefits .    ___________  15 Medicare tax w/h ...    ___________ |
|                                                                                |
| State      25 State wages      24 State income tax                             |
|    __       ___________         ___________                                    |
|    __       ___________         ___________                                    |
| 29 Locality    28 Local wages      27 Local income tax                         |
|    ________     ___________         ___________                                |
|    ________     ___________         ___________                                |
|                                                                                |
| 16a Fringe benefits ...    ___________  Wages not in box 10 ...    ___________ |
| 16 Nonqualified plans .........................................    ___________ |
end
fields
  0   owner        B 1   -     EE   -   0         owner: 1 taxpayer, 2 spouse
  1   employer     A 30  -     -    -   1         employer's name (copy description)
  2   box10Wages   $ 11  E     -    -   32        wages, tips, other compensation
  3   box9FederalTax $ 11  -     -    -   36        federal income tax withheld
  4   box12SsWages $ 11  -     -    -   40        social security wages
  5   box13SsTips  $ 11  -     -    -   44        social security tips (tips reported to the employer)
  6   box14MedicareWages $ 11  -     -    -   48        Medicare wages and tips
  7   box11SsTax   $ 11  -     -    -   52        social security tax withheld
  8   box7AllocatedTips $ 11  -     -    -   56        allocated tips
  9   box8AdvanceEic $ 11  -     -    -   60        advance earned income credit payment
  10  box22DependentCare $ 11  -     -    -   64        dependent care benefits
  11  box15MedicareTax $ 11  -     -    -   68        Medicare tax withheld
  12  state1       A 2   -     UP   -   72        name of state (first)
  13  box25StateWages1 $ 11  -     -    -   75        state wages, tips (first state)
  14  box24StateTax1 $ 11  -     -    -   79        state income tax (first state)
  15  state2       A 2   -     UP   -   83        name of state (second)
  16  box25StateWages2 $ 11  -     -    -   86        state wages, tips (second state)
  17  box24StateTax2 $ 11  -     -    -   90        state income tax (second state)
  18  locality1    A 8   -     -    -   94        name of locality (first)
  19  box28LocalWages1 $ 11  -     -    -   103       local wages, tips (first locality)
  20  box27LocalTax1 $ 11  -     -    -   107       local income tax (first locality)
  21  locality2    A 8   -     -    -   111       name of locality (second)
  22  box28LocalWages2 $ 11  -     -    -   120       local wages, tips (second locality)
  23  box27LocalTax2 $ 11  -     -    -   124       local income tax (second locality)
  24  box16aFringe $ 11  -     -    -   128       fringe benefits included in box 10
  25  extraWages   $ 11  -     -    -   132       other wages to add to Form 1040 line 7
  26  box16Nonqualified $ 11  -     -    -   136       nonqualified plans

page 2
screen 3
| FORM W-2            Wage and Tax Statement                    1991   Employer  |
|                                                                                |
|    3 Employer's identification number      ___________                         |
|    2 Employer's address     ______________________________                     |
|      City/state/ZIP         ______________________________                     |
|    4 Employer's state I.D. number          ______________                      |
|    1 Control number                        ______________                      |
|                                                                                |
| 6  Check the boxes that apply (X):                                             |
| Statutory employee                   _  Deceased                             _ |
| Pension plan                         _  Legal representative                 _ |
| 942 employee                         _  Subtotal                             _ |
| Deferred compensation                _  Void                                 _ |
|                                                                                |
| 17 Box 17 amount ......    ___________  18 Other ..............    ___________ |
|      Box 17 and 18 description        ____________________                     |
end
fields
  27  box3Ein      A 11  -     P4   -   140       employer's identification number
  28  employerAddress A 30  -     -    -   152       employer's street address
  29  employerCity A 30  -     -    -   183       employer's city, state and ZIP code
  30  box4StateId  A 14  -     -    -   214       employer's state identification number
  31  box1Control  A 14  -     -    -   229       control number
  32  box6Statutory B 1   -     X    -   244       statutory employee
  33  box6Deceased B 1   -     X    -   245       deceased
  34  box6Pension  B 1   -     X    -   246       pension plan
  35  box6LegalRep B 1   -     X    -   247       legal representative
  36  box6Emp942   B 1   -     X    -   248       942 employee
  37  box6Subtotal B 1   -     X    -   249       subtotal
  38  box6Deferred B 1   -     X    -   250       deferred compensation
  39  box6Void     B 1   -     X    -   251       void
  40  box17        $ 11  -     -    -   252       box 17 amount (see instructions for Form W-2)
  41  box18Other   $ 11  -     -    -   256       box 18 other
  42  box18Text    A 20  -     -    -   260       description of boxes 17 and 18
