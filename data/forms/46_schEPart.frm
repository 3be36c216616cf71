# Schedule E Partnership and S Corporation Sheet
form 46
print SCHE3
title Sch E Partner
plain Y
limit 5
block 288
fields 80

page 1
screen 3
| SCHEDULE E  Part II   Partnerships and S Corporations   (4 entries)            |
| Pas Name                     Mat Rnt Act PTP Fin Amd P/S For  EIN          Rsk |
|       Prior unall.  SE earnings  Own  (g) Pas loss  (h) Pas inc   (i) Nonp loss|
|       (j) Sec. 179  (k) Nonp inc                                               |
| A _   ____________________    _   _   _   _   _   _   _   _   ___________   _  |
|       ___________   ___________   _   ___________   ___________   ___________  |
|       ___________   ___________                                                |
| B _   ____________________    _   _   _   _   _   _   _   _   ___________   _  |
|       ___________   ___________   _   ___________   ___________   ___________  |
|       ___________   ___________                                                |
| C _   ____________________    _   _   _   _   _   _   _   _   ___________   _  |
|       ___________   ___________   _   ___________   ___________   ___________  |
|       ___________   ___________                                                |
| D _   ____________________    _   _   _   _   _   _   _   _   ___________   _  |
|       ___________   ___________   _   ___________   ___________   ___________  |
|       ___________   ___________                                                |
| Pas passive  Mat material participation  Rnt rental real estate  Act active    |
| PTP publicly traded  Fin final K-1  Amd amended  Rsk Y all at risk  Own 1 or 2 |
end
fields
table 4
  passive      Y 1   -     -    -   0+1       passive activity
  name         A 20  -     -    -   4+21      name of the partnership or S corporation
  material     Y 1   -     -    -   88+1      material participation
  rental       Y 1   -     -    -   92+1      rental real estate activity
  active       Y 1   -     -    -   96+1      active participation (rental real estate)
  ptp          Y 1   -     -    -   100+1     publicly traded partnership
  final        Y 1   -     -    -   104+1     final Schedule K-1
  amended      Y 1   -     -    -   108+1     amended Schedule K-1
  type         B 1   -     UP   -   112+1     (b) P partnership or S S corporation
  foreign      Y 1   -     -    -   116+1     (c) foreign partnership
  ein          A 11  -     P4   -   120+12    (d) employer identification number
  atRisk       Y 1   -     -    -   168+1     'Y' all investment at risk (e), else some not at risk (f)
  priorUnallowed $ 11  -     -    -   172+4     prior year unallowed passive loss
  seEarnings   $ 11  -     -    -   188+4     self-employment earnings
  seOwner      B 1   -     EE   -   204+1     whose self-employment earnings: 1 taxpayer, 2 spouse
  passiveLoss  $ 11  -     -    -   208+4     (g) passive loss allowed
  passiveIncome $ 11  -     -    -   224+4     (h) passive income
  nonpassiveLoss $ 11  -     -    -   240+4     (i) nonpassive loss
  sec179       $ 11  -     -    -   256+4     (j) section 179 expense deduction
  nonpassiveIncome $ 11  -     -    -   272+4     (k) nonpassive income
end
