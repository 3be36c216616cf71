# Schedule B
form 3
print SCHB
title Schedule B
plain N
limit 1
block 870
fields 52






page 1
screen 3
|SCHEDULE B  (Form 1040)     Interest and Dividend Income                  1991
|Part I   Interest Income
|  1   List name of payer. Seller-financed mortgage interest first
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|      Add the amounts above ................................. C  ____________
|      Less: Nominee distribution .............    ____________
|            Accrued interest .................    ____________
|            Tax-exempt interest ..............    ____________
|            OID adjustment ...................    ____________
|  2   Subtract the adjustments from the total ............... C  ____________
|  3   Excludable savings bond interest (Form 8815) ..........    ____________
|  4   Subtract line 3 from line 2 (Form 1040 line 8a) ....... C  ____________
end
fields
  0   mortgageInterest       $ 12  @6,51 1S  41  +         interest on a seller-financed mortgage
  1   mortgageName           A 38  -     -   -   +         seller-financed mortgage: payer name and address
  2   payer1                 A 38  -     -   -   +         interest payer 1
  3   interest1              $ 12  -     1   41  +         interest from payer 1
  4   payer2                 A 38  -     -   -   +         interest payer 2
  5   interest2              $ 12  -     -   -   +         interest from payer 2
  6   payer3                 A 38  -     -   -   +         interest payer 3
  7   interest3              $ 12  -     -   -   +         interest from payer 3
  8   payer4                 A 38  -     -   -   +         interest payer 4
  9   interest4              $ 12  -     -   -   +         interest from payer 4
  10  payer5                 A 38  -     -   -   +         interest payer 5
  11  interest5              $ 12  -     -   -   +         interest from payer 5
  12  payer6                 A 38  -     -   -   +         interest payer 6
  13  interest6              $ 12  -     -   -   +         interest from payer 6
  14  interestTotal          $ 12  PC    -   -   +         interest total before adjustments (printed as the subtotal)
  15  nominee                $ 12  -     -   -   +         nominee distribution
  16  accrued                $ 12  -     -   -   +         accrued interest paid on bonds bought
  17  taxExempt              $ 12  -     -   -   +         tax-exempt interest (Form 1040 line 8b)
  18  oid                    $ 12  -     -   -   +         original issue discount adjustment
  19  line2                  $ 12  PC    -   -   +         interest after the adjustments
  20  line3                  $ 12  -     -   -   +         excludable interest on series EE bonds
  21  line4                  $ 12  PC    -   -   main:83   taxable interest (Form 1040 line 8a)

page 2
screen 3
|SCHEDULE B  (Form 1040)  Page 2
|Part II  Dividend Income
|  5   List name of payer
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|       ______________________________________     ____________
|      Add the amounts above ................................. C  ____________
|      Less: Nominee distribution .............    ____________
|  6   Subtract the nominee distribution ..................... C  ____________
|  7   Capital gain distributions .............    ____________
|  8   Nontaxable distributions ...............    ____________
|  9   Add lines 7 and 8 ..................................... C  ____________
|  10  Subtract line 9 from line 6 (Form 1040 line 9) ........ C  ____________
end
fields
  22  divPayer1              A 38  -     -   -   329       dividend payer 1
  23  dividend1              $ 12  -     5   41  +         dividends from payer 1
  24  divPayer2              A 38  -     -   -   +         dividend payer 2
  25  dividend2              $ 12  -     -   -   +         dividends from payer 2
  26  divPayer3              A 38  -     -   -   +         dividend payer 3
  27  dividend3              $ 12  -     -   -   +         dividends from payer 3
  28  divPayer4              A 38  -     -   -   +         dividend payer 4
  29  dividend4              $ 12  -     -   -   +         dividends from payer 4
  30  divPayer5              A 38  -     -   -   +         dividend payer 5
  31  dividend5              $ 12  -     -   -   +         dividends from payer 5
  32  divPayer6              A 38  -     -   -   +         dividend payer 6
  33  dividend6              $ 12  -     -   -   +         dividends from payer 6
  34  divPayer7              A 38  -     -   -   +         dividend payer 7
  35  dividend7              $ 12  -     -   -   +         dividends from payer 7
  36  divPayer8              A 38  -     -   -   +         dividend payer 8
  37  dividend8              $ 12  -     -   -   +         dividends from payer 8
  38  divPayer9              A 38  -     -   -   +         dividend payer 9
  39  dividend9              $ 12  -     -   -   +         dividends from payer 9
  40  divPayer10             A 38  -     -   -   +         dividend payer 10
  41  dividend10             $ 12  -     -   -   +         dividends from payer 10
  42  dividendTotal          $ 12  PC    -   -   +         dividend total (printed as the subtotal)
  43  divNominee             $ 12  -     -   -   +         nominee distribution of dividends
  44  line6                  $ 12  PC    -   -   +         dividends after the nominee distribution
  45  line7                  $ 12  -     7   41  +         capital gain distributions (for Form 1040 line 14)
  46  line8                  $ 12  -     8   41  +         nontaxable distributions
  47  line9                  $ 12  PC    -   -   +         capital gain and nontaxable distributions
  48  line10                 $ 12  PC    -   -   main:85   dividend income (Form 1040 line 9)

page 3
screen 3
|SCHEDULE B  (Form 1040)  Page 3
|Part III  Foreign Accounts and Foreign Trusts
|  11a At any time during 1991, did you have an interest in or a signature   _
|      or other authority over a financial account in a foreign country?
|  11b If "Yes," enter the name of the foreign country    ____________________
|  12  Were you the grantor of, or transferor to, a foreign trust .......    _
|      which existed during 1991?
end
fields
  49  line11a                Y 1   -     -   -   783       interest in or signature authority over a foreign account
  50  line11b                A 20  -     -   -   +         name of the foreign country
  51  line12                 Y 1   -     -   -   +         grantor of or transferor to a foreign trust
