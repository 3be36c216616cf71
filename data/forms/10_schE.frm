# Schedule E
form 10
print SCHE2
title Schedule E
plain N
limit 1
block 294
fields 55





page 1
screen 3
|SCHEDULE E  (Form 1040)  Page 2   Supplemental Income and Loss          1991
|Part II  Income or Loss From Partnerships and S Corporations
|  27  Partnership and S corporation sheets: number of entries ........ C  ___
|       (a) Name      (b) P/S  (c) Foreign  (d) EIN           Nonpassive (i)/(k)
|  A    __________       _          _       __________          ____________
|  B    __________       _          _       __________          ____________
|  C    __________       _          _       __________          ____________
|  28a Totals: (h) passive income ............ C  ____________
|              (k) nonpassive income ......... C  ____________
|  28b Totals: (g) passive loss allowed ...... C  ____________
|              (i) nonpassive loss ........... C  ____________
|              (j) section 179 deduction ..... C  ____________
|  29  Add columns (h) and (k) of line 28a ................... C  ____________
|  30  Add columns (g), (i) and (j) of line 28b .............. C  ____________
|  31  Total partnership and S corporation income or (loss) .. C  ____________
end
fields
  0   line31                 $ 12  C@17,66 31  46  +         total partnership and S corporation income or loss (sheets and rows A-C)
  1   line28aH               $ 12  PC@10,50 -   -   +         passive income from Schedules K-1
  2   line28aK               $ 12  PC@11,50 -   -   +         nonpassive income from Schedules K-1
  3   line28bG               $ 12  PC@12,50 -   -   +         passive loss allowed (Form 8582)
  4   line28bI               $ 12  PC@13,50 -   -   +         nonpassive loss from Schedules K-1
  5   line28bJ               $ 12  PC@14,50 -   -   +         section 179 expense deduction
  6   line29                 $ 12  PC@15,66 -   -   +         partnership income
  7   line30                 $ 12  PC@16,66 -   -   +         partnership losses
  8   entries                I 3   PC    -   -   +         entries on the partnership and S corporation sheets
  9   partNameA              A 10  -     -   -   +         partnership or S corporation A: name
  10  partKindA              B 1   -     b   -   +         entity A: P partnership, S S corporation
  11  partForeignA           B 1   -     X   -   +         entity A: foreign partnership
  12  partEinA               A 10  -     -   -   +         entity A: employer identification number
  13  partAmountA            $ 12  -     -   -   +         entity A: nonpassive income or loss from Schedule K-1
  14  partNameB              A 10  -     -   -   +         partnership or S corporation B: name
  15  partKindB              B 1   -     b   -   +         entity B: P partnership, S S corporation
  16  partForeignB           B 1   -     X   -   +         entity B: foreign partnership
  17  partEinB               A 10  -     -   -   +         entity B: employer identification number
  18  partAmountB            $ 12  -     -   -   +         entity B: nonpassive income or loss from Schedule K-1
  19  partNameC              A 10  -     -   -   +         partnership or S corporation C: name
  20  partKindC              B 1   -     b   -   +         entity C: P partnership, S S corporation
  21  partForeignC           B 1   -     X   -   +         entity C: foreign partnership
  22  partEinC               A 10  -     -   -   +         entity C: employer identification number
  23  partAmountC            $ 12  -     -   -   +         entity C: nonpassive income or loss from Schedule K-1

page 2
screen 3
|SCHEDULE E  (Form 1040)  Page 2 (continued)
|Part III  Income or Loss From Estates and Trusts
|       (a) Name      (b) EIN    Passive      Prior unallowed   Income or (loss)
|  A    __________    __________     _          ____________    ____________
|  B    __________    __________     _          ____________    ____________
|  C    __________    __________     _          ____________    ____________
|  33a Totals: (d) passive income ............ C  ____________
|              (f) other income .............. C  ____________
|  33b Totals: (c) passive loss allowed ...... C  ____________
|              (e) nonpassive loss ........... C  ____________
|  34  Add columns (d) and (f) of line 33a ................... C  ____________
|  35  Add columns (c) and (e) of line 33b ................... C  ____________
|  36  Total estate and trust income or (loss) ............... C  ____________
|Part IV  Income or Loss From Real Estate Mortgage Investment Conduits
|       (a) Name      (b) EIN      (c) Excess     (d) Taxable     (e) Income
|  37   __________    __________    ___________    ___________    ___________
|  38  Combine columns (d) and (e) only ...................... C  ____________
end
fields
  24  estateNameA            A 10  -     -   -   +         estate or trust A: name
  25  estateEinA             A 10  -     -   -   +         estate or trust A: employer identification number
  26  estatePassiveA         Y 1   -     -   -   +         estate or trust A: passive activity
  27  estatePriorA           $ 12  -     -   -   +         estate or trust A: prior-year unallowed loss (Form 8582)
  28  estateK1A              $ 12  -     -   -   +         estate or trust A: income or loss from Schedule K-1
  29  estateNameB            A 10  -     -   -   +         estate or trust B: name
  30  estateEinB             A 10  -     -   -   +         estate or trust B: employer identification number
  31  estatePassiveB         Y 1   -     -   -   +         estate or trust B: passive activity
  32  estatePriorB           $ 12  -     -   -   +         estate or trust B: prior-year unallowed loss (Form 8582)
  33  estateK1B              $ 12  -     -   -   +         estate or trust B: income or loss from Schedule K-1
  34  estateNameC            A 10  -     -   -   +         estate or trust C: name
  35  estateEinC             A 10  -     -   -   +         estate or trust C: employer identification number
  36  estatePassiveC         Y 1   -     -   -   +         estate or trust C: passive activity
  37  estatePriorC           $ 12  -     -   -   +         estate or trust C: prior-year unallowed loss (Form 8582)
  38  estateK1C              $ 12  -     -   -   +         estate or trust C: income or loss from Schedule K-1
  39  line33aD               $ 12  PC    -   -   +         passive income of estates and trusts
  40  line33aF               $ 12  PC    -   -   +         nonpassive income of estates and trusts
  41  line33bC               $ 12  PC    -   -   +         passive deduction or loss allowed
  42  line33bE               $ 12  PC    -   -   +         nonpassive deduction or loss
  43  line34                 $ 12  PC    -   -   +         estate and trust income
  44  line35                 $ 12  PC    -   -   +         estate and trust losses
  45  line36                 $ 12  PC    -   -   +         total estate and trust income or loss
  46  remicName              A 10  -     -   -   +         REMIC: name
  47  remicEin               A 10  -     -   -   +         REMIC: employer identification number
  48  remicExcess            $ 11  -     -   -   +         REMIC: excess inclusion (Schedules Q)
  49  remicTaxable           $ 11  -     -   -   +         REMIC: taxable income or net loss (Schedules Q)
  50  remicIncome            $ 11  -     -   -   +         REMIC: income (Schedules Q)
  51  line38                 $ 12  PC    -   -   +         REMIC income or loss

page 3
screen 3
|SCHEDULE E  (Form 1040)  Page 2 (continued)
|Part V  Summary
|  39  Net farm rental income or (loss) from Form 4835 ....... C  ____________
|  40  Combine lines 31, 36, 38 and 39 (to Form 1040 line 18)  C  ____________
|  41  Reconciliation of farming and fishing income ..........    ____________
end
fields
  52  line39                 $ 12  C     39  27  +         net farm rental income or loss (Form 4835)
  53  line40                 $ 12  PC    -   -   +         the summary amount that Form 1040 line 18 adds to the rental pages
  54  line41                 $ 12  -     -   -   +         gross farming and fishing income
