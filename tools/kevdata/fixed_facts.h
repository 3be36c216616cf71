// The facts of the form family that the program's code relies on and every
// form source must agree with.
#pragma once
#include <cstdint>
#include <vector>

namespace kevdata::facts {

constexpr int kFirstForm = 1;
constexpr int kLastForm = 61;
constexpr int kMainForm = 1;      // Form 1040
constexpr int kMainFormA = 37;    // Form 1040A, on the same resident block
constexpr int kMainBlockSize = 1264;
constexpr int kSummaryAreaSize = 4980;
constexpr int kTitleStore = 750;
constexpr int kPrintNameStore = 350;
constexpr int kLabelStore = 3146;
constexpr int kFormStrings = 5600;
constexpr int kScreenStrings = 3900;
constexpr int kMaxItems = 255;
constexpr int kLibraryDirectory = 63;  // forms 1..63

struct FormSize {
  int fields;
  int block;
};
// Fields and value-block bytes of forms 1..61 (index = form number, 0 unused).
const FormSize& formSize(int form);

struct AttachRow {
  uint8_t form, parent;
  uint16_t field;
};
const std::vector<AttachRow>& attachTable();   // 69 rows in the program's order

const std::vector<uint8_t>& formsListOrder();  // the 61 form numbers

// A supporting form's field shown on the main form: it lives at the place of
// Form 1040 field mainField; Form 1040A field mainFieldA (-1 = none) is bound
// to that same place.
struct SharedPlace {
  int form, field, mainField, mainFieldA;
};
const std::vector<SharedPlace>& sharedPlaces();

// The table routine of forms 7 and 8: 15 rows of 7 columns.
constexpr int kTableRows = 15;
constexpr int kTableColumns = 7;
struct TableColumn {
  int base, step;
};
const TableColumn& tableRoutineColumn(int column);
bool usesTableRoutine(int form);

// Form 8582's fields kept in the summary area.
struct SummaryField {
  int field, offset;
};
const std::vector<SummaryField>& form32SummaryFields();

// The summary-area offsets the worksheet views 49..51 bind into.
struct OffsetRange {
  int first, last;
};
bool isWorksheetView(int form);
OffsetRange worksheetViewRange(int form);

}  // namespace kevdata::facts
