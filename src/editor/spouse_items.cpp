#include "editor/spouse_items.h"

#include "common/little_endian.h"
#include "editor/filing_status.h"
#include "form_fields.h"
#include "forms/model.h"

namespace editor {
namespace {

namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;

// Form 1040A shows these lines at the places of the Form 1040 lines in the
// main block, so one set of places serves both main forms. The three amounts
// are the spouse's amounts that both forms show.
static_assert(f1040A::line6b.place.offset == f1040::line6b.place.offset);
static_assert(f1040A::line17aSpouse65.place.offset == f1040::line33aSpouse65.place.offset);
static_assert(f1040A::line17aSpouseBlind.place.offset == f1040::line33aSpouseBlind.place.offset);
static_assert(f1040A::w2WagesSpouse.place.offset == f1040::w2WagesSpouse.place.offset);
static_assert(f1040A::earnedSpouse.place.offset == f1040::earnedSpouse.place.offset);
static_assert(f1040A::line15b.place.offset == f1040::line24b.place.offset);

uint8_t* mainLine(forms::FieldPlace place) { return forms::model().mainBlock + place.offset; }

void setMark(forms::FieldPlace place, char mark) { *mainLine(place) = uint8_t(mark); }

void clearAmount(forms::FieldPlace place) { common::storeI32(mainLine(place), 0); }

}  // namespace

void setSpouseItems(char status) {
  if (status == kJointReturn) {
    setMark(f1040::line6b.place, 'X');
    return;
  }
  setMark(f1040::line6b.place, ' ');
  setMark(f1040::line33aSpouse65.place, ' ');
  setMark(f1040::line33aSpouseBlind.place, ' ');
  clearAmount(f1040::w2WagesSpouse.place);
  clearAmount(f1040::earnedSpouse.place);
  clearAmount(f1040::line24b.place);
}

}  // namespace editor
