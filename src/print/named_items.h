// Named print items: what a print file asks for by name (command 227)
// beside the plain fields — the names and address of the return, copy
// numbers, subtotal captions, the preparer's entries, tab stops.
#pragma once
#include <functional>
#include <string>

namespace print {

constexpr int kTabStops = 7;
constexpr int kDescriptionColumn = 5;
constexpr int kAmountColumn = 46;
constexpr const char* kUnknownItem = "        ";

// The tab stops shared with the statements: the description column, the
// amount column and five more.
struct TabStops {
  int column[kTabStops] = {kDescriptionColumn, kAmountColumn, 0, 0, 0, 0, 0};
};
TabStops& tabStops();

// The text of item `name` for copy `copy` of the return (empty when its
// condition does not hold, eight blanks for a name no item has). Items
// with operands (TABA ... TABG) read their two digits through nextByte.
// `dataOnly` says the copy prints in the data-only section (tab stops then
// take the horizontal offset).
std::string NamedPrintItem(const std::string& name, int copy, const std::function<int()>& nextByte, bool dataOnly);

}  // namespace print
