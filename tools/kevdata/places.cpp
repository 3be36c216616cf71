/*
 * Works out where each field is stored and checks that the places fit together. resolvePlaces
 * turns the declared place of each field into a region and an offset, in field order, since a
 * place may refer to earlier fields. checkPlaces then takes that result, which must be parallel to
 * src.fields, and looks for places past the end, clashes and wrong summary types. Form 1040 has to
 * be resolved first, because other forms may refer to its fields and are checked against its
 * places.
 */
#include "kevdata/places.h"

#include <algorithm>
#include <map>

#include "kevdata/fixed_facts.h"

namespace kevdata {
namespace {

// For these two forms the main block is their own block, so places in it resolve to Region::Block;
// for other forms they are Region::Main.
bool isMainForm(int form) { return form == facts::kMainForm || form == facts::kMainFormA; }

std::string describe(const ResolvedPlace& p) {
  return std::string(regionName(p.region)) + ":" + std::to_string(p.offset);
}

// The own block's size comes from the source; the main block and the summary area have fixed
// sizes.
int regionSize(const SourceFile& src, Region r) {
  switch (r) {
    case Region::Block: return src.block.number;
    case Region::Main: return facts::kMainBlockSize;
    case Region::Summary: return facts::kSummaryAreaSize;
    case Region::None: return 0;
  }
  return 0;
}

// Width counts only for kind 'A'; other kinds match whatever their widths say.
bool sameShape(const FieldSpec& a, const FieldSpec& b) {
  return a.kind == b.kind && (a.kind != 'A' || a.width == b.width);
}

// Summary element types and the field kinds that may live in them.
bool fitsSummaryType(const SummaryEntry& e, const FieldSpec& f) {
  switch (e.type) {
    case 'A': return f.kind == 'A' && f.width == e.width;
    case 'B': return f.kind == 'B' || f.kind == 'Y';
    case 'I': return f.kind == 'I';
    // Other summary types accept any field kind stored in 4 bytes.
    default: return kindSize(f.kind, f.width) == 4;
  }
}

}  // namespace

const char* regionName(Region r) {
  switch (r) {
    case Region::Block: return "block";
    case Region::Main: return "main";
    case Region::Summary: return "sum";
    case Region::None: return "-";
  }
  return "-";
}

// The result has one entry for each field, at the same index. A place that cannot be resolved is
// reported and the loop goes on, so later fields still get theirs.
std::vector<ResolvedPlace> resolvePlaces(const SourceFile& src, const SourceFile* mainForm,
                                         const std::vector<ResolvedPlace>* mainPlaces, Diagnostics& diag) {
  const int form = src.form.number;
  const bool onMain = isMainForm(form);
  std::vector<ResolvedPlace> out(src.fields.size());
  std::map<std::string, int> byName;
  int nextOwn = 0;  // just after the last own-block place that is not a share
  for (size_t i = 0; i < src.fields.size(); ++i) {
    const FieldSpec& f = src.fields[i];
    ResolvedPlace& p = out[i];
    p.size = kindSize(f.kind, f.width);
    const PlaceSpec& s = f.place;
    switch (s.type) {
      case PlaceType::None:
        if (!src.isLibrary) diag.error(f.pos, "field " + f.name + " needs a place ('-' is for screen pages only)");
        break;
      case PlaceType::Own:
        p.region = Region::Block;
        p.offset = s.value;
        break;
      case PlaceType::Next:
        p.region = Region::Block;
        p.offset = nextOwn;
        break;
      case PlaceType::Same: {
        // byName is filled at the end of each turn, so only earlier fields are found and a field
        // cannot refer to itself.
        auto it = byName.find(s.ref);
        if (it == byName.end()) {
          diag.error(f.pos, "place =" + s.ref + ": no earlier field of this form is named " + s.ref);
          break;
        }
        p = out[size_t(it->second)];
        // The copy brought the other field's size along; this field's own size is needed for the
        // bounds and overlap checks.
        p.size = kindSize(f.kind, f.width);
        p.declaredShared = true;
        if (!sameShape(f, src.fields[size_t(it->second)]))
          diag.error(f.pos, "field " + f.name + " shares the place of " + s.ref + " but not its kind and width");
        break;
      }
      case PlaceType::MainField: {
        if (form == facts::kMainForm) {
          // Entries of out from index i on are not resolved yet, so Form 1040 may only point
          // backwards.
          if (s.value >= int(i)) {
            diag.error(f.pos, "main:" + std::to_string(s.value) + " on Form 1040 must name an earlier field");
            break;
          }
          p = out[size_t(s.value)];
        } else if (!mainForm || !mainPlaces) {
          diag.error(f.pos, "main:" + std::to_string(s.value) + " needs the fields of Form 1040, which has none yet");
          break;
        } else if (s.value >= int(mainForm->fields.size())) {
          diag.error(f.pos, "main:" + std::to_string(s.value) + ": Form 1040 has no field " + std::to_string(s.value));
          break;
        } else {
          p = (*mainPlaces)[size_t(s.value)];
          // The places of Form 1040 call its own block Block. Seen from a supporting form the same
          // bytes are the main block; without this change the field would land in the supporting
          // form's own block.
          if (!onMain && p.region == Region::Block) p.region = Region::Main;
          if (!sameShape(f, mainForm->fields[size_t(s.value)]))
            diag.error(f.pos, "field " + f.name + " shares Form 1040 field " + std::to_string(s.value) +
                                  " but not its kind and width");
        }
        p.size = kindSize(f.kind, f.width);
        p.declaredShared = true;
        break;
      }
      case PlaceType::MainAt:
        p.region = onMain ? Region::Block : Region::Main;
        p.offset = s.value;
        break;
      case PlaceType::SumAt:
        p.region = Region::Summary;
        p.offset = s.value;
        break;
    }
    // Follows the last unshared place, not the highest one: after a field of 4 bytes at 10 the
    // next goes to 14, but an explicit place at 0 with 2 bytes moves it back to 2. Shared places
    // leave it alone. On the main forms, places given in the main block count here too.
    if (p.region == Region::Block && !p.declaredShared) nextOwn = p.offset + p.size;
    // emplace keeps the first entry, so a repeated name refers to the earliest field that has it.
    byName.emplace(f.name, int(i));
  }
  return out;
}

// Takes the places resolvePlaces made for the same source. It only reports and changes no place.
void checkPlaces(const SourceFile& src, const std::vector<ResolvedPlace>& places, const SummaryList& summary,
                 const SourceFile* mainForm, const std::vector<ResolvedPlace>* mainPlaces, Diagnostics& diag) {
  const int form = src.form.number;
  struct Span {
    int field;
    int begin, end;
  };
  std::map<Region, std::vector<Span>> spans;
  for (size_t i = 0; i < places.size(); ++i) {
    const FieldSpec& f = src.fields[i];
    const ResolvedPlace& p = places[i];
    if (p.region == Region::None) continue;
    int limit = regionSize(src, p.region);
    if (p.offset + p.size > limit) {
      diag.error(f.pos, "field " + f.name + " at " + describe(p) + " needs " + std::to_string(p.size) +
                            " bytes and runs past the end (" + std::to_string(limit) + " bytes)");
      // A field past the end is left out of the overlap checks below.
      continue;
    }
    if (p.region == Region::Summary) {
      // A field has to start exactly where an element starts; entryHolding only helps to word the
      // message when it does not.
      const SummaryEntry* e = summary.elementAt(p.offset);
      if (!e) {
        const SummaryEntry* in = summary.entryHolding(p.offset);
        diag.error(f.pos, "field " + f.name + ": summary offset " + std::to_string(p.offset) +
                              (in ? " is inside an element of " + in->name : " is in no entry of summary.lst"));
      } else if (!fitsSummaryType(*e, f)) {
        diag.error(f.pos, "field " + f.name + " (kind " + std::string(1, f.kind) + ", width " +
                              std::to_string(f.width) + ") does not fit " + e->name + " (type " + e->typeText() + ")");
      }
      continue;  // several views may show one summary element
    }
    spans[p.region].push_back({int(i), p.offset, p.offset + p.size});
  }
  // Within the form: a place may only be taken twice when the later field
  // says it shares it.
  for (auto& [region, list] : spans) {
    // Sorted by start, the inner loop can stop at the first span that begins at or after the end
    // of span i: with 0-8, 4-8 and 8-12, the first is compared with the second only.
    std::sort(list.begin(), list.end(), [](const Span& a, const Span& b) {
      return a.begin != b.begin ? a.begin < b.begin : a.field < b.field;
    });
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size() && list[j].begin < list[i].end; ++j) {
        // Sorting by offset lost the source order, so it is restored here: b is the later field,
        // the one that has to declare the share and the one the error names.
        const Span& a = list[i].field < list[j].field ? list[i] : list[j];
        const Span& b = list[i].field < list[j].field ? list[j] : list[i];
        const FieldSpec& fa = src.fields[size_t(a.field)];
        const FieldSpec& fb = src.fields[size_t(b.field)];
        bool identical = a.begin == b.begin && a.end == b.end && sameShape(fa, fb);
        // Declaring the share is not enough: start, end and shape must agree too. Two equal fields
        // without the declaration get the hint to write it.
        if (identical && places[size_t(b.field)].declaredShared) continue;
        diag.error(fb.pos, "field " + fb.name + " at " + describe(places[size_t(b.field)]) + " overlaps field " + fa.name +
                               (identical ? " (write =" + fa.name + " to share its place)" : ""));
      }
  }
  // Reserved ranges lie in the own block, apart from the fields and each other.
  for (size_t i = 0; i < src.reserves.size(); ++i) {
    const ReservedSpec& r = src.reserves[i];
    const int end = r.offset + r.size;
    if (end > src.block.number) {
      diag.error(r.pos, "reserved " + r.name + " runs past the end of the block (" +
                            std::to_string(src.block.number) + " bytes)");
      continue;
    }
    // Ends are exclusive: a range of 100 to 110 and a field starting at 110 do not overlap.
    for (const Span& s : spans[Region::Block])
      if (s.begin < end && r.offset < s.end)
        diag.error(r.pos, "reserved " + r.name + " overlaps field " + src.fields[size_t(s.field)].name);
    // Compared with earlier ranges only, so a clashing pair is reported once.
    for (size_t j = 0; j < i; ++j)
      if (src.reserves[j].offset < end && r.offset < src.reserves[j].offset + src.reserves[j].size)
        diag.error(r.pos, "reserved " + r.name + " overlaps reserved " + src.reserves[j].name);
  }
  // Places of the resident main block taken by a supporting form must be
  // Form 1040's places exactly, or free.
  if (form != facts::kMainForm && form != facts::kMainFormA && mainForm && mainPlaces) {
    for (const Span& s : spans[Region::Main]) {
      // Declared shares are skipped, as resolvePlaces has already compared their shape.
      if (places[size_t(s.field)].declaredShared) continue;
      const FieldSpec& f = src.fields[size_t(s.field)];
      for (size_t k = 0; k < mainPlaces->size(); ++k) {
        const ResolvedPlace& m = (*mainPlaces)[k];
        // Offsets compare directly, because Form 1040's own block is the main block. Its summary
        // fields lie elsewhere and are passed over.
        if (m.region != Region::Block || m.offset >= s.end || s.begin >= m.offset + m.size) continue;
        // A 4-byte field at 40 may coincide with a Form 1040 field of the same shape at 40; at 42
        // it would cut into it and is reported.
        if (m.offset == s.begin && m.size == s.end - s.begin && sameShape(f, mainForm->fields[k])) continue;
        diag.error(f.pos, "field " + f.name + " at main:" + std::to_string(s.begin) + " overlaps Form 1040 field " +
                              std::to_string(k) + " (" + mainForm->fields[k].name + ")");
      }
    }
  }
}

}  // namespace kevdata
