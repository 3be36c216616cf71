# Form 8283 Noncash Charitable Contributions
form 31
print 8283
title Form 8283
plain N
limit 8
block 1136
fields 96

page 1
screen 3
| FORM 8283        Noncash Charitable Contributions       1991   Section A       |
| Section A  Items of $5,000 or less: line 1, items A to E                       |
| Item  (a) Donee organization   (b) Description of donated property             |
|       (c) Given (d) Acquired (e) How     (f) Cost     (g) Value     (h) Method |
|  A    ____________________     ________________________________________        |
|       ________   ________   __________   __________   __________    _________  |
|  B    ____________________     ________________________________________        |
|       ________   ________   __________   __________   __________    _________  |
|  C    ____________________     ________________________________________        |
|       ________   ________   __________   __________   __________    _________  |
|  D    ____________________     ________________________________________        |
|       ________   ________   __________   __________   __________    _________  |
|  E    ____________________     ________________________________________        |
|       ________   ________   __________   __________   __________    _________  |
end
fields
table 5
  donee        A 20  -     -    -   0+21      name and address of the donee organization
  property     A 40  -     -    -   105+41    description of the donated property
  dateGiven    A 8   -     DT1  -   310+9     date of the contribution
  dateAcquired A 8   -     MDY  -   355+9     date acquired by the donor
  howAcquired  A 10  -     -    -   400+11    how acquired by the donor
  cost         $ 10  -     -    -   455+4     donor's cost or adjusted basis
  value        $ 10  -     -    -   475+4     fair market value
  method       A 9   -     -    -   495+10    method used to determine the fair market value
end

page 2
screen 3
| FORM 8283        Noncash Charitable Contributions       1991   Part II         |
| Part II   Partial interests and restricted use property                        |
|   2a Items (letters) to which Part II applies ........    _____                |
|   2b Amount claimed for the property this year ..............    ____________  |
|      Amount claimed for the property in prior years .........    ____________  |
|   2c Donee       _________________________                                     |
|      Address     _________________________                                     |
|      City, ZIP   _________________________                                     |
|   2d Place       _________________________                                     |
|   2e Holder      _________________________                                     |
|   3a Is there a restriction on the donee's right to use it? (Y/N) ....    _    |
|   3b Did anyone else get rights to the income or property? (Y/N) .....    _    |
|   3c Is there a restriction limiting the use? (Y/N) ..................    _    |
|                                                                                |
|      Total fair market value of Section A items ............. C  ____________  |
|      Noncash contributions of this form (to Schedule A) ..... C  ____________  |
end
fields
  40  line2a       A 5   -     -    -   545       item letters of the partial interest
  41  line2bThisYear $ 12  -     -    -   551       amount claimed this year
  42  line2bPriorYears $ 12  -     -    -   555       amount claimed in prior years
  43  line2cDonee  A 25  -     -    -   559       name of each organization to which a contribution was made in a prior year
  44  line2cAddress A 25  -     -    -   585       address of the organization
  45  line2cCity   A 25  -     -    -   611       city, state and ZIP code of the organization
  46  line2dPlace  A 25  -     -    -   637       place where the tangible property is located
  47  line2eHolder A 25  -     -    -   663       name of the person having possession of the property
  48  line3a       Y 1   -     -    -   689       restriction on the right to use or dispose
  49  line3b       Y 1   -     -    -   690       rights given to others
  50  line3c       Y 1   -     -    -   691       restriction limiting the use
  51  sectionATotal $ 12  PC    -    -   692       total of column (g)
  52  result       $ 12  PEC   -    -   696       result of the copy: Section A values plus Section B deductions

page 3
screen 3
| FORM 8283        Noncash Charitable Contributions       1991   Section B       |
| Section B  Appraisal summary: items over $5,000, items A to D                  |
| Donee        ______________________________     I.D. number     ___________    |
| Address      ______________________________                                    |
| Item  (a) Description       (b) Acquired (c) How acquired    (d) Donor cost    |
|       (e) Bargain sale (f) Appraised value (g) Deduction     (h) Appraisal     |
|  A    ____________________   ________     __________            ____________   |
|       ____________       ____________      ____________         ________       |
|  B    ____________________   ________     __________            ____________   |
|       ____________       ____________      ____________         ________       |
|  C    ____________________   ________     __________            ____________   |
|       ____________       ____________      ____________         ________       |
|  D    ____________________   ________     __________            ____________   |
|       ____________       ____________      ____________         ________       |
| Appraiser                                                                      |
| Name         ______________________________     I.D. number     ___________    |
| Address      ______________________________     Date signed ...    ________    |
| Date the donee received it ..    ________     Donee keeps it (Y/N) .....    _  |
| Appraisal fee     ____________                Art over $20,000 (X) .....    _  |
end
fields
  53  sbDonee      A 30  -     -    -   700       name of the charitable organization (donee)
  54  sbDoneeId    A 11  -     P4   -   731       donee's employer identification number
  55  sbDoneeAddress A 30  -     -    -   743       address of the donee organization
table 4
  sbProperty   A 20  -     -    -   774+21    description of the donated property
  sbAcquired   A 8   -     MDY  -   858+9     date acquired by the donor
  sbHow        A 10  -     -    -   894+11    how acquired by the donor
  sbCost       $ 12  -     -    -   938+4     donor's cost or adjusted basis
  sbBargain    $ 12  -     -    -   954+4     amount received in a bargain sale
  sbAppraised  $ 12  -     -    -   970+4     appraised fair market value
  sbDeduction  $ 12  -     -    -   986+4     amount claimed as a deduction (0 = the appraised value)
  sbAppraisalDate A 8   -     MDY  -   1002+9    date of the appraisal
end
  88  appraiser    A 30  -     -    -   1038      appraiser's name
  89  appraiserId  A 11  -     P4   -   1069      appraiser's identifying number
  90  appraiserAddress A 30  -     -    -   1081      appraiser's address
  91  appraiserDate A 8   -     MDY  -   1112      date the appraiser signed
  92  receivedDate A 8   -     MDY  -   1121      date the donee received the property
  93  doneeKeeps   Y 1   -     -    -   1130      donee intends to use the property for its exempt purpose
  94  appraisalFee $ 12  -     -    -   1131      appraisal fee paid
  95  artWork      B 1   -     X    -   1135      art work of $20,000 or more
