#include "forms/copies.h"

#include "forms/model.h"

namespace forms {

int nthCopy(int form, int n) {
  if (form == kForm1040 || form == kForm1040A) return 0;
  if (form < 0 || form >= kCatalogSize) return 0;
  const Model& m = model();
  int copy = m.catalog[form].firstCopy;
  // The chain has no end marker (the last copy points to itself); a damaged
  // link must not lead out of the table.
  for (int i = 1; i < n && copy < kMaxCopies; ++i) copy = m.copies[copy].nextCopy;
  return copy < kMaxCopies ? copy : 0;
}

}  // namespace forms
