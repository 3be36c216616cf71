#include "forms/copy_description.h"

#include <cstdint>
#include <algorithm>
#include <cstring>

#include "form_fields.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/model.h"

namespace forms {
namespace {

constexpr int kDescriptionLength = 20;
constexpr int kShortRentalName = 15;
constexpr int kShortPartnershipName = 11;
constexpr int kBlankTestLength = 5;

using Description = char[kDescriptionLength];

// Up to `count` bytes from a place of `form`'s values: its own block (in the
// working area once its storage is selected, the resident block for the main
// forms), the resident block, or the summary area. A place near the end of
// its region gives only what the region holds.
void copyFrom(int form, FieldPlace place, Description& to, int count) {
  Model& m = model();
  const uint8_t* region = m.workingArea;
  int size = m.catalog[form].valueSize;
  if (place.region == Region::Main || form == kForm1040 || form == kForm1040A) {
    region = m.mainBlock;
    size = kMainBlockSize;
  } else if (place.region == Region::Summary) {
    region = m.summaryArea;
    size = kSummaryAreaSize;
  }
  const int room = size - place.offset;
  const int n = count < room ? count : (room > 0 ? room : 0);
  std::memcpy(to, region + place.offset, size_t(n));
  for (int i = n; i < count; ++i) to[i] = ' ';
}

void fill(Description& to, int form, FieldPlace place) { copyFrom(form, place, to, kDescriptionLength); }

// Blanks, then the first `count` characters of the place.
void fillShort(Description& to, int form, FieldPlace place, int count) {
  std::memset(to, ' ', kDescriptionLength);
  copyFrom(form, place, to, count);
}

// Forms kept per person: the taxpayer's or the spouse's first name.
void fillOwnerName(Description& to, int form, FieldPlace owner) {
  Description mark;
  copyFrom(form, owner, mark, 1);
  fill(to, kForm1040, mark[0] == '1' ? f1040::firstName.place : f1040::spouseFirstName.place);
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
    case schC::kFormNumber: fill(d, form, schC::lineC.place); break;
    case f6252::kFormNumber: fill(d, form, f6252::description.place); break;
    case f4797Prop::kFormNumber: fill(d, form, f4797Prop::descA.place); break;
    case lineWs::kFormNumber: fill(d, form, lineWs::description.place); break;
    case w2::kFormNumber: fill(d, form, w2::employer.place); break;
    case w2p::kFormNumber: fill(d, form, w2p::payer.place); break;
    case w2g::kFormNumber: fill(d, form, w2g::payer.place); break;
    case schDLong::kFormNumber: fill(d, form, schDLong::desc(0).place); break;
    case schDShort::kFormNumber: fill(d, form, schDShort::desc(0).place); break;
    case f4562::kFormNumber: fill(d, form, f4562::business.place); break;
    case f8814::kFormNumber: fill(d, form, f8814::childName.place); break;
    case asset::kFormNumber: fill(d, form, asset::description.place); break;
    case schERent::kFormNumber: fillShort(d, form, schERent::kindA.place, kShortRentalName); break;
    case schEPart::kFormNumber: fillShort(d, form, schEPart::name(0).place, kShortPartnershipName); break;
    case f2106::kFormNumber: fillOwnerName(d, form, f2106::owner.place); break;
    case f4137::kFormNumber: fillOwnerName(d, form, f4137::owner.place); break;
    case f5329::kFormNumber: fillOwnerName(d, form, f5329::owner.place); break;
    case f4972::kFormNumber: fillOwnerName(d, form, f4972::owner.place); break;
    case f8283::kFormNumber: {
      Description donee;
      fill(donee, form, f8283::donee(0).place);
      if (blank(donee, kBlankTestLength)) fill(d, form, f8283::sbDonee.place);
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
