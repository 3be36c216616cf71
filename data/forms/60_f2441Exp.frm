# Form 2441 Expense Sheet
form 60
print 2441E
title 2441 Expenses
plain Y
limit 1
block 516
fields 30

page 1
screen 3
| DEPENDENT CARE EXPENSE SHEET     care providers (Form 2441)                    |
|   Name of the care provider         Address                    I.D. number     |
|                                                                  Amount paid   |
|   ______________________________    ________________________    ___________    |
|                                                                  ____________  |
|   ______________________________    ________________________    ___________    |
|                                                                  ____________  |
|   ______________________________    ________________________    ___________    |
|                                                                  ____________  |
|   ______________________________    ________________________    ___________    |
|                                                                  ____________  |
|   ______________________________    ________________________    ___________    |
|                                                                  ____________  |
|   ______________________________    ________________________    ___________    |
|                                                                  ____________  |
|   ______________________________    ________________________    ___________    |
|                                                                  ____________  |
|      Total paid to the providers ............................ C  ____________  |
|      Qualified expenses (to Form 2441) ...................... C  ____________  |
end
fields
table 7
  provider     A 30  -     -    -   0+31      name of the care provider
  address      A 24  -     -    -   217+25    address of the care provider
  providerId   A 11  -     P4   -   392+12    identifying number of the care provider
  amount       $ 12  -     -    -   476+4     amount paid to the provider
end
  28  totalPaid    $ 12  PC    -    -   504       total paid
  29  qualified    $ 12  EC    -    -   508       qualified expenses for the parent form
