# 4797 Property
form 12
print 4797P
title 4797 Property
plain Y
limit 3
block 660
fields 166





page 1
screen 3
|FORM 4797  Property sheet   Part III  Gain From Disposition of Property
|  Sheet number  C  __             Properties filled C  __
| Property                      _              _              _              _
| 19 Descr.  A        ___________________       B   ___________
|           C         ___________               D   ___________
|    Acquired            ________       ________       ________       ________
|    Sold                ________       ________       ________       ________
|    Section                    _              _              _              _
|    Casualty?                  _              _              _              _
|    Installment?               _              _              _              _
|    Long-term?              C  _           C  _           C  _           C  _
| 20 Sales price      ___________    ___________    ___________    ___________
|    Mortgages        ___________    ___________    ___________    ___________
| 21 Cost+expense     ___________    ___________    ___________    ___________
| 22 Depreciation     ___________    ___________    ___________    ___________
| 23 Adj. basis    C  ___________ C  ___________ C  ___________ C  ___________
| 24 Total gain    C  ___________ C  ___________ C  ___________ C  ___________
end
fields
  0   sheetNo                N 2   PC    -   -   +         number of this property sheet
  1   propertyCount          N 2   PC    -   -   +         properties filled on this sheet
  2   descA                  A 19  @6,22 -   -   +         property A: description (section 1245, 1250, 1252, 1254 or 1255 property)
  3   descB                  A 11  @6,52 -   -   +         property B: description
  4   descC                  A 11  @7,22 -   -   +         property C: description
  5   descD                  A 11  @7,52 -   -   +         property D: description
  6   acquiredA              A 8   @8,25 MDY -   +         property A: date acquired
  7   acquiredB              A 8   @8,40 MDY -   +         property B: date acquired
  8   acquiredC              A 8   @8,55 MDY -   +         property C: date acquired
  9   acquiredD              A 8   @8,70 MDY -   +         property D: date acquired
  10  soldA                  A 8   @9,25 DT1 -   +         property A: date sold
  11  soldB                  A 8   @9,40 DT1 -   +         property B: date sold
  12  soldC                  A 8   @9,55 DT1 -   +         property C: date sold
  13  soldD                  A 8   @9,70 DT1 -   +         property D: date sold
  14  letterA                B 1   P     -   -   +         column A: property letter across the sheets
  15  letterB                B 1   P     -   -   +         column B: property letter across the sheets
  16  letterC                B 1   P     -   -   +         column C: property letter across the sheets
  17  letterD                B 1   P     -   -   +         column D: property letter across the sheets
  18  kindA                  B 1   -     -   -   +         property A: section 5 1245, 0 1250, 2 1252, 4 1254, 6 1255
  19  kindB                  B 1   -     -   -   +         property B: section 5 1245, 0 1250, 2 1252, 4 1254, 6 1255
  20  kindC                  B 1   -     -   -   +         property C: section 5 1245, 0 1250, 2 1252, 4 1254, 6 1255
  21  kindD                  B 1   -     -   -   +         property D: section 5 1245, 0 1250, 2 1252, 4 1254, 6 1255
  22  casualtyA              Y 1   -     -   -   +         property A: disposed of by casualty or theft (Form 4684)
  23  casualtyB              Y 1   -     -   -   +         property B: disposed of by casualty or theft (Form 4684)
  24  casualtyC              Y 1   -     -   -   +         property C: disposed of by casualty or theft (Form 4684)
  25  casualtyD              Y 1   -     -   -   +         property D: disposed of by casualty or theft (Form 4684)
  26  installmentA           Y 1   -     -   -   +         property A: sold on the installment method (Form 6252)
  27  installmentB           Y 1   -     -   -   +         property B: sold on the installment method (Form 6252)
  28  installmentC           Y 1   -     -   -   +         property C: sold on the installment method (Form 6252)
  29  installmentD           Y 1   -     -   -   +         property D: sold on the installment method (Form 6252)
  30  longTermA              Y 1   PC    -   -   +         property A: held more than one year
  31  longTermB              Y 1   PC    -   -   +         property B: held more than one year
  32  longTermC              Y 1   PC    -   -   +         property C: held more than one year
  33  longTermD              Y 1   PC    -   -   +         property D: held more than one year
  34  line20A                $ 11  -     -   -   +         property A: gross sales price
  35  line20B                $ 11  -     -   -   +         property B: gross sales price
  36  line20C                $ 11  -     -   -   +         property C: gross sales price
  37  line20D                $ 11  -     -   -   +         property D: gross sales price
  38  mortgagesA             $ 11  -     -   -   +         property A: mortgages and other debts the buyer assumed
  39  mortgagesB             $ 11  -     -   -   +         property B: mortgages and other debts the buyer assumed
  40  mortgagesC             $ 11  -     -   -   +         property C: mortgages and other debts the buyer assumed
  41  mortgagesD             $ 11  -     -   -   +         property D: mortgages and other debts the buyer assumed
  42  line21A                $ 11  -     -   -   +         property A: cost or other basis plus expense of sale
  43  line21B                $ 11  -     -   -   +         property B: cost or other basis plus expense of sale
  44  line21C                $ 11  -     -   -   +         property C: cost or other basis plus expense of sale
  45  line21D                $ 11  -     -   -   +         property D: cost or other basis plus expense of sale
  46  line22A                $ 11  -     -   -   +         property A: depreciation or depletion allowed or allowable
  47  line22B                $ 11  -     -   -   +         property B: depreciation or depletion allowed or allowable
  48  line22C                $ 11  -     -   -   +         property C: depreciation or depletion allowed or allowable
  49  line22D                $ 11  -     -   -   +         property D: depreciation or depletion allowed or allowable
  50  line23A                $ 11  PC    -   -   +         property A: adjusted basis
  51  line23B                $ 11  PC    -   -   +         property B: adjusted basis
  52  line23C                $ 11  PC    -   -   +         property C: adjusted basis
  53  line23D                $ 11  PC    -   -   +         property D: adjusted basis
  54  line24A                $ 11  PC    -   -   +         property A: total gain
  55  line24B                $ 11  PC    -   -   +         property B: total gain
  56  line24C                $ 11  PC    -   -   +         property C: total gain
  57  line24D                $ 11  PC    -   -   +         property D: total gain

page 2
screen 3
|4797 Property sheet p.2  A              B              C              D
| 25a 1245 depr.   C  ___________ C  ___________ C  ___________ C  ___________
| 25b Min 24, 25a  C  ___________ C  ___________ C  ___________ C  ___________
| 26a Add. after 75   ___________    ___________    ___________    ___________
|     Percentage              ___            ___            ___            ___
| 26b Pct x smallerC  ___________ C  ___________ C  ___________ C  ___________
| 26c Line 24 - 26aC  ___________ C  ___________ C  ___________ C  ___________
| 26d Add. 1970-75    ___________    ___________    ___________    ___________
|     Percentage              ___            ___            ___            ___
| 26e Pct x smallerC  ___________ C  ___________ C  ___________ C  ___________
| 26f Section 291     ___________    ___________    ___________    ___________
| 26g Add 26b-26f  C  ___________ C  ___________ C  ___________ C  ___________
| 27a Soil, water     ___________    ___________    ___________    ___________
|     Percentage              ___            ___            ___            ___
| 27b Pct x 27a    C  ___________ C  ___________ C  ___________ C  ___________
| 27c Min 24, 27b  C  ___________ C  ___________ C  ___________ C  ___________
| 28a Drilling cost   ___________    ___________    ___________    ___________
| 28b Min 24, 28a  C  ___________ C  ___________ C  ___________ C  ___________
| 29a Sec. 126 pct    ___________    ___________    ___________    ___________
| 29b Min 24, 29a  C  ___________ C  ___________ C  ___________ C  ___________
end
fields
  58  line25aA               $ 11  C     -   -   +         property A: section 1245: depreciation allowed
  59  line25aB               $ 11  C     -   -   +         property B: section 1245: depreciation allowed
  60  line25aC               $ 11  C     -   -   +         property C: section 1245: depreciation allowed
  61  line25aD               $ 11  C     -   -   +         property D: section 1245: depreciation allowed
  62  line25bA               $ 11  PC    -   -   +         property A: section 1245: smaller of line 24 or 25a
  63  line25bB               $ 11  PC    -   -   +         property B: section 1245: smaller of line 24 or 25a
  64  line25bC               $ 11  PC    -   -   +         property C: section 1245: smaller of line 24 or 25a
  65  line25bD               $ 11  PC    -   -   +         property D: section 1245: smaller of line 24 or 25a
  66  line26aA               $ 11  -     -   -   +         property A: section 1250: additional depreciation after 1975
  67  line26aB               $ 11  -     -   -   +         property B: section 1250: additional depreciation after 1975
  68  line26aC               $ 11  -     -   -   +         property C: section 1250: additional depreciation after 1975
  69  line26aD               $ 11  -     -   -   +         property D: section 1250: additional depreciation after 1975
  70  pct26bA                I 3   -     -   -   +         property A: section 1250: applicable percentage for line 26b (percent)
  71  pct26bB                I 3   -     -   -   +         property B: section 1250: applicable percentage for line 26b (percent)
  72  pct26bC                I 3   -     -   -   +         property C: section 1250: applicable percentage for line 26b (percent)
  73  pct26bD                I 3   -     -   -   +         property D: section 1250: applicable percentage for line 26b (percent)
  74  line26bA               $ 11  PC    -   -   +         property A: section 1250: percentage times the smaller of line 24 or 26a
  75  line26bB               $ 11  PC    -   -   +         property B: section 1250: percentage times the smaller of line 24 or 26a
  76  line26bC               $ 11  PC    -   -   +         property C: section 1250: percentage times the smaller of line 24 or 26a
  77  line26bD               $ 11  PC    -   -   +         property D: section 1250: percentage times the smaller of line 24 or 26a
  78  line26cA               $ 11  PC    -   -   +         property A: section 1250: line 24 less line 26a
  79  line26cB               $ 11  PC    -   -   +         property B: section 1250: line 24 less line 26a
  80  line26cC               $ 11  PC    -   -   +         property C: section 1250: line 24 less line 26a
  81  line26cD               $ 11  PC    -   -   +         property D: section 1250: line 24 less line 26a
  82  line26dA               $ 11  -     -   -   +         property A: section 1250: additional depreciation after 1969 and before 1976
  83  line26dB               $ 11  -     -   -   +         property B: section 1250: additional depreciation after 1969 and before 1976
  84  line26dC               $ 11  -     -   -   +         property C: section 1250: additional depreciation after 1969 and before 1976
  85  line26dD               $ 11  -     -   -   +         property D: section 1250: additional depreciation after 1969 and before 1976
  86  pct26eA                I 3   -     -   -   +         property A: section 1250: applicable percentage for line 26e (percent)
  87  pct26eB                I 3   -     -   -   +         property B: section 1250: applicable percentage for line 26e (percent)
  88  pct26eC                I 3   -     -   -   +         property C: section 1250: applicable percentage for line 26e (percent)
  89  pct26eD                I 3   -     -   -   +         property D: section 1250: applicable percentage for line 26e (percent)
  90  line26eA               $ 11  PC    -   -   +         property A: section 1250: percentage times the smaller of line 26c or 26d
  91  line26eB               $ 11  PC    -   -   +         property B: section 1250: percentage times the smaller of line 26c or 26d
  92  line26eC               $ 11  PC    -   -   +         property C: section 1250: percentage times the smaller of line 26c or 26d
  93  line26eD               $ 11  PC    -   -   +         property D: section 1250: percentage times the smaller of line 26c or 26d
  94  line26fA               $ 11  -     -   -   +         property A: section 291 amount
  95  line26fB               $ 11  -     -   -   +         property B: section 291 amount
  96  line26fC               $ 11  -     -   -   +         property C: section 291 amount
  97  line26fD               $ 11  -     -   -   +         property D: section 291 amount
  98  line26gA               $ 11  PC    -   -   +         property A: section 1250: recapture
  99  line26gB               $ 11  PC    -   -   +         property B: section 1250: recapture
  100 line26gC               $ 11  PC    -   -   +         property C: section 1250: recapture
  101 line26gD               $ 11  PC    -   -   +         property D: section 1250: recapture
  102 line27aA               $ 11  -     -   -   +         property A: section 1252: soil, water and land clearing expenses
  103 line27aB               $ 11  -     -   -   +         property B: section 1252: soil, water and land clearing expenses
  104 line27aC               $ 11  -     -   -   +         property C: section 1252: soil, water and land clearing expenses
  105 line27aD               $ 11  -     -   -   +         property D: section 1252: soil, water and land clearing expenses
  106 pct27bA                I 3   -     -   -   +         property A: section 1252: applicable percentage (percent)
  107 pct27bB                I 3   -     -   -   +         property B: section 1252: applicable percentage (percent)
  108 pct27bC                I 3   -     -   -   +         property C: section 1252: applicable percentage (percent)
  109 pct27bD                I 3   -     -   -   +         property D: section 1252: applicable percentage (percent)
  110 line27bA               $ 11  PC    -   -   +         property A: section 1252: line 27a times the percentage
  111 line27bB               $ 11  PC    -   -   +         property B: section 1252: line 27a times the percentage
  112 line27bC               $ 11  PC    -   -   +         property C: section 1252: line 27a times the percentage
  113 line27bD               $ 11  PC    -   -   +         property D: section 1252: line 27a times the percentage
  114 line27cA               $ 11  PC    -   -   +         property A: section 1252: recapture
  115 line27cB               $ 11  PC    -   -   +         property B: section 1252: recapture
  116 line27cC               $ 11  PC    -   -   +         property C: section 1252: recapture
  117 line27cD               $ 11  PC    -   -   +         property D: section 1252: recapture
  118 line28aA               $ 11  -     -   -   +         property A: section 1254: intangible drilling and development costs
  119 line28aB               $ 11  -     -   -   +         property B: section 1254: intangible drilling and development costs
  120 line28aC               $ 11  -     -   -   +         property C: section 1254: intangible drilling and development costs
  121 line28aD               $ 11  -     -   -   +         property D: section 1254: intangible drilling and development costs
  122 line28bA               $ 11  PC    -   -   +         property A: section 1254: recapture
  123 line28bB               $ 11  PC    -   -   +         property B: section 1254: recapture
  124 line28bC               $ 11  PC    -   -   +         property C: section 1254: recapture
  125 line28bD               $ 11  PC    -   -   +         property D: section 1254: recapture
  126 line29aA               $ 11  -     -   -   +         property A: section 1255: applicable part of payments excluded
  127 line29aB               $ 11  -     -   -   +         property B: section 1255: applicable part of payments excluded
  128 line29aC               $ 11  -     -   -   +         property C: section 1255: applicable part of payments excluded
  129 line29aD               $ 11  -     -   -   +         property D: section 1255: applicable part of payments excluded
  130 line29bA               $ 11  PC    -   -   +         property A: section 1255: recapture
  131 line29bB               $ 11  PC    -   -   +         property B: section 1255: recapture
  132 line29bC               $ 11  PC    -   -   +         property C: section 1255: recapture
  133 line29bD               $ 11  PC    -   -   +         property D: section 1255: recapture

page 3
screen 3
|4797 Property sheet p.3  A              B              C              D
| Recapture        C  ___________ C  ___________ C  ___________ C  ___________
| Gain - recapt.   C  ___________ C  ___________ C  ___________ C  ___________
|  30  Total gains of the properties (line 24) ............... C  ____________
|  31  Total recapture (Part II ordinary gain) ............... C  ____________
|  32  Subtract line 31 from line 30 ......................... C  ____________
|      Line 32 from casualty and theft (Form 4684) ........... C  ____________
|      Line 32 from other dispositions (Form 4797) ........... C  ____________
|      Line 31 from casualty and theft ....................... C  ____________
|      Line 31 from other dispositions ....................... C  ____________
|      Total gain of casualty and theft properties ........... C  ____________
|      Total gross sales price (line 20) ..................... C  ____________
|      Total cost plus expense of sale (line 21) ............. C  ____________
|      Total depreciation (line 22) .......................... C  ____________
|      Total adjusted basis (line 23) ........................ C  ____________
end
fields
  134 recaptureA             $ 11  PC    -   -   +         property A: recapture (lines 25b, 26g, 27c, 28b, 29b)
  135 recaptureB             $ 11  PC    -   -   +         property B: recapture (lines 25b, 26g, 27c, 28b, 29b)
  136 recaptureC             $ 11  PC    -   -   +         property C: recapture (lines 25b, 26g, 27c, 28b, 29b)
  137 recaptureD             $ 11  PC    -   -   +         property D: recapture (lines 25b, 26g, 27c, 28b, 29b)
  138 gain1231A              $ 11  PC    -   -   +         property A: gain less recapture
  139 gain1231B              $ 11  PC    -   -   +         property B: gain less recapture
  140 gain1231C              $ 11  PC    -   -   +         property C: gain less recapture
  141 gain1231D              $ 11  PC    -   -   +         property D: gain less recapture
  142 line30                 $ 12  PC    -   -   +         total gains
  143 line31                 $ 12  PC    -   -   +         total recapture
  144 line32                 $ 12  PC    -   -   +         gain less recapture
  145 line32Casualty         $ 12  PC    -   -   +         line 32 from casualty and theft, for Form 4684
  146 line32Other            $ 12  PC    -   -   +         line 32 from other dispositions, for Form 4797 line 2
  147 line31Casualty         $ 12  PC    -   -   +         recapture of casualty and theft properties
  148 line31Other            $ 12  PC    -   -   +         recapture of the other properties
  149 casualtyGain           $ 12  PC    -   -   +         total gain of casualty and theft properties
  150 salesTotal             $ 12  PC    -   -   +         total gross sales price
  151 costTotal              $ 12  PC    -   -   +         total cost or basis plus expense of sale
  152 deprTotal              $ 12  PC    -   -   +         total depreciation allowed
  153 basisTotal             $ 12  PC    -   -   +         total adjusted basis

page 4
screen 3
|FORM 4797  Property sheet  Page 4   Totals
|      Total of lines 25b (section 1245) ..................... C  ____________
|      Total of lines 26b .................................... C  ____________
|      Total of lines 26e .................................... C  ____________
|      Total of lines 26g (section 1250) ..................... C  ____________
|      Total of lines 27c (section 1252) ..................... C  ____________
|      Total of lines 28b (section 1254) ..................... C  ____________
|      Total of lines 29b (section 1255) ..................... C  ____________
|      Mortgages assumed by the buyers ....................... C  ____________
|      Gain of installment sales (Form 6252) ................. C  ____________
|      Recapture of installment sales ........................ C  ____________
|      Gain less recapture, held more than one year .......... C  ____________
|      Gain of properties held one year or less .............. C  ____________
end
fields
  154 line25bTotal           $ 12  PC    -   -   +         total section 1245 recapture
  155 line26bTotal           $ 12  PC    -   -   +         total of lines 26b
  156 line26eTotal           $ 12  PC    -   -   +         total of lines 26e
  157 line26gTotal           $ 12  PC    -   -   +         total section 1250 recapture
  158 line27cTotal           $ 12  PC    -   -   +         total section 1252 recapture
  159 line28bTotal           $ 12  PC    -   -   +         total section 1254 recapture
  160 line29bTotal           $ 12  PC    -   -   +         total section 1255 recapture
  161 mortgagesTotal         $ 12  PC    -   -   +         total mortgages and debts assumed
  162 installmentGain        $ 12  PC    -   -   +         total gain of the installment sales
  163 installmentRecapture   $ 12  PC    -   -   +         recapture of the installment sales
  164 longTermGain           $ 12  PC    -   -   +         gain less recapture of properties held more than one year
  165 shortTermGain          $ 12  PC    -   -   +         gain of properties held one year or less
