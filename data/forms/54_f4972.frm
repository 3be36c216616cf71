# Form 4972 Tax on Lump-Sum Distributions
form 54
print 4972
title Form 4972
plain N
limit 2
block 206
fields 61

page 1
screen 3
| FORM 4972          Tax on Lump-Sum Distributions          1991   Part I        |
|      Whose distribution?  1 = taxpayer, 2 = spouse ...    _                    |
| Part I   Complete this part to see if you qualify (Y/N)                        |
|    1 Was this a distribution of the entire balance of a plan? ........    _    |
|    2 Did you roll over any part of the distribution? .................    _    |
|    3 Was it paid to you as a beneficiary of a deceased participant? ..    _    |
|    4 Were you a plan participant for at least 5 years before 1991? ...    _    |
|   5a Did you use Form 4972 after 1986 for this participant? ..........    _    |
|   5b Was the participant born before 1936? ...........................    _    |
|   6a Was the participant age 50 or older on 1-1-86? ..................    _    |
|   6b Did you receive the distribution after age 59 1/2? ..............    _    |
|    7 Was the distribution from a qualified plan? .....................    _    |
| Choices (X):                                                                   |
|      Capital gain election .    _   5-year    _   10-year    _                 |
|      Total taxable distribution (Form 1099-R / W-2P) ........    ____________  |
| Part II  Capital gain election                                                 |
|    8 Capital gain part of the distribution ..................    ____________  |
|    9 Multiply line 8 by 20% ................................. C  ____________  |
end
fields
  0   owner        B 1   -     EE   -   0         owner: 1 taxpayer, 2 spouse
  1   q1           Y 1   -     -    -   1         was this a distribution of the entire balance of a plan?
  2   q2           Y 1   -     -    -   2         did you roll over any part of the distribution?
  3   q3           Y 1   -     -    -   3         was it paid to you as a beneficiary of a deceased participant?
  4   q4           Y 1   -     -    -   4         were you a plan participant for at least 5 years before 1991?
  5   q5a          Y 1   -     -    -   5         did you use form 4972 after 1986 for this participant?
  6   q5b          Y 1   -     -    -   6         was the participant born before 1936?
  7   q6a          Y 1   -     -    -   7         was the participant age 50 or older on 1-1-86?
  8   q6b          Y 1   -     -    -   8         did you receive the distribution after age 59 1/2?
  9   q7           Y 1   -     -    -   9         was the distribution from a qualified plan?
  10  electCapGain B 1   -     X    -   10        capital gain election (Part II)
  11  elect5       B 1   -     X    -   11        five-year averaging (Part III)
  12  elect10      B 1   -     X    -   12        ten-year averaging (Part IV)
  13  distribution $ 12  -     -    -   13        total taxable amount of the distribution
  14  line8        $ 12  -     -    -   17        capital gain part
  15  line9        $ 12  PC    -    -   21        capital gain tax

page 2
screen 3
| FORM 4972          Tax on Lump-Sum Distributions          1991   Part III      |
| Part III 5-year averaging                                                      |
|   10 Ordinary income part (distribution less capital gain) .. C  ____________  |
|   11 Death benefit exclusion ................................    ____________  |
|   12 Total taxable amount ................................... C  ____________  |
|   13 Current actuarial value of an annuity ..................    ____________  |
|   14 Adjusted total taxable amount .......................... C  ____________  |
|   15 Half of the total, at most $10,000 ..................... C  ____________  |
|   16 Total taxable amount over $20,000 ...................... C  ____________  |
|   17 20% of that ............................................ C  ____________  |
|   18 Minimum distribution allowance ......................... C  ____________  |
|   19 Total less the allowance ............................... C  ____________  |
|   20 Federal estate tax attributable ........................    ____________  |
end
fields
  16  line10       $ 12  PC    -    -   25        ordinary income part (distribution less capital gain)
  17  line11       $ 12  -     -    -   29        death benefit exclusion
  18  line12       $ 12  PC    -    -   33        total taxable amount
  19  line13       $ 12  -     -    -   37        current actuarial value of an annuity
  20  line14       $ 12  PC    -    -   41        adjusted total taxable amount
  21  line15       $ 12  PC    -    -   45        half of the total, at most $10,000
  22  line16       $ 12  PC    -    -   49        total taxable amount over $20,000
  23  line17       $ 12  PC    -    -   53        20% of that
  24  line18       $ 12  PC    -    -   57        minimum distribution allowance
  25  line19       $ 12  PC    -    -   61        total less the allowance
  26  line20       $ 12  -     -    -   65        federal estate tax attributable

page 3
screen 3
| FORM 4972          Tax on Lump-Sum Distributions          1991   Part III      |
| Part III 5-year averaging                                                      |
|   21 Line above less the estate tax ......................... C  ____________  |
|   22 Annuity value divided by the adjusted total ................. C  _______  |
|   23 Allowance times that ratio ............................. C  ____________  |
|   24 Annuity value less that ................................ C  ____________  |
|   25 20% of the taxable amount .............................. C  ____________  |
|   26 Tax on that amount ..................................... C  ____________  |
|   27 Multiply by 5 .......................................... C  ____________  |
|   28 20% of the annuity part ................................ C  ____________  |
|   29 Tax on that amount ..................................... C  ____________  |
|   30 Multiply by 5 .......................................... C  ____________  |
|   31 Tax (the first product less the second) ................ C  ____________  |
end
fields
  27  line21       $ 12  PC    -    -   69        line above less the estate tax
  28  line22       % 7   PC    -    -   73        annuity value divided by the adjusted total (1/10000)
  29  line23       $ 12  PC    -    -   77        allowance times that ratio
  30  line24       $ 12  PC    -    -   81        annuity value less that
  31  line25       $ 12  PC    -    -   85        20% of the taxable amount
  32  line26       $ 12  PC    -    -   89        tax on that amount
  33  line27       $ 12  PC    -    -   93        multiply by 5
  34  line28       $ 12  PC    -    -   97        20% of the annuity part
  35  line29       $ 12  PC    -    -   101       tax on that amount
  36  line30       $ 12  PC    -    -   105       multiply by 5
  37  line31       $ 12  PC    -    -   109       tax (the first product less the second)

page 4
screen 3
| FORM 4972          Tax on Lump-Sum Distributions          1991   Part IV       |
| Part IV  10-year averaging                                                     |
|   32 Ordinary income part (distribution less capital gain) .. C  ____________  |
|   33 Death benefit exclusion ................................    ____________  |
|   34 Total taxable amount ................................... C  ____________  |
|   35 Current actuarial value of an annuity ..................    ____________  |
|   36 Adjusted total taxable amount .......................... C  ____________  |
|   37 Half of the total, at most $10,000 ..................... C  ____________  |
|   38 Total taxable amount over $20,000 ...................... C  ____________  |
|   39 20% of that ............................................ C  ____________  |
|   40 Minimum distribution allowance ......................... C  ____________  |
|   41 Total less the allowance ............................... C  ____________  |
|   42 Federal estate tax attributable ........................    ____________  |
end
fields
  38  line32       $ 12  PC    -    -   113       ordinary income part (distribution less capital gain)
  39  line33       $ 12  -     -    -   117       death benefit exclusion
  40  line34       $ 12  PC    -    -   121       total taxable amount
  41  line35       $ 12  -     -    -   125       current actuarial value of an annuity
  42  line36       $ 12  PC    -    -   129       adjusted total taxable amount
  43  line37       $ 12  PC    -    -   133       half of the total, at most $10,000
  44  line38       $ 12  PC    -    -   137       total taxable amount over $20,000
  45  line39       $ 12  PC    -    -   141       20% of that
  46  line40       $ 12  PC    -    -   145       minimum distribution allowance
  47  line41       $ 12  PC    -    -   149       total less the allowance
  48  line42       $ 12  -     -    -   153       federal estate tax attributable

page 5
screen 3
| FORM 4972          Tax on Lump-Sum Distributions          1991   Part IV       |
| Part IV  10-year averaging                                                     |
|   43 Line above less the estate tax ......................... C  ____________  |
|   44 Annuity value divided by the adjusted total ................. C  _______  |
|   45 Allowance times that ratio ............................. C  ____________  |
|   46 Annuity value less that ................................ C  ____________  |
|   47 10% of the taxable amount .............................. C  ____________  |
|   48 Tax on that amount ..................................... C  ____________  |
|   49 Multiply by 10 ......................................... C  ____________  |
|   50 10% of the annuity part ................................ C  ____________  |
|   51 Tax on that amount ..................................... C  ____________  |
|   52 Multiply by 10 ......................................... C  ____________  |
|   53 Tax (the first product less the second) ................ C  ____________  |
end
fields
  49  line43       $ 12  PC    -    -   157       line above less the estate tax
  50  line44       % 7   PC    -    -   161       annuity value divided by the adjusted total (1/10000)
  51  line45       $ 12  PC    -    -   165       allowance times that ratio
  52  line46       $ 12  PC    -    -   169       annuity value less that
  53  line47       $ 12  PC    -    -   173       10% of the taxable amount
  54  line48       $ 12  PC    -    -   177       tax on that amount
  55  line49       $ 12  PC    -    -   181       multiply by 10
  56  line50       $ 12  PC    -    -   185       10% of the annuity part
  57  line51       $ 12  PC    -    -   189       tax on that amount
  58  line52       $ 12  PC    -    -   193       multiply by 10
  59  line53       $ 12  PC    -    -   197       tax (the first product less the second)

page 6
screen 3
| FORM 4972          Tax on Lump-Sum Distributions          1991   Total         |
|   54 Tax on the lump-sum distribution (Form 1040 line 39) ... C  ____________  |
end
fields
  60  line54       $ 12  PEC   -    -   201       option tax plus capital gain tax
