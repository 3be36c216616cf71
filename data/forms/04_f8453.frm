# Form 8453
form 4
print 8453
title Form 8453
plain N
limit 1
block 452
fields 48



page 1
screen 3
|FORM 8453  Individual Income Tax Declaration for Electronic Filing      1991
|      Your first name    ____________    _    ________________
|      Your SSN ......    ___________
|      Spouse's name .    ____________    _    ________________
|      Spouse's SSN ..    ___________
|      Home address ..    _________________________
|      City, state, ZIP   _________________________
|      Declaration control number   ____________    __
|Part I  Tax Return Information
|  1   Total income (Form 1040 line 23) ...................... C  ____________
|  3   Total tax (Form 1040 line 53) ......................... C  ____________
|  4   Federal income tax withheld (Form 1040 line 54) ....... C  ____________
|      Some withholding is from Forms 1099 or W-2P (X) .    _
|      Amount overpaid (Form 1040 line 61) ................... C  ____________
|      Applied to 1992 estimated tax (Form 1040 line 63) .....    ____________
end
fields
  0   firstName              A 12  P     -   -   +         taxpayer: first name (the initial split off)
  1   initial                A 1   P     -   -   +         taxpayer: middle initial
  2   lastName               A 16  P     -   -   +         taxpayer: last name
  3   ssn                    A 11  P     P4  -   +         taxpayer: social security number
  4   spouseFirstName        A 12  P     -   -   +         spouse: first name (the initial split off)
  5   spouseInitial          A 1   P     -   -   +         spouse: middle initial
  6   spouseLastName         A 16  P     -   -   +         spouse: last name
  7   spouseSsn              A 11  P     P4  -   +         spouse: social security number
  8   address                A 25  P     -   -   +         home address (street)
  9   dcn                    A 12  @10,36 -   -   +         declaration control number
  10  dcnYear                A 2   @10,52 -   -   +         declaration control number: year digits
  11  line1                  $ 12  PC@12,66 -   -   main:110  total income (Form 1040 line 23)
  12  line3                  $ 12  PC@13,66 -   -   main:179  total tax (Form 1040 line 53)
  13  line4Box               B 1   @15,60 X   -   main:181  box: some withholding is from Forms 1099 or W-2P
  14  line4                  $ 12  PC@14,66 -   -   main:180  federal income tax withheld (Form 1040 line 54; overridden there)
  15  overpaid               $ 12  PC@16,66 -   -   main:197  amount overpaid (Form 1040 line 61)
  16  applied                $ 12  @17,66 -   -   main:199  amount applied to 1992 estimated tax (Form 1040 line 63)
  17  city                   A 25  P     -   -   130       city, state and ZIP code

page 2
screen 3
|FORM 8453  Page 2
|  2   Taxable income (Form 1040 line 37) .................... C  ____________
|  5   Refund (Form 1040 line 62) ............................ C  ____________
|  6   Amount you owe (Form 1040 line 64) .................... C  ____________
|Part II  Direct Deposit of Refund
|      Do you want the refund deposited directly? (Y/N) .................    _
|  7   Routing transit number ...................................    _________
|  8   Depositor account number .........................    _________________
|  9   Type of account: C checking, S savings ...........................    _
|Part III  Declaration of Taxpayer
|      Date you signed ...........................................    ________
|      Date your spouse signed ...................................    ________
|      Name control (first four letters of last name) ................    ____
|      State return also filed electronically? (Y/N) ....................    _
|      First return filed electronically? (Y/N) .........................    _
end
fields
  18  rtn                    A 9   @9,69 -   -   +         routing transit number of the financial institution
  19  dan                    A 17  @10,61 -   -   +         depositor account number
  20  line2                  $ 12  PC    -   -   +         taxable income (Form 1040 line 37)
  21  line5                  $ 12  PC    -   -   +         refund (Form 1040 line 62)
  22  line6                  $ 12  PC    -   -   +         amount you owe (Form 1040 line 64)
  23  directDeposit          Y 1   -     -   -   +         direct deposit of the refund wanted
  24  accountType            B 1   -     UP  -   +         type of account: C checking, S savings
  25  dateSigned             A 8   -     DT2 -   +         date the taxpayer signed
  26  spouseDateSigned       A 8   -     DT2 -   +         date the spouse signed
  27  nameControl            A 4   -     UP  -   +         name control
  28  stateElectronic        Y 1   -     -   -   +         state return filed electronically too
  29  firstElectronic        Y 1   -     -   -   +         first return filed electronically

page 3
screen 3
|FORM 8453  Page 3   Part IV  Electronic Return Originator and Paid Preparer
|      Copy the preparer from the set-up? (Y/N) .........................    _
|      Preparer is self-employed (X) ....................................    _
|      Preparer's name ...............    ____________________
|      Firm name .....................    ____________________
|      Address .......................    ____________________
|      City, state, ZIP ..............    ____________________
|      State and ZIP code ............    __    __________
|      Employer ID number ............    __________
|      Preparer's SSN ................    ___________
|      Telephone number ..............    ____________
|      The originator is also the paid preparer? (Y/N) ..................    _
|      Originator (name or firm) .....    ____________________
|      Originator EIN or SSN .........    ___________
|      Originator address ............    ____________________
|      Originator city, ZIP ..........    ____________________
|      Originator signed on ..........    ________
|      Electronic filer ID number ....    ______
end
fields
  30  preparerCopy           Y 1   -     -   -   +         N = do not copy the paid preparer from the program set-up
  31  preparerSelf           B 1   -     X   -   +         paid preparer is self-employed
  32  preparerName           A 20  -     -   -   +         paid preparer: name
  33  preparerFirm           A 20  -     -   -   +         paid preparer: firm
  34  preparerAddress        A 20  -     -   -   +         paid preparer: address
  35  preparerCity           A 20  -     -   -   +         paid preparer: city
  36  preparerState          A 2   -     -   -   +         paid preparer: state
  37  preparerZip            A 10  -     -   -   +         paid preparer: ZIP code
  38  preparerEin            A 10  -     -   -   +         paid preparer: employer identification number
  39  preparerSsn            A 11  -     P4  -   +         paid preparer: social security number
  40  preparerPhone          A 12  -     -   -   +         paid preparer: telephone number
  41  eroIsPreparer          Y 1   -     -   -   +         originator is the paid preparer
  42  eroName                A 20  -     -   -   +         electronic return originator: name or firm
  43  eroId                  A 11  -     P4  -   +         electronic return originator: EIN or SSN
  44  eroAddress             A 20  -     -   -   +         electronic return originator: address
  45  eroCity                A 20  -     -   -   +         electronic return originator: city, state and ZIP code
  46  eroDate                A 8   -     DT2 -   +         electronic return originator: date
  47  efin                   A 6   -     -   -   +         electronic filer identification number
