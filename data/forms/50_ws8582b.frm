# Form 8582 Worksheet 2
form 50
print 8582B
title 8582 WS 2
plain Y
limit 1
block 26
fields 194

page 1
screen 3
| FORM 8582 WORKSHEET 2   Special allowance (rental, active)   Activities 1-16   |
|   Activity    Cat.  (a) Loss      (b) Ratio  (c) Allowance                     |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
end
fields
table 16
  name1        A 11  P     -    -   sum@3482+12 activity name
  category1    B 1   P     -    -   sum@3950+1 category: '1' rental real estate with active participation, '2' other
  loss1        $ 11  P     -    -   sum@3326+4 net loss of the activity
  ratio1       % 7   P     -    -   sum@3990+4 ratio of the special allowance (1/10000)
  allowance1   $ 11  P     -    -   sum@4146+4 special allowance allocated (negative)
end

page 2
screen 3
| FORM 8582 WORKSHEET 2   Special allowance (rental, active)   Activities 17-32  |
|   Activity    Cat.  (a) Loss      (b) Ratio  (c) Allowance                     |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
end
fields
table 16
  name2        A 11  P     -    -   sum@3674+12 activity name
  category2    B 1   P     -    -   sum@3966+1 category: '1' rental real estate with active participation, '2' other
  loss2        $ 11  P     -    -   sum@3390+4 net loss of the activity
  ratio2       % 7   P     -    -   sum@4054+4 ratio of the special allowance (1/10000)
  allowance2   $ 11  P     -    -   sum@4210+4 special allowance allocated (negative)
end

page 3
screen 3
| FORM 8582 WORKSHEET 2   Special allowance (rental, active)   Activities 33-38  |
|   Activity    Cat.  (a) Loss      (b) Ratio  (c) Allowance                     |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|   ___________   _   ___________   _______    ___________                       |
|                                                                                |
|   1d Form 8582 line 1d ......................................    ____________  |
|    3 Form 8582 line 3 .......................................    ____________  |
|    9 Form 8582 line 9 (special allowance) ...................    ____________  |
|      Total special allowance allocated ......................    ____________  |
end
fields
table 6
  name3        A 11  P     -    -   sum@3866+12 activity name
  category3    B 1   P     -    -   sum@3982+1 category: '1' rental real estate with active participation, '2' other
  loss3        $ 11  P     -    -   sum@3454+4 net loss of the activity
  ratio3       % 7   P     -    -   sum@4118+4 ratio of the special allowance (1/10000)
  allowance3   $ 11  P     -    -   sum@4274+4 special allowance allocated (negative)
end
  190 line1d       $ 12  P     -    -   sum@3166  Form 8582 line 1d as stored
  191 line3        $ 12  P     -    -   sum@3322  Form 8582 line 3 as stored
  192 line9        $ 12  P     -    -   sum@3478  Form 8582 line 9 as stored
  193 allowanceTotal $ 12  P     -    -   sum@4298  total of column (c)
