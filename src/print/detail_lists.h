// The supporting detail lists behind "See Statement" lines: found by the
// line they belong to, printed as a statement of description and amount
// pairs with their total.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace print {

constexpr int kDescriptionAt = 5;
constexpr int kAmountAt = 46;

// The copy of the line worksheet attached to line `label` of copy
// `parentSequence` of form `parentForm`; -1 when there is none.
int findDetailList(int parentForm, int parentSequence, std::string_view label);
// The same, counted only when the list is selected for printing.
int selectedDetailList(int parentForm, int parentSequence, std::string_view label);

// A text and an amount as the forms print a description and its amount.
std::string amountFieldText(int32_t amount, int width);
void putItem(std::string_view description, std::string amountText);

// The items of list `list` (its copy current), a new page and the heading
// of statement `number` before an item when the page is full. The list is
// marked printed.
void printListItems(int list, int number);
// The statement of a list: heading, items, total line, end rule.
void PrintDetailList(int list, int number);

}  // namespace print
