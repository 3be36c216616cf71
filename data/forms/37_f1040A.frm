# Form 1040A, the short main form. It has no block of its own: every line is
# a place of the resident main block, named by the Form 1040 field that means
# the same (wages, interest, adjusted gross income, tax, credits, payments,
# refund, amount owed ...), so the calculation and the printing see one value.
form 37
print 1040A
title Form 1040A
plain N
limit 1
block 1264
fields 143

# Label, filing status, exemptions 6a and 6b
page 1
screen 3
|FORM 1040A            U.S. Individual Income Tax Return                1991
:1                     1                                                1
|First name, initial   ____________________   Last name    ____________________
|Social security no    ___________   Occupation             ____________________
|Spouse's first name   ____________________   Last name    ____________________
|Spouse's SSN          ___________   Spouse's occupation    ____________________
|Home address          ______________________________   Apt. no.    _____
|City                  ____________________   State   __   ZIP code   __________
|Presidential Election Campaign, $1 to the fund?   You (Y/N)   _   Spouse   _
|Filing status:   1 Single   2 Married filing joint return
:1
|  3 Married filing separate return   4 Head of household
|  5 Qualifying widow(er) with dependent child ............ Status (1-5)   _
|  3: Spouse's full name   ______________________________
|  4: Qualifying child's name (if not your dependent)   ____________________
|  5: Year spouse died   19   __
|Can your parent (or someone else) claim you as a dependent? (Y/N) .......   _
|Exemptions:
:1
|  6a Yourself   _   6b Spouse   _       No. of boxes checked on 6a and 6b C  __
end
fields
# idx name              kind width flags  code sup place  description
  0   firstName         A    20    -      -    -   main:0 your first name and initial
  1   lastName          A    20    -      -    -   main:1 your last name
  2   ssn               A    11    -      P4   -   main:2 your social security number
  3   occupation        A    20    -      -    -   main:3 your occupation
  4   spouseFirstName   A    20    -      -    -   main:4 spouse's first name and initial
  5   spouseLastName    A    20    -      -    -   main:5 spouse's last name
  6   spouseSsn         A    11    -      P4   -   main:6 spouse's social security number
  7   spouseOccupation  A    20    -      -    -   main:7 spouse's occupation
  8   street            A    30    -      -    -   main:8 home address (number and street)
  9   city              A    20    -      -    -   main:9 city, town or post office
  10  state             A    2     -      -    -   main:10 state
  11  zip               A    10    -      -    -   main:11 ZIP code
  12  campaignYou       Y    1     -      -    -   main:12 $1 to the presidential campaign fund (you)
  13  campaignSpouse    Y    1     -      -    -   main:13 $1 to the presidential campaign fund (spouse)
  14  filingStatus      B    1     -      F1   -   main:14 filing status 1-5
  15  mfsSpouseName     A    30    -      -    -   main:15 status 3: spouse's full name
  16  hohChildName      A    20    -      -    -   main:16 status 4: qualifying child's name
  17  widowYear         A    2     -      -    -   main:17 status 5: year spouse died (19__)
  18  canBeClaimed      Y    1     -      -    -   main:18 someone else can claim you as a dependent
  19  aptNo             A    5     @8,68  -    -   main:21 apartment number
  20  line6a            B    1     P      -    -   main:22 box 6a yourself
  21  line6b            B    1     P      -    -   main:23 box 6b spouse
  22  line6ab           I    2     PC     -    -   main:24 number of boxes checked on 6a and 6b

# Dependents 6c, 6d, 6e
page 2
screen 3
|6c Dependents
:1
| Code    (1) Name             (2) Under (3) Social     (4) Relation- (5) No. of
| 1-3     (first, initial, last) age 1   security no.   ship          months
|1   _    ____________________    _      ___________    ___________    __
|2   _    ____________________    _      ___________    ___________    __
|3   _    ____________________    _      ___________    ___________    __
|4   _    ____________________    _      ___________    ___________    __
|5   _    ____________________    _      ___________    ___________    __
|6   _    ____________________    _      ___________    ___________    __
|    Code: 1 child who lived with you   2 child who did not live with you due
|    to divorce or separation   3 other dependent
|    More than six dependents: dependents statement (F6) ...............    _
|    No. of your children on 6c who lived with you .................... C  __
|    No. of your children on 6c who didn't live with you (see code 2) . C  __
|    No. of other dependents on 6c .................................... C  __
|6d If your child didn't live with you but is claimed as your dependent
|   under a pre-1985 agreement, check here (X) .........................    _
|6e Total number of exemptions claimed ................................ C  __
end
fields
# idx name              kind width flags  code sup place  description
  23  dep1Code          B    1     -      T    -   main:25 dependent 1: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  24  dep1Name          A    20    -      -    -   main:26 dependent 1 name
  25  dep1Under1        B    1     -      X    -   main:27 dependent 1 under age 1
  26  dep1Ssn           A    11    -      P4   -   main:28 dependent 1 social security number
  27  dep1Relation      A    11    -      -    -   main:29 dependent 1 relationship
  28  dep1Months        A    2     -      mm   -   main:30 dependent 1 months lived in your home
  29  dep2Code          B    1     -      T    -   main:31 dependent 2: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  30  dep2Name          A    20    -      -    -   main:32 dependent 2 name
  31  dep2Under1        B    1     -      X    -   main:33 dependent 2 under age 1
  32  dep2Ssn           A    11    -      P4   -   main:34 dependent 2 social security number
  33  dep2Relation      A    11    -      -    -   main:35 dependent 2 relationship
  34  dep2Months        A    2     -      mm   -   main:36 dependent 2 months lived in your home
  35  dep3Code          B    1     -      T    -   main:37 dependent 3: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  36  dep3Name          A    20    -      -    -   main:38 dependent 3 name
  37  dep3Under1        B    1     -      X    -   main:39 dependent 3 under age 1
  38  dep3Ssn           A    11    -      P4   -   main:40 dependent 3 social security number
  39  dep3Relation      A    11    -      -    -   main:41 dependent 3 relationship
  40  dep3Months        A    2     -      mm   -   main:42 dependent 3 months lived in your home
  41  dep4Code          B    1     -      T    -   main:43 dependent 4: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  42  dep4Name          A    20    -      -    -   main:44 dependent 4 name
  43  dep4Under1        B    1     -      X    -   main:45 dependent 4 under age 1
  44  dep4Ssn           A    11    -      P4   -   main:46 dependent 4 social security number
  45  dep4Relation      A    11    -      -    -   main:47 dependent 4 relationship
  46  dep4Months        A    2     -      mm   -   main:48 dependent 4 months lived in your home
  47  dep5Code          B    1     -      T    -   main:49 dependent 5: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  48  dep5Name          A    20    -      -    -   main:50 dependent 5 name
  49  dep5Under1        B    1     -      X    -   main:51 dependent 5 under age 1
  50  dep5Ssn           A    11    -      P4   -   main:52 dependent 5 social security number
  51  dep5Relation      A    11    -      -    -   main:53 dependent 5 relationship
  52  dep5Months        A    2     -      mm   -   main:54 dependent 5 months lived in your home
  53  dep6Code          B    1     -      T    -   main:55 dependent 6: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  54  dep6Name          A    20    -      -    -   main:56 dependent 6 name
  55  dep6Under1        B    1     -      X    -   main:57 dependent 6 under age 1
  56  dep6Ssn           A    11    -      P4   -   main:58 dependent 6 social security number
  57  dep6Relation      A    11    -      -    -   main:59 dependent 6 relationship
  58  dep6Months        A    2     -      mm   -   main:60 dependent 6 months lived in your home
  59  moreDependents    B    1     -      -    42  main:61 more than six dependents: the dependents statement is attached here
  60  line6cLived       I    2     PC     -    -   main:62 6c children who lived with you (code 1)
  61  line6cApart       I    2     PC     -    -   main:63 6c children who did not live with you (code 2)
  62  line6cOther       I    2     PC     -    -   main:64 6c other dependents (code 3)
  63  line6d            B    1     -      X    -   main:65 6d pre-1985 agreement box
  64  line6e            I    2     PC     -    -   main:66 6e total number of exemptions

# Total income, lines 7 to 14
page 3
screen 3
|FIGURE YOUR TOTAL INCOME
:1
|    W-2 wages: yours ..........................    ____________
|    W-2 wages: spouse's .......................    ____________
|    Taxable dependent care benefits (Sch. 2) ..    ____________
|7   Wages, salaries, tips, etc.   __   ___ .................... C  ____________
|8a  Taxable interest income (Schedule 1 if over $400) .........    ____________
|8b  Tax-exempt interest (not on line 8a) ...... C  ____________
|9   Dividends (Schedule 1 if over $400) .......................    ____________
|10a Total IRA distributions ...................    ____________
|10b Taxable amount ............................................    ____________
|11a Total pensions and annuities ..............    ____________
|11b Taxable amount ............................................ C  ____________
|12  Unemployment compensation .................................    ____________
|13a Social security benefits ..................    ____________
|13b Taxable amount   _ ........................................ C  ____________
|14  Add lines 7 through 13b. This is your total income ........ C  ____________
|    Earned income: yours ...................... C  ____________
|    Earned income: spouse's ................... C  ____________
|    Unearned income (line 14 less earned income) .............. C  ____________
end
fields
# idx name              kind width flags  code sup place  description
  65  w2WagesYou        $    12    -      7    43  main:75 your W-2 wages
  66  w2WagesSpouse     $    12    -      7    43  main:76 spouse's W-2 wages
  67  taxableDcb        $    12    -      -    -   main:77 taxable dependent care benefits (Schedule 2)
  68  line7Note         A    2     P      -    -   main:79 line 7 note: FB when a W-2 shows fringe benefits
  69  dcbNote           A    3     P      -    -   main:80 line 7 note: DCB when dependent care benefits are taxable
  70  line7             $    12    PC     -    -   main:81 7 wages, salaries, tips
  71  line8a            $    12    -      8a   38  main:83 8a taxable interest income
  72  line8b            $    12    C      8b   41  main:84 8b tax-exempt interest income
  73  line9             $    12    -      9    38  main:85 9 dividends
  74  line10a           $    12    -      10a  41  main:93 10a total IRA distributions
  75  line10b           $    12    -      10b  41  main:94 10b taxable IRA distributions
  76  line11a           $    12    -      11a  44  main:95 11a total pensions and annuities
  77  line11b           $    12    C      11b  41  main:96 11b taxable pensions and annuities
  78  line12            $    12    -      12   41  main:101 12 unemployment compensation
  79  line13Note        B    1     P      -    -   main:104 line 13 note: D
  80  line13a           $    12    @16,52 13a  55  main:102 13a social security benefits
  81  line13b           $    12    C      -    -   main:103 13b taxable social security benefits
  82  line14            $    12    PEC    -    -   main:110 14 total income
  83  earnedYou         $    12    C      -    -   main:111 your earned income
  84  earnedSpouse      $    12    C      -    -   main:112 spouse's earned income
  85  unearned          $    12    PC     -    -   main:113 unearned income (line 14 less earned income)

# Adjusted gross income, taxable income, tax and credits, lines 15a to 24
page 4
screen 3
|15a Your IRA deduction ........................ C  ____________
|15b Spouse's IRA deduction .................... C  ____________
|15c Add lines 15a and 15b. These are your total adjustments ... C  ____________
|16  Line 14 less line 15c. This is your adjusted gross income . C  ____________
|17a You were 65 or older   _   Blind   _
|    Spouse was 65 or older   _   Blind   _   Boxes checked ........... C  __
|17b Your parent (or someone else) can claim you as a dependent ........    _
|17c Separate return, spouse itemizes; or dual-status alien (X) ........    _
|18  Standard deduction for your filing status ................. C  ____________
|19  Subtract line 18 from line 16 ............................. C  ____________
|20  Multiply $2,150 by the number of exemptions on line 6e .... C  ____________
|21  Line 19 less line 20. This is your taxable income ......... C  ____________
|    Tax Table ................................. C  ____________
|    Form 8615 .................................    ____________
|22  Tax from the Tax Table   _   or Form 8615   _ ............. C  ____________
|23a Child and dependent care credit (Sch. 2) ..    ____________
|23b Credit for the elderly, disabled (Sch. 3) .    ____________
|23c Add lines 23a and 23b. These are your total credits ....... C  ____________
|24  Subtract line 23c from line 22 ............................ C  ____________
end
fields
# idx name              kind width flags  code sup place  description
  86  line15a           $    12    C      15a  47  main:114 15a your IRA deduction
  87  line15b           $    12    C      15b  41  main:115 15b spouse's IRA deduction
  88  line15c           $    12    PC     -    -   main:127 15c total adjustments
  89  line16            $    12    PEC    -    -   main:128 16 adjusted gross income
  90  line17aYou65      B    1     -      X    -   main:129 17a you were 65 or older
  91  line17aYouBlind   B    1     -      X    -   main:130 17a you were blind
  92  line17aSpouse65   B    1     -      X    -   main:131 17a spouse was 65 or older
  93  line17aSpouseBlind B    1     -      X    -   main:132 17a spouse was blind
  94  line17a           I    2     PC     -    -   main:133 17a number of boxes checked
  95  line17b           B    1     P      -    -   main:134 17b someone else can claim you as a dependent
  96  line17c           B    1     -      X    -   main:135 17c spouse itemizes or dual-status alien
  97  line18            $    12    C      -    -   main:138 18 standard deduction
  98  line19            $    12    C      -    -   main:140 19 line 16 less line 18
  99  line20            $    12    PC     -    -   main:141 20 exemptions ($2,150 each)
  100 line21            $    12    EC     -    -   main:142 21 taxable income
  101 taxTable          $    12    C      -    -   main:143 22 tax from the Tax Table
  102 tax8615           $    12    -      22   34  main:145 22 tax from Form 8615
  103 line22Table       B    1     P      -    -   main:147 22 box Tax Table
  104 line22F8615       B    1     P      -    -   main:150 22 box Form 8615
  105 line22            $    12    PC     -    -   main:151 22 tax
  106 line23a           $    12    -      23a  39  main:157 23a credit for child and dependent care expenses
  107 line23b           $    12    -      23b  40  main:159 23b credit for the elderly or the disabled
  108 line23c           $    12    PC     -    -   main:167 23c total credits
  109 line24            $    12    PC     -    -   main:168 24 line 22 less line 23c

# Payments, refund or amount you owe, lines 25 to 31
page 5
screen 3
|25  Advance earned income credit payments from Form W-2 .......    ____________
|26  Add lines 24 and 25. This is your total tax ............... C  ____________
|27a Tax withheld   any from 1099 (X)   _ ...... C  ____________
|    1990 overpayment applied ..    ____________
|    Paid by 04-15-91 ..........    ____________
|    Paid by 06-17-91 ..........    ____________
|    Paid by 09-16-91 ..........    ____________
|    Paid by 01-15-92 ..........    ____________
|27b 1991 estimated payments, amount applied ... C  ____________
|27c Earned income credit   N = not wanted   _ .    ____________
|27d Add lines 27a, 27b, 27c. These are your total payments .... C  ____________
|28  Amount you OVERPAID (line 27d less line 26) ............... C  ____________
|29  Amount of line 28 you want REFUNDED TO YOU ................ C  ____________
|30  Amount APPLIED TO 1992 ESTIMATED TAX ......    ____________
|31  AMOUNT YOU OWE (line 26 less line 27d) ....................    ____________
|    Estimated tax penalty (also on 31)   ___ ..    ____________
|
|Forms without a line (F6):   1992 estimated tax worksheet   _   8453   _
end
fields
# idx name              kind width flags  code sup place  description
  110 line25            $    12    -      -    -   main:178 25 advance earned income credit payments
  111 line26            $    12    PEC    -    -   main:179 26 total tax
  112 line27a           $    12    C      -    -   main:180 27a federal income tax withheld
  113 line27aBox        B    1     @5,40  X    -   main:181 27a box: some withholding is from Forms 1099 or W-2P
  114 est1990           $    12    -      -    -   main:182 27b 1990 overpayment applied
  115 estPay1           $    12    -      -    -   main:183 27b estimated payment due 04-15-91
  116 estPay2           $    12    -      -    -   main:184 27b estimated payment due 06-17-91
  117 estPay3           $    12    -      -    -   main:185 27b estimated payment due 09-16-91
  118 estPay4           $    12    -      -    -   main:186 27b estimated payment due 01-15-92
  119 line27b           $    12    PC     -    -   main:187 27b estimated tax payments and amount applied
  120 eicAnswer         Y    1     -      -    -   main:188 N when you do not want the earned income credit
  121 line27c           $    12    -      27c  58  main:189 27c earned income credit
  122 line27d           $    12    PC     -    -   main:195 27d total payments
  123 penaltyCode       A    3     P@18,42 -    -   main:196 penalty code of Form 2210 (box A-D)
  124 line28            $    12    PEC    -    -   main:197 28 amount overpaid
  125 line29            $    12    PEC    -    -   main:198 29 amount refunded to you
  126 line30            $    12    -      -    -   main:199 30 amount applied to 1992 estimated tax
  127 line31            $    12    E      31   17  main:200 31 amount you owe
  128 penalty           $    12    -      -    -   main:201 estimated tax penalty (included on line 31)
  129 suppEstTax        B    1     -      -    36  main:74 1992 estimated tax worksheet is attached here
  130 supp8453          B    1     -      -    4   main:72 Form 8453 (electronic filing) is attached here

# Signature and paid preparer
page 6
screen 3
|PAID PREPARER'S USE ONLY
:1
|    Fill in from the preparer set-up (N = keep as typed)     _
|    Check if self-employed (X) ....    _
|    Firm (yours if self-employed) .    ______________________________
|    E.I. No. ......................    ___________
|    Preparer's name ...............    ______________________________
|    Address .......................    ______________________________
|    City ..........................    ____________________   State   __
|    ZIP code ......................    __________
|    Preparer's social security no.     ___________
|    Telephone .....................    ____________
|
|SIGN HERE
:1
|    Date signed (MM-DD-YY) ........    ________
end
fields
# idx name              kind width flags  code sup place  description
  131 preparerAnswer    Y    1     -      -    -   main:202 N keeps the paid-preparer lines as typed
  132 prepSelfEmployed  B    1     -      X    -   main:203 paid preparer: self-employed box
  133 prepFirm          A    30    -      -    -   main:204 paid preparer: firm's name
  134 prepEin           A    11    -      P4   -   main:205 paid preparer: employer identification number
  135 prepName          A    30    -      -    -   main:206 paid preparer: name
  136 prepAddress       A    30    -      -    -   main:207 paid preparer: address
  137 prepCity          A    20    -      -    -   main:208 paid preparer: city
  138 prepState         A    2     -      -    -   main:209 paid preparer: state
  139 prepZip           A    10    -      -    -   main:210 paid preparer: ZIP code
  140 prepSsn           A    11    -      P4   -   main:211 paid preparer: social security number
  141 prepPhone         A    12    -      -    -   main:212 paid preparer: telephone number
  142 dateSigned        A    8     -      MDY  -   main:213 date the return is signed
