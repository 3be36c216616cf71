# Sch D Short-Term
form 8
print SCHDS
title Sch D Short-Term
plain N
limit 6
block 780
fields 105

# Fifteen sales of one sheet, two screen rows each: (a) to (e) on the first,
# (f) and (g) below (d) and (e), so every line keeps its mark column. The
# value block is laid out column by column (the table routine of forms 7
# and 8).
page 1
screen 3
|   SCHEDULE D (Form 1040)    Continuation Sheet                         1991    |
:   1                         1
|   Part I  Short-Term Capital Gains and Losses - Assets Held One Year or Less   |
:   1
|     (a) Property        (b) Date   (c) Date   (d) Price      (e) Cost or basis |
|         description     acquired   sold       (f) LOSS       (g) GAIN          |
| 1   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
| 2   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
| 3   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
| 4   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
| 5   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
| 6   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
| 7   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
| 8   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
end
fields
table 8
# name      kind width flags code sup place
  desc       A   17    -     -    -   0+18      (a) kind of property and description
  acquired   A   8     -     -    -   270+9     (b) date acquired, MM-DD-YY
  sold       A   8     -     -    -   405+9     (c) date sold, MM-DD-YY
  salesPrice $  12     -     -    -   540+4     (d) sales price
  cost       $  12     -     -    -   600+4     (e) cost or other basis
  loss       $  12     P     -    -   660+4     (f) loss: cost less sales price when the price is below the cost
  gain       $  12     P     -    -   720+4     (g) gain: sales price less cost otherwise
end

page 2
screen 3
|   SCHEDULE D (Form 1040)    Continuation Sheet                         1991    |
:   1                         1
|   Part I  Short-Term Capital Gains and Losses - Assets Held One Year or Less   |
:   1
|     (a) Property        (b) Date   (c) Date   (d) Price      (e) Cost or basis |
|         description     acquired   sold       (f) LOSS       (g) GAIN          |
| 9   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
|10   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
|11   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
|12   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
|13   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
|14   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
|15   _________________   ________   ________   ____________   ____________      |
|                                               ____________   ____________      |
|                                                                                |
|   The column totals are carried to Schedule D, Part I.                         |
:   2
end
fields
table 7 continued
