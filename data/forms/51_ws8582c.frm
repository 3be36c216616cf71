# Form 8582 Worksheet 3
form 51
print 8582C
title 8582 WS 3
plain Y
limit 1
block 22
fields 234

page 1
screen 3
| FORM 8582 WORKSHEET 3   Unallowed losses   Activities 1-16                     |
|   Activity    Cat.  (a) Net loss  (b) Remaining (c) Ratio (d) Unallowed        |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
end
fields
table 16
  name1        A 11  P     -    -   sum@3482+12 activity name
  category1    B 1   P     -    -   sum@3950+1 category: '1' rental real estate with active participation, '2' other
  loss1        $ 11  P     -    -   sum@3326+4 net loss of the activity
  remaining1   $ 11  P     -    -   sum@4302+4 loss remaining after the special allowance
  ratio1       % 7   P     -    -   sum@4458+4 ratio of the unallowed loss (1/10000)
  unallowed1   $ 11  P     -    -   sum@4614+4 unallowed loss (the allowed loss is the loss less this)
end

page 2
screen 3
| FORM 8582 WORKSHEET 3   Unallowed losses   Activities 17-32                    |
|   Activity    Cat.  (a) Net loss  (b) Remaining (c) Ratio (d) Unallowed        |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
end
fields
table 16
  name2        A 11  P     -    -   sum@3674+12 activity name
  category2    B 1   P     -    -   sum@3966+1 category: '1' rental real estate with active participation, '2' other
  loss2        $ 11  P     -    -   sum@3390+4 net loss of the activity
  remaining2   $ 11  P     -    -   sum@4366+4 loss remaining after the special allowance
  ratio2       % 7   P     -    -   sum@4522+4 ratio of the unallowed loss (1/10000)
  unallowed2   $ 11  P     -    -   sum@4678+4 unallowed loss (the allowed loss is the loss less this)
end

page 3
screen 3
| FORM 8582 WORKSHEET 3   Unallowed losses   Activities 33-38                    |
|   Activity    Cat.  (a) Net loss  (b) Remaining (c) Ratio (d) Unallowed        |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|   ___________   _   ___________   ___________   _______   ___________          |
|                                                                                |
|    3 Form 8582 line 3 .......................................    ____________  |
|    9 Form 8582 line 9 .......................................    ____________  |
|      Total special allowance allocated ......................    ____________  |
|      Total remaining losses .................................    ____________  |
|      Total of the ratios .........................................    _______  |
|      Total unallowed losses .................................    ____________  |
end
fields
table 6
  name3        A 11  P     -    -   sum@3866+12 activity name
  category3    B 1   P     -    -   sum@3982+1 category: '1' rental real estate with active participation, '2' other
  loss3        $ 11  P     -    -   sum@3454+4 net loss of the activity
  remaining3   $ 11  P     -    -   sum@4430+4 loss remaining after the special allowance
  ratio3       % 7   P     -    -   sum@4586+4 ratio of the unallowed loss (1/10000)
  unallowed3   $ 11  P     -    -   sum@4742+4 unallowed loss (the allowed loss is the loss less this)
end
  228 line3        $ 12  P     -    -   sum@3322  Form 8582 line 3 as stored
  229 line9        $ 12  P     -    -   sum@3478  Form 8582 line 9 as stored
  230 allowanceTotal $ 12  P     -    -   sum@4298  total special allowance (worksheet 2)
  231 remainingTotal $ 12  P     -    -   sum@4454  total of column (b)
  232 ratioTotal   % 7   P     -    -   sum@4610  total of column (c)
  233 unallowedTotal $ 12  P     -    -   sum@4766  total of column (d)
