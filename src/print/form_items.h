// The named print items of particular forms: Schedule A's other expenses,
// the short form's subtotals, the Schedule D and Schedule E continuation
// rows, the estimated tax sums, the ratios, the Form 8582 worksheet rows,
// the electronic filing numbers and the depreciation owner.
#pragma once
#include <functional>
#include <string>

namespace print {

// True when `name` is one of these items; its text (empty when its
// condition does not hold) in `text`. Items that fill table rows send the
// rows themselves.
bool formItem(const std::string& name, int copy, const std::function<int()>& nextByte, std::string& text);

// The passive activities (rows of the activity table) that worksheet 1 to
// 5 of Form 8582 lists.
bool inPassiveWorksheet(int worksheet, int row);

}  // namespace print
