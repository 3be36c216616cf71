#include "editor/spouse_items.h"

#include "editor/filing_status.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "forms/form_values.h"

namespace editor {
namespace {

namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;

// Form 1040A shows these lines at the places of the Form 1040 lines in the
// main block, so Form 1040's values serve both main forms. The three amounts
// are the spouse's amounts that both forms show.
static_assert(f1040A::line6b.place.offset == f1040::line6b.place.offset);
static_assert(f1040A::line17aSpouse65.place.offset == f1040::line33aSpouse65.place.offset);
static_assert(f1040A::line17aSpouseBlind.place.offset == f1040::line33aSpouseBlind.place.offset);
static_assert(f1040A::w2WagesSpouse.place.offset == f1040::w2WagesSpouse.place.offset);
static_assert(f1040A::earnedSpouse.place.offset == f1040::earnedSpouse.place.offset);
static_assert(f1040A::line15b.place.offset == f1040::line24b.place.offset);

}  // namespace

void setSpouseItems(char status) {
  f1040::Values main;
  if (status == kJointReturn) {
    main.setMark(f1040::line6b, 'X');
    return;
  }
  main.setMark(f1040::line6b, ' ');
  main.setMark(f1040::line33aSpouse65, ' ');
  main.setMark(f1040::line33aSpouseBlind, ' ');
  main.setAmount(f1040::w2WagesSpouse, 0);
  main.setAmount(f1040::earnedSpouse, 0);
  main.setAmount(f1040::line24b, 0);
}

}  // namespace editor
