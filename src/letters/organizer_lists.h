// The lists of this year's return that the tax organizer prints row by
// row: wages by employer, interest and dividend payers, the Schedule A
// lists, the credit entries and the dependents.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace letters {

struct OrganizerItem {
  std::string description;
  int32_t amount = 0;
};

struct OrganizerList {
  std::vector<OrganizerItem> items;
  int32_t total() const;
};

// A dependent as the organizer's DEP rows show one.
struct OrganizerDependent {
  char code = ' ';  // 1 lived with you, 2 did not (divorce), 3 other
  std::string name, number, relationship;
};

// The W-2 forms (employer, wages), then the W-2P forms (payer, gross amount).
OrganizerList wageList();
// The supporting detail list of the interest (dividend) line of Schedule B,
// or of the short form's schedule; else the schedule's own payer lines.
OrganizerList interestList();
OrganizerList dividendList();

// The Schedule A lists: the detail list of the line, else the line itself.
enum class ScheduleAList { Medical, OtherTaxes, Contributions, Noncash, Employee, OtherExpenses, Miscellaneous };
OrganizerList scheduleAList(ScheduleAList which);

// The child care providers of Form 2441 (its expense sheet when it has
// one), the children of the earned income credit, the noncash gifts of the
// Forms 8283.
OrganizerList careProviders();
OrganizerList creditChildren();
OrganizerList noncashGifts();

// The dependents statement when the return has one, else the dependent
// lines of the main form.
std::vector<OrganizerDependent> dependentList();

}  // namespace letters
