# Sch D Long-Term
form 7
print SCHDL
title Sch D Long-Term
plain N
limit 6
block 780
fields 105

# Fifteen sales of one sheet; the value block is laid out column by column
# (the table routine of forms 7 and 8).
page 1
screen 3
|   SCHEDULE D (Form 1040)    Continuation Sheet                         1991    |
:   1                         1
|   Part II  Long-Term Capital Gains and Losses - Assets Held More Than One Year |
:   1
|   (a) Kind of       (b) Date (c) Date (d) Sales (e) Cost  (f) LOSS  (g) GAIN   |
|   property          acquired sold     price     or basis  (e)-(d)   (d)-(e)    |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   _________________ ________ ________ _________ _________ _________ _________  |
|   The column totals are carried to Schedule D, Part II.                        |
:   2
end
fields
table 15
# name      kind width flags code sup place
  desc       A   17    -     -    -   0+18      (a) kind of property and description
  acquired   A   8     -     -    -   270+9     (b) date acquired, MM-DD-YY
  sold       A   8     -     -    -   405+9     (c) date sold, MM-DD-YY
  salesPrice $   9     -     -    -   540+4     (d) sales price
  cost       $   9     -     -    -   600+4     (e) cost or other basis
  loss       $   9     P     -    -   660+4     (f) loss: cost less sales price when the price is below the cost
  gain       $   9     P     -    -   720+4     (g) gain: sales price less cost otherwise
end
