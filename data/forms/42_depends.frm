# Dependents Statement (Form 1040 line 6c)
form 42
print DEPS
title Dependents
plain Y
limit 1
block 760
fields 90

page 1
screen 3
| DEPENDENTS STATEMENT        Form 1040 line 6c    (Attach to your return)       |
|  Code   Dependent name         Under 1  Social sec. no. Relationship  Months   |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|    _    ____________________      _     ___________     ___________     __     |
|                                                                                |
| Code: 1 = child who lived with you   2 = child who did not live with you due   |
|       to divorce or separation       3 = other dependent                       |
end
fields
table 15
  code         B 1   -     T    -   0+1       code: 1 lived with you, 2 did not live with you (divorce), 3 other
  name         A 20  -     -    -   15+21     dependent's name
  under1       B 1   -     X    -   330+1     under age 1
  ssn          A 11  -     P4   -   345+12    dependent's social security number
  relationship A 11  -     -    -   525+12    relationship
  months       A 2   -     mm   -   705+3     number of months lived in your home in 1991
end
