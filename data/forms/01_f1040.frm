# Form 1040, the main form of a return. Its places make up the resident
# main block (1264 bytes), shared with Form 1040A (form 37): a 1040A line that
# means the same names the place of its 1040 line here.
#
# Places emptied when supporting copies are deleted (only these sources fill them):
#   596 598 600  6c counts (dependents statement)
#   624 628      W-2 wages, yours and spouse's (W-2)
#   1006 1038    line 52 advance EIC and line 58 excess social security (W-2)
#   648 652 656  lines 8a, 8b, 9 (Schedule B, 1040A Schedule 1)
#   732 908      Form 8814 part of line 22 and Form 8814 tax (Form 8814)
# Lines the calculation writes only while no override is set carry C and stay
# open to the cursor; lines it always writes are protected. A line that a
# supporting form fills stays open so that F6 reaches it.
form 1
print 1040
title Form 1040
plain N
limit 1
block 1264
fields 214

# Label, filing status, exemptions 6a and 6b
page 1
screen 3
|FORM 1040              U.S. Individual Income Tax Return               1991
:1                      1                                               1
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
|Exempt from self-employment tax by Form 4361?   You (Y/N)   _   Spouse   _
|Exemptions:
:1
|  6a Yourself   _   6b Spouse   _       No. of boxes checked on 6a and 6b C  __
end
fields
# idx name              kind width flags  code sup place  description
  0   firstName         A    20    -      -    -   0      your first name and initial
  1   lastName          A    20    -      -    -   21     your last name
  2   ssn               A    11    -      P4   -   42     your social security number
  3   occupation        A    20    -      -    -   54     your occupation
  4   spouseFirstName   A    20    -      -    -   75     spouse's first name and initial
  5   spouseLastName    A    20    -      -    -   96     spouse's last name
  6   spouseSsn         A    11    -      P4   -   117    spouse's social security number
  7   spouseOccupation  A    20    -      -    -   129    spouse's occupation
  8   street            A    30    -      -    -   150    home address (number and street)
  9   city              A    20    -      -    -   181    city, town or post office
  10  state             A    2     -      -    -   202    state
  11  zip               A    10    -      -    -   205    ZIP code
  12  campaignYou       Y    1     -      -    -   216    $1 to the presidential campaign fund (you)
  13  campaignSpouse    Y    1     -      -    -   217    $1 to the presidential campaign fund (spouse)
  14  filingStatus      B    1     -      F1   -   218    filing status 1-5
  15  mfsSpouseName     A    30    -      -    -   219    status 3: spouse's full name
  16  hohChildName      A    20    -      -    -   250    status 4: qualifying child's name
  17  widowYear         A    2     -      -    -   271    status 5: year spouse died (19__)
  18  canBeClaimed      Y    1     -      -    -   274    someone else can claim you as a dependent
  19  f4361You          Y    1     -      -    -   275    you are exempt from SE tax (Form 4361)
  20  f4361Spouse       Y    1     -      -    -   276    spouse is exempt from SE tax (Form 4361)
  21  aptNo             A    5     @8,68  -    -   277    apartment number
  22  line6a            B    1     P      -    -   283    box 6a yourself
  23  line6b            B    1     P      -    -   284    box 6b spouse
  24  line6ab           I    2     PC     -    -   285    number of boxes checked on 6a and 6b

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
  25  dep1Code          B    1     -      T    -   287    dependent 1: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  26  dep1Name          A    20    -      -    -   288    dependent 1 name
  27  dep1Under1        B    1     -      X    -   309    dependent 1 under age 1
  28  dep1Ssn           A    11    -      P4   -   310    dependent 1 social security number
  29  dep1Relation      A    11    -      -    -   322    dependent 1 relationship
  30  dep1Months        A    2     -      mm   -   334    dependent 1 months lived in your home
  31  dep2Code          B    1     -      T    -   337    dependent 2: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  32  dep2Name          A    20    -      -    -   338    dependent 2 name
  33  dep2Under1        B    1     -      X    -   359    dependent 2 under age 1
  34  dep2Ssn           A    11    -      P4   -   360    dependent 2 social security number
  35  dep2Relation      A    11    -      -    -   372    dependent 2 relationship
  36  dep2Months        A    2     -      mm   -   384    dependent 2 months lived in your home
  37  dep3Code          B    1     -      T    -   387    dependent 3: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  38  dep3Name          A    20    -      -    -   388    dependent 3 name
  39  dep3Under1        B    1     -      X    -   409    dependent 3 under age 1
  40  dep3Ssn           A    11    -      P4   -   410    dependent 3 social security number
  41  dep3Relation      A    11    -      -    -   422    dependent 3 relationship
  42  dep3Months        A    2     -      mm   -   434    dependent 3 months lived in your home
  43  dep4Code          B    1     -      T    -   437    dependent 4: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  44  dep4Name          A    20    -      -    -   438    dependent 4 name
  45  dep4Under1        B    1     -      X    -   459    dependent 4 under age 1
  46  dep4Ssn           A    11    -      P4   -   460    dependent 4 social security number
  47  dep4Relation      A    11    -      -    -   472    dependent 4 relationship
  48  dep4Months        A    2     -      mm   -   484    dependent 4 months lived in your home
  49  dep5Code          B    1     -      T    -   487    dependent 5: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  50  dep5Name          A    20    -      -    -   488    dependent 5 name
  51  dep5Under1        B    1     -      X    -   509    dependent 5 under age 1
  52  dep5Ssn           A    11    -      P4   -   510    dependent 5 social security number
  53  dep5Relation      A    11    -      -    -   522    dependent 5 relationship
  54  dep5Months        A    2     -      mm   -   534    dependent 5 months lived in your home
  55  dep6Code          B    1     -      T    -   537    dependent 6: 1 child who lived with you, 2 child who did not (divorce, separation), 3 other
  56  dep6Name          A    20    -      -    -   538    dependent 6 name
  57  dep6Under1        B    1     -      X    -   559    dependent 6 under age 1
  58  dep6Ssn           A    11    -      P4   -   560    dependent 6 social security number
  59  dep6Relation      A    11    -      -    -   572    dependent 6 relationship
  60  dep6Months        A    2     -      mm   -   584    dependent 6 months lived in your home
  61  moreDependents    B    1     -      -    42  587    more than six dependents: the dependents statement is attached here
  62  line6cLived       I    2     PC     -    -   596    6c children who lived with you (code 1)
  63  line6cApart       I    2     PC     -    -   598    6c children who did not live with you (code 2)
  64  line6cOther       I    2     PC     -    -   600    6c other dependents (code 3)
  65  line6d            B    1     -      X    -   602    6d pre-1985 agreement box
  66  line6e            I    2     PC     -    -   603    6e total number of exemptions

# Income, lines 7 to 15
page 3
screen 3
|INCOME
:1
|    Form 2106 amounts for line 7 ..............    ____________
|    Forms with no line (F6):   2119   _   4684   _   4797   _   6252   _
|        8453   _   8582   _   1992 estimated tax worksheet   _
|    W-2 wages: yours ..........................    ____________
|    W-2 wages: spouse's .......................    ____________
|    Taxable dependent care benefits ........... C  ____________
|    Unreported tips (Form 4137) ............... C  ____________
|7   Wages, salaries, tips, etc.   __   ___ .................... C  ____________
|    Dependent care benefits on the W-2s ....... C  ____________
|8a  Taxable interest income (Schedule B if over $400) .........    ____________
|8b  Tax-exempt interest (not on line 8a) ...... C  ____________
|9   Dividend income (Schedule B if over $400) .................    ____________
|10  Taxable refunds of state and local income taxes ...........    ____________
|11  Alimony received ..........................................    ____________
|12  Business income or (loss) (Schedule C) ....................    ____________
|13  Capital gain or (loss) (Schedule D) .......................    ____________
|14  Capital gain distributions not reported on line 13 ........ C  ____________
|15  Other gains or (losses) (Form 4797)   _____ ...............    ____________
end
fields
# idx name              kind width flags  code sup place  description
  67  otherWages        $    12    -      7    15  605    Form 2106 amounts for line 7
  68  supp2119          B    1     -      -    16  609    Form 2119 (sale of your home) is attached here
  69  supp4684          B    1     -      -    25  610    Form 4684 (casualties and thefts) is attached here
  70  supp4797          B    1     -      -    26  611    Form 4797 (sales of business property) is attached here
  71  supp6252          B    1     -      -    30  612    Form 6252 (installment sales) is attached here
  72  supp8453          B    1     -      -    4   613    Form 8453 (electronic filing) is attached here
  73  supp8582          B    1     -      -    32  614    Form 8582 (passive activity losses) is attached here
  74  suppEstTax        B    1     -      -    36  615    1992 estimated tax worksheet is attached here
  75  w2WagesYou        $    12    -      7    43  624    your W-2 wages
  76  w2WagesSpouse     $    12    -      7    43  628    spouse's W-2 wages
  77  taxableDcb        $    12    C      -    -   632    taxable dependent care benefits
  78  tips              $    12    C      -    -   636    unreported tips (Form 4137)
  79  line7Note         A    2     P      -    -   640    line 7 note: FB when a W-2 shows fringe benefits
  80  dcbNote           A    3     P      -    -   643    line 7 note: DCB when dependent care benefits are taxable
  81  line7             $    12    PC     -    -   620    7 wages, salaries, tips
  82  w2Dcb             $    12    PC     -    -   616    dependent care benefits shown on the W-2s
  83  line8a            $    12    -      8a   3   648    8a taxable interest income
  84  line8b            $    12    C      8b   41  652    8b tax-exempt interest income
  85  line9             $    12    -      9    3   656    9 dividend income
  86  line10            $    12    -      10   41  660    10 taxable refunds of state and local income taxes
  87  line11            $    12    -      11   41  664    11 alimony received
  88  line12            $    12    -      12   5   668    12 business income or (loss)
  89  line13            $    12    -      13   6   672    13 capital gain or (loss)
  90  line14            $    12    C      14   41  676    14 capital gain distributions not on line 13
  91  line15Note        A    5     P      -    -   880    line 15 note: F4684
  92  line15            $    12    -      15   41  680    15 other gains or (losses)

# Income, lines 16a to 23
page 4
screen 3
|INCOME (continued)
:1
|16a Total IRA distributions ...................    ____________
|16b Taxable amount ............................................    ____________
|17a Total pensions and annuities ..............    ____________
|17b Taxable amount ............................................ C  ____________
|18  Rents, royalties (Schedule E page 1) ......    ____________
|    Partnerships, estates, trusts (page 2) ....    ____________
|18  Rents, royalties, partnerships, estates, trusts, etc. ..... C  ____________
|19  Farm income or (loss) (Schedule F) ........................    ____________
|20  Unemployment compensation .................................    ____________
|21a Social security benefits ..................    ____________
|21b Taxable amount   _ ........................................ C  ____________
|22  Other income:   _______________ ...........    ____________
|    Gambling winnings (Forms W-2G) ............    ____________
|    Child's interest, dividends (Form 8814) ...    ____________
|22  Other income .............................................. C  ____________
|23  Add lines 7 through 22. This is your total income ......... C  ____________
|    Earned income: yours ...................... C  ____________
|    Earned income: spouse's ................... C  ____________
|    Unearned income (line 23 less earned income) .............. C  ____________
end
fields
# idx name              kind width flags  code sup place  description
  93  line16a           $    12    -      16a  41  684    16a total IRA distributions
  94  line16b           $    12    -      16b  41  688    16b taxable IRA distributions
  95  line17a           $    12    -      17a  44  692    17a total pensions and annuities
  96  line17b           $    12    C      17b  41  696    17b taxable pensions and annuities
  97  line18Rental      $    12    -      18   9   700    18 rents and royalties (Schedule E page 1)
  98  line18SchE        $    12    -      18   10  704    18 partnerships, estates, trusts (Schedule E page 2)
  99  line18            $    12    PC     -    -   708    18 rents, royalties, partnerships, estates, trusts
  100 line19            $    12    -      19   11  712    19 farm income or (loss)
  101 line20            $    12    -      20   41  716    20 unemployment compensation
  102 line21a           $    12    -      21a  55  720    21a social security benefits
  103 line21b           $    12    C      -    -   724    21b taxable social security benefits
  104 line21Note        B    1     P@14,22 -    -   886    line 21 note: D
  105 line22Desc        A    15    -      -    -   887    22 other income: type (See Statement with a list)
  106 line22Entered     $    12    -      22   41  728    22 other income: entered amount or list total
  107 line22W2g         $    12    -      22   45  736    22 other income: W-2G gambling winnings
  108 line22F8814       $    12    -      22   35  732    22 other income: Form 8814 amounts
  109 line22            $    12    PC     -    -   740    22 other income
  110 line23            $    12    PEC    -    -   744    23 total income
  111 earnedYou         $    12    C      -    -   748    your earned income
  112 earnedSpouse      $    12    C      -    -   752    spouse's earned income
  113 unearned          $    12    PC     -    -   756    unearned income (line 23 less earned income)

# Adjustments to income, lines 24a to 31
page 5
screen 3
|ADJUSTMENTS TO INCOME
:1
|24a Your IRA deduction ........................ C  ____________
|24b Spouse's IRA deduction .................... C  ____________
|25  One-half of self-employment tax ........... C  ____________
|    Self-employed health insurance premiums ...    ____________
|26  Self-employed health insurance deduction .. C  ____________
|    Keogh and SEP: yours ......    ____________
|    Keogh and SEP: spouse's ...    ____________
|27  Keogh retirement plan and SEP deduction ... C  ____________
|28  Penalty on early withdrawal of savings ....    ____________
|29  Alimony paid ..............................    ____________
|    Recipient's social security number ........    ___________
|    Other adjustment:   __________ ............    ____________
|30  Add lines 24a through 29. These are your total adjustments  C  ____________
|31  Line 23 less line 30. This is your adjusted gross income .. C  ____________
|
|    If line 31 is less than $21,250 and a child lived with you, see line 56.
end
fields
# idx name              kind width flags  code sup place  description
  114 line24a           $    12    C      24a  47  760    24a your IRA deduction
  115 line24b           $    12    C      24b  41  764    24b spouse's IRA deduction
  116 line25            $    12    C      -    -   768    25 one-half of self-employment tax
  117 healthPremiums    $    12    -      26   41  772    self-employed health insurance premiums
  118 line26            $    12    C      -    -   776    26 self-employed health insurance deduction
  119 keoghYou          $    12    -      27   41  780    27 your Keogh and SEP deduction
  120 keoghSpouse       $    12    -      27   41  784    27 spouse's Keogh and SEP deduction
  121 line27            $    12    PC     -    -   788    27 Keogh retirement plan and SEP deduction
  122 line28            $    12    -      28   41  792    28 penalty on early withdrawal of savings
  123 line29            $    12    -      29   41  796    29 alimony paid
  124 alimonySsn        A    11    -      P4   -   800    29 alimony recipient's social security number
  125 otherAdjDesc      A    10    -      -    -   812    30 write-in adjustment: description
  126 otherAdj          $    12    -      30   41  823    30 write-in adjustment: amount
  127 line30            $    12    PC     -    -   827    30 total adjustments
  128 line31            $    12    PEC    -    -   831    31 adjusted gross income

# Tax computation, lines 32 to 40
page 6
screen 3
|TAX COMPUTATION
:1
|32  Amount from line 31 (adjusted gross income) ...............    ____________
|33a You were 65 or older   _   Blind   _
|    Spouse was 65 or older   _   Blind   _   Boxes checked ........... C  __
|33b Your parent (or someone else) can claim you as a dependent ........    _
|33c Separate return, spouse itemizes; or dual-status alien (X) ........    _
|34  Itemized deductions (Schedule A) ..........    ____________
|    Standard deduction ........................ C  ____________
|34  The larger of the two   itemized used   _ ................. C  ____________
|35  Subtract line 34 from line 32 ............................. C  ____________
|36  $2,150 x exemptions on 6e (worksheet over $75,000) ........    ____________
|37  Taxable income (line 35 less line 36) ..................... C  ____________
|    Tax Table or Tax Rate Schedules ........... C  ____________
|    Schedule D tax worksheet ..................    ____________
|    Form 8615 .................................    ____________
|    Forms 8814 (e) ............................    ____________
|38  Tax from a Table   _ b Sched.   _ c Sch. D   _ d 8615   _ . C  ____________
|39  Additional taxes from a Form 4970   _ b Form 4972   _ .....    ____________
|40  Add lines 38 and 39 ....................................... C  ____________
end
fields
# idx name              kind width flags  code sup place  description
  129 line33aYou65      B    1     -      X    -   835    33a you were 65 or older
  130 line33aYouBlind   B    1     -      X    -   836    33a you were blind
  131 line33aSpouse65   B    1     -      X    -   837    33a spouse was 65 or older
  132 line33aSpouseBlind B    1     -      X    -   838    33a spouse was blind
  133 line33a           I    2     PC     -    -   839    33a number of boxes checked
  134 line33b           B    1     P      -    -   841    33b someone else can claim you as a dependent
  135 line33c           B    1     -      X    -   842    33c spouse itemizes or dual-status alien
  136 itemized          $    12    -      34   2   843    34 itemized deductions (Schedule A)
  137 standardDed       $    12    C      -    -   847    34 standard deduction
  138 line34            $    12    PC     -    -   851    34 the larger of itemized and standard deduction
  139 itemizedMark      B    1     P@11,45 -    -   855    X when itemized deductions are used
  140 line35            $    12    C      -    -   856    35 line 32 less line 34
  141 line36            $    12    -      36   56  860    36 exemptions ($2,150 each)
  142 line37            $    12    EC     -    -   864    37 taxable income
  143 taxTable          $    12    C      -    -   868    38 tax from the Tax Table or Tax Rate Schedules
  144 taxSchD           $    12    P      -    -   872    38 tax from the Schedule D worksheet
  145 tax8615           $    12    -      38   34  876    38 tax from Form 8615
  146 tax8814           $    12    P      -    -   908    38e tax from Forms 8814
  147 line38a           B    1     P      -    -   903    38 box a Tax Table
  148 line38b           B    1     P      -    -   904    38 box b Tax Rate Schedules
  149 line38c           B    1     P      -    -   905    38 box c Schedule D
  150 line38d           B    1     P      -    -   906    38 box d Form 8615
  151 line38            $    12    PC     -    -   912    38 tax
  152 line39            $    12    @20,68 39   54  916    39 additional taxes
  153 line39a           B    1     -      X    -   920    39 box a Form 4970
  154 line39b           B    1     -      X    -   921    39 box b Form 4972
  155 line40            $    12    PC     -    -   922    40 line 38 plus line 39
  156 line32            $    12    P@4,68 -    -   =line31 32 amount from line 31

# Credits and other taxes, lines 41 to 52
page 7
screen 3
|CREDITS AND OTHER TAXES
:1
|    Amount from line 40 .......................................    ____________
|41  Child and dependent care credit (2441) ....    ____________
|42  Credit for the elderly, disabled (Sch. R) .    ____________
|43  Foreign tax credit (Form 1116) ............    ____________
|44  Other credits .............................    ____________
|    From a 3800   _ b 8396   _ c 8801   _ d other   _ form   ________
|45  Add lines 41 through 44 ................................... C  ____________
|46  Subtract line 45 from line 40 ............................. C  ____________
|47  Self-employment tax (Schedule SE)   ____________ ..........    ____________
|48  Alternative minimum tax (Form 6251) .......................    ____________
|49  Recapture taxes ...........................................    ____________
|    From a Form 4255   _ b Form 8611   _ c Form 8828   _
|50  Social security and Medicare tax on tips (Form 4137) ......    ____________
|51  Tax on an IRA or a qualified retirement plan (Form 5329) ..    ____________
|52  Advance earned income credit payments from Form W-2 .......    ____________
end
fields
# idx name              kind width flags  code sup place  description
  157 line41            $    12    -      41   18  926    41 credit for child and dependent care expenses
  158 line40Shown       $    12    P@4,68 -    -   =line40 amount from line 40
  159 line42            $    12    -      42   13  930    42 credit for the elderly or the disabled
  160 line43            $    12    -      43   41  934    43 foreign tax credit
  161 line44            $    12    -      44   19  938    44 other credits
  162 line44a           B    1     -      X    -   942    44 box a Form 3800
  163 line44b           B    1     -      X    -   943    44 box b Form 8396
  164 line44c           B    1     -      X    -   944    44 box c Form 8801
  165 line44d           B    1     -      X    -   945    44 box d other form
  166 line44Form        A    8     -      -    -   946    44 other form (specify)
  167 line45            $    12    PC     -    -   955    45 total credits
  168 line46            $    12    PC     -    -   959    46 line 40 less line 45
  169 line47Note        A    12    P      -    -   963    line 47 note: Exempt F4361
  170 line47            $    12    -      47   14  976    47 self-employment tax
  171 line48            $    12    -      48   29  980    48 alternative minimum tax
  172 line49            $    12    -      49   23  984    49 recapture taxes
  173 line49a           B    1     -      X    -   988    49 box a Form 4255
  174 line49b           B    1     -      X    -   989    49 box b Form 8611
  175 line49c           B    1     -      X    -   990    49 box c Form 8828
  176 line50            $    12    -      50   22  991    50 social security and Medicare tax on tips
  177 line51            $    12    -      51   28  995    51 tax on an IRA or a qualified retirement plan
  178 line52            $    12    -      52   41  1006   52 advance earned income credit payments

# Payments, refund or amount you owe, lines 53 to 65
page 8
screen 3
|PAYMENTS
:1
|53  Add lines 46 through 52. This is your total tax ........... C  ____________
|54  Tax withheld   any from 1099 (X)   _ ...... C  ____________
|    1990 overpayment applied ..    ____________
|    Paid by 04-15-91 ..........    ____________
|    Paid by 06-17-91 ..........    ____________
|    Paid by 09-16-91 ..........    ____________
|    Paid by 01-15-92 ..........    ____________
|55  1991 estimated payments, amount applied ... C  ____________
|56  Earned income credit   N = not wanted   _ .    ____________
|57  Amount paid with Form 4868 (extension) ....    ____________
|58  Excess social security, Medicare, RRTA tax  C  ____________
|59  Other payments from a 2439   _ b 4136   _ .    ____________
|60  Add lines 54 through 59. These are your total payments .... C  ____________
|61  Amount you OVERPAID (line 60 less line 53) ................ C  ____________
|62  Amount of line 61 you want REFUNDED TO YOU ................ C  ____________
|63  Amount APPLIED TO 1992 ESTIMATED TAX ......    ____________
|64  AMOUNT YOU OWE (line 53 less line 60) .....................    ____________
|65  Estimated tax penalty (also on 64)   ___ ..    ____________
end
fields
# idx name              kind width flags  code sup place  description
  179 line53            $    12    PEC    -    -   1010   53 total tax
  180 line54            $    12    C      -    -   1014   54 federal income tax withheld
  181 line54Box         B    1     @5,40  X    -   1034   54 box: some withholding is from Forms 1099 or W-2P
  182 est1990           $    12    -      -    -   1018   55 1990 overpayment applied
  183 estPay1           $    12    -      -    -   1022   55 estimated payment due 04-15-91
  184 estPay2           $    12    -      -    -   1026   55 estimated payment due 06-17-91
  185 estPay3           $    12    -      -    -   1030   55 estimated payment due 09-16-91
  186 estPay4           $    12    -      -    -   1042   55 estimated payment due 01-15-92
  187 line55            $    12    PC     -    -   1046   55 estimated tax payments and amount applied
  188 eicAnswer         Y    1     -      -    -   1035   N when you do not want the earned income credit
  189 line56            $    12    -      56   58  1050   56 earned income credit
  190 line57            $    12    -      57   52  1054   57 amount paid with Form 4868
  191 line58            $    12    C      58   41  1038   58 excess social security, Medicare and RRTA tax withheld
  192 line59            $    12    @15,52 59   21  1058   59 other payments
  193 line59a           B    1     -      X    -   1036   59 box a Form 2439
  194 line59b           B    1     -      X    -   1037   59 box b Form 4136
  195 line60            $    12    PC     -    -   1062   60 total payments
  196 line65Code        A    3     P@21,42 -    -   999    line 65 code of Form 2210 (box A-D)
  197 line61            $    12    PEC    -    -   1066   61 amount overpaid
  198 line62            $    12    PEC    -    -   1070   62 amount refunded to you
  199 line63            $    12    -      -    -   1074   63 amount applied to 1992 estimated tax
  200 line64            $    12    E      64   17  1078   64 amount you owe
  201 line65            $    12    -      -    -   1082   65 estimated tax penalty

# Signature and paid preparer
page 9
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
  202 preparerAnswer    Y    1     -      -    -   1086   N keeps the paid-preparer lines as typed
  203 prepSelfEmployed  B    1     -      X    -   1087   paid preparer: self-employed box
  204 prepFirm          A    30    -      -    -   1088   paid preparer: firm's name
  205 prepEin           A    11    -      P4   -   1119   paid preparer: employer identification number
  206 prepName          A    30    -      -    -   1131   paid preparer: name
  207 prepAddress       A    30    -      -    -   1162   paid preparer: address
  208 prepCity          A    20    -      -    -   1193   paid preparer: city
  209 prepState         A    2     -      -    -   1214   paid preparer: state
  210 prepZip           A    10    -      -    -   1217   paid preparer: ZIP code
  211 prepSsn           A    11    -      P4   -   1228   paid preparer: social security number
  212 prepPhone         A    12    -      -    -   1240   paid preparer: telephone number
  213 dateSigned        A    8     -      MDY  -   1253   date the return is signed
