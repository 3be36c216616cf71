#include "forms/copy_description.h"

#include <cstdint>
#include <algorithm>
#include <cstring>

#include "form_fields.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"

namespace forms {
namespace {

constexpr int kDescriptionLength = 20;
constexpr int kShortRentalName = 15;
constexpr int kShortPartnershipName = 11;
constexpr int kBlankTestLength = 5;

using Description = char[kDescriptionLength];

// Form 1040A keeps the names at Form 1040's places of the main block.
static_assert(f1040A::firstName.place.offset == f1040::firstName.place.offset &&
              f1040A::spouseFirstName.place.offset == f1040::spouseFirstName.place.offset);

// Bytes from a place to the end of the region that holds it: the main forms'
// resident block, the form's own block, or the summary area.
int roomAfter(int form, FieldPlace place) {
  int size = model().catalog[form].valueSize;
  if (place.region == Region::Main || form == kForm1040 || form == kForm1040A) size = kMainBlockSize;
  else if (place.region == Region::Summary) size = kSummaryAreaSize;
  return size - place.offset;
}

// The first `count` of the 20 characters that start at the field's storage,
// whatever its width (a narrower field lends the bytes after it, as far as
// its region goes); blanks after them.
template <int Form>
void fill(Description& to, TextField<Form> field, int count = kDescriptionLength) {
  const uint8_t* from = FormValues<Form>().bytes(field);
  const int room = roomAfter(Form, field.place);
  const int n = count < room ? count : (room > 0 ? room : 0);
  std::memcpy(to, from, size_t(n));
  std::memset(to + n, ' ', size_t(kDescriptionLength - n));
}

// Forms kept per person: the taxpayer's or the spouse's first name.
template <int Form>
void fillOwnerName(Description& to, MarkField<Form> owner) {
  fill(to, FormValues<Form>().mark(owner) == '1' ? f1040::firstName : f1040::spouseFirstName);
}

bool blank(const Description& text, int count) {
  for (int i = 0; i < count; ++i)
    if (text[i] != ' ') return false;
  return true;
}

void fromCopy(Description& to, int form, int sequence) {
  std::memcpy(to, model().copies[nthCopy(form, sequence)].description, kDescriptionLength);
}

}  // namespace

void refreshDescription(int form, int copy) {
  if (form <= 0 || form >= kCatalogSize || copy <= 0 || copy >= kMaxCopies) return;
  Model& m = model();
  if (m.catalog[form].copyLimit < 2) return;
  selectFormStorage(form);
  common::FormCopy& c = m.copies[copy];
  Description& d = c.description;
  switch (form) {
    case schC::kFormNumber: fill(d, schC::lineC); break;
    case f6252::kFormNumber: fill(d, f6252::description); break;
    case f4797Prop::kFormNumber: fill(d, f4797Prop::descA); break;
    case lineWs::kFormNumber: fill(d, lineWs::description); break;
    case w2::kFormNumber: fill(d, w2::employer); break;
    case w2p::kFormNumber: fill(d, w2p::payer); break;
    case w2g::kFormNumber: fill(d, w2g::payer); break;
    case schDLong::kFormNumber: fill(d, schDLong::desc(0)); break;
    case schDShort::kFormNumber: fill(d, schDShort::desc(0)); break;
    case f4562::kFormNumber: fill(d, f4562::business); break;
    case f8814::kFormNumber: fill(d, f8814::childName); break;
    case asset::kFormNumber: fill(d, asset::description); break;
    case schERent::kFormNumber: fill(d, schERent::kindA, kShortRentalName); break;
    case schEPart::kFormNumber: fill(d, schEPart::name(0), kShortPartnershipName); break;
    case f2106::kFormNumber: fillOwnerName(d, f2106::owner); break;
    case f4137::kFormNumber: fillOwnerName(d, f4137::owner); break;
    case f5329::kFormNumber: fillOwnerName(d, f5329::owner); break;
    case f4972::kFormNumber: fillOwnerName(d, f4972::owner); break;
    case f8283::kFormNumber: {
      Description donee;
      fill(donee, f8283::donee(0));
      if (blank(donee, kBlankTestLength)) fill(d, f8283::sbDonee);
      else std::memcpy(d, donee, kDescriptionLength);
      break;
    }
    case f8829::kFormNumber: fromCopy(d, schC::kFormNumber, c.parentSequence); break;
    case deprDetail::kFormNumber: fromCopy(d, f8829::kFormNumber, c.parentSequence); break;
    default: break;
  }
  c.descriptionEnd = 0;
}

void setCopyDescription(int form, int k, std::string_view text) {
  const int copy = nthCopy(form, k);
  if (copy <= 0 || copy >= kMaxCopies) return;
  auto& d = model().copies[copy].description;
  std::memset(d, ' ', sizeof d);
  std::memcpy(d, text.data(), std::min(text.size(), sizeof d));
}

}  // namespace forms
