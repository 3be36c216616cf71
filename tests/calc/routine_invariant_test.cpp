// Every computation routine of the dispatch table, over many random returns:
// it writes only the lines it computes. What the user typed (entered lines
// without a supporting copy, computed lines typed over), the bytes between
// fields and every other copy's entries stay as they were. The few entered
// lines that a form's rules rewrite are listed with their rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include "calc/recalculation.h"
#include "common/little_endian.h"
#include "form_bindings.h"
#include "forms/add_copies.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"
#include "routine_fixture.h"
#include "summary_area.h"

namespace {

constexpr int kSeeds = 25;
constexpr int kLastForm = 61;
constexpr uint8_t kOverride = 0x80;

bool isView(int form) {
  return form == forms::ws8582a::kFormNumber || form == forms::ws8582b::kFormNumber ||
         form == forms::ws8582c::kFormNumber;
}

std::vector<int> formsWithRoutines() {
  std::vector<int> out;
  for (int form = 1; form <= kLastForm; ++form)
    if (!isView(form) && calc::routineOf(form)) out.push_back(form);
  return out;
}

// Entered lines that a routine rewrites by a rule of its form: their bytes
// are not compared after that routine ran.
struct RuleWrite {
  int routine;  // the form whose routine writes them
  int form;     // the form of the lines
  std::vector<int> fields;
  const char* rule;
};

template <int Form, forms::Storage... S>
RuleWrite writes(int routine, const char* rule, forms::Field<Form, S>... lines) {
  return {routine, Form, {lines.index...}, rule};
}

// Every field from `first` to `last` in field order.
template <int Form, forms::Storage S1, forms::Storage S2>
RuleWrite writesRows(int routine, const char* rule, forms::Field<Form, S1> first, forms::Field<Form, S2> last) {
  RuleWrite w{routine, Form, {}, rule};
  for (int i = first.index; i <= last.index; ++i) w.fields.push_back(i);
  return w;
}

const std::vector<RuleWrite>& ruleWrites() {
  namespace f = forms::f1040;
  namespace a = forms::f1040A;
  namespace b = forms::schB;
  namespace se = forms::schSE;
  namespace p = forms::f2210;
  namespace amt = forms::f6251;
  namespace b8606 = forms::f8606;
  namespace h = forms::f8829;
  namespace est = forms::estTax;
  namespace as = forms::asset;
  static const std::vector<RuleWrite> table = {
      writes(f::kFormNumber, "a blank filing status is stored as single", f::filingStatus),
      writes(f::kFormNumber, "the months at home are right-justified, a single digit with a leading zero",
             f::dep1Months, f::dep2Months, f::dep3Months, f::dep4Months, f::dep5Months, f::dep6Months),
      writes(f::kFormNumber, "taxable IRA distributions are at most the total distributions", f::line16b),
      writes(f::kFormNumber, "without the worksheet line 36 is $2,150 for each exemption", f::line36),
      writes(f::kFormNumber, "the Form 4136 box is X with Form 4136, blank while line 59 is 0", f::line59b),
      writes(f::kFormNumber, "the amount owed is line 53 less line 60, with the penalty", f::line64),
      writes(a::kFormNumber, "a blank filing status is stored as single", a::filingStatus),
      writes(a::kFormNumber, "the months at home are right-justified, a single digit with a leading zero",
             a::dep1Months, a::dep2Months, a::dep3Months, a::dep4Months, a::dep5Months, a::dep6Months),
      writes(a::kFormNumber, "taxable IRA distributions are at most the total distributions", a::line10b),
      writes(a::kFormNumber, "the amount owed is line 26 less line 27d, with the penalty", a::line31),
      writes(b::kFormNumber, "a foreign-account question not answered Y is answered N", b::line11a, b::line12),
      writes(se::kFormNumber, "the owner is the person with earnings no other copy has; a second copy the other",
             se::owner),
      writes(se::kFormNumber, "the amounts of the schedule not used, or of an owner exempt by Form 4361, are cleared",
             se::farmOptional, se::nonfarmOptional, se::line5a),
      writes(p::kFormNumber, "the penalty is Form 1040 line 65", f::line65),
      writes(p::kFormNumber, "box B or C answers the short method N", p::shortMethod),
      writes(forms::f4797::kFormNumber, "the ordinary gain or loss is Form 1040 line 15", f::line15),
      writes(amt::kFormNumber, "an entered net operating loss is made positive", amt::line2),
      writes(b8606::kFormNumber, "the owner is the person with nondeductible contributions; a second copy the other",
             b8606::owner),
      writes(est::kFormNumber, "an X in the import box copies this year's figures in and clears the box",
             est::importBox, est::wagesYou, est::wagesSpouse, est::interest, est::capitalGains, est::seYou,
             est::seSpouse, est::otherIncome, est::adjustments, est::boxes, est::itemized, est::exemptionCount,
             est::line7, est::line9, est::line12, est::line13b, est::line15),
      writesRows(forms::depends::kFormNumber, "the statement replaces the six 6c rows, the first saying See Statement",
                 f::dep1Code, f::dep6Months),
      writes(as::kFormNumber, "the depreciation rules settle the listed flag, class, method, life and mid-quarter "
             "answer", as::listed, as::life, as::classCode, as::methodCode, as::midQuarter),
      writes(h::kFormNumber, "without day care the hours used are 0", h::line4),
  };
  return table;
}

// The main form a supporting form attaches under: Form 1040A's schedules sit
// on Form 1040A, everything else on Form 1040.
int mainFormFor(int form) {
  if (form == forms::kForm1040 || form == forms::kForm1040A) return form;
  for (const forms::AttachRow* r = forms::kAttachTable; r->form != 255; ++r)
    if (r->form == form) return r->parent == forms::kForm1040A ? forms::kForm1040A : forms::kForm1040;
  return forms::kForm1040;
}

// One copy's bytes as the user left them.
struct CopyImage {
  std::vector<uint8_t> block;
  std::vector<uint8_t> links;
};

class RoutineInvariant : public calctest::RoutineTest, public testing::WithParamInterface<int> {
 protected:
  void newReturn(int mainForm) {
    forms::Model& m = forms::model();
    for (int form = 1; form < forms::kCatalogSize; ++form) {
      forms::FormCatalogEntry& e = m.catalog[form];
      e.copiesInUse = e.firstCopy = e.lastCopy = e.activeCopy = 0;
      std::fill(std::begin(e.lineLinks), std::end(e.lineLinks), 0);
    }
    for (common::FormCopy& c : m.copies) c = common::FormCopy{};
    summary::clearSummaryArea(m.summaryArea);
    ASSERT_EQ(forms::resetWorkFile('1'), 1);
    m.copies[0].form = uint8_t(mainForm);
    m.copies[0].sequence = 1;
    m.lastCopyIndex = 0;
    m.catalog[mainForm].copiesInUse = 1;
    ASSERT_EQ(forms::makeFormCurrent(mainForm), 1);
    forms::selectFormStorage(mainForm);
    forms::clearFormValues(mainForm);
  }

  // The first line of `parent` that F6 attaches `form` to, -1 when none.
  static int supportingLine(int parent, int form) {
    const forms::FormBinding* b = forms::generatedBinding(parent);
    if (!b || forms::makeFormCurrent(parent) != 1) return -1;
    for (int i = 0; i < b->fieldCount; ++i)
      if (forms::model().formTables.fields[i].supportForm == form) return i;
    return -1;
  }

  // A form that only F6 attaches: on the first main-form line it supports,
  // else on the first line of another form that supports it, whose copy is
  // added first.
  static int attachByLine(int form, int depth = 0) {
    const int mainForm = forms::model().copies[0].form;
    if (const int line = supportingLine(mainForm, form); line >= 0) {
      calc::makeCopyCurrent(0);
      return forms::addSupportingCopy(form, 0, line);
    }
    for (int parent = 2; parent <= kLastForm && depth < 3; ++parent) {
      if (parent == forms::kForm1040A || parent == form) continue;
      const int line = supportingLine(parent, form);
      if (line < 0) continue;
      int copy =
          forms::catalogEntry(parent).copiesInUse > 0 ? forms::nthCopy(parent, 1) : forms::addRequiredCopy(parent);
      if (copy < 0) copy = attachByLine(parent, depth + 1);
      if (copy <= 0) continue;
      calc::makeCopyCurrent(copy);
      return forms::addSupportingCopy(form, copy, line);
    }
    return forms::kCopyRefused;
  }

  // Types random values into every line of the copy, as a user could, and
  // overrides some computed lines.
  void fillRandomly(int copy, std::mt19937& rng) {
    calc::makeCopyCurrent(copy);
    const int form = forms::model().copies[copy].form;
    const forms::FormBinding* binding = forms::generatedBinding(form);
    ASSERT_NE(binding, nullptr);
    forms::StorageSelection& s = forms::selection();
    for (int i = 0; i < binding->fieldCount; ++i) {
      const forms::FieldDescriptor& d = s.tables->fields[i];
      uint8_t* p = d.storage;
      switch (d.typeCode & 0x0F) {
        case forms::KindA: randomText(p, d.width, rng); break;
        case forms::KindB: *p = uint8_t(pick(" X12345YN", rng)); break;
        case forms::KindY: *p = uint8_t(pick("YN_", rng)); break;
        case forms::KindI: common::storeI16(p, int16_t(rng() % 12)); break;
        default: common::storeI32(p, randomAmount(rng)); break;
      }
      if ((binding->lineFlags[i] & forms::kComputedLine) && s.lineLinks[i] == 0 && rng() % 5 == 0)
        s.lineLinks[i] = kOverride;
    }
  }

  static char pick(const char* set, std::mt19937& rng) { return set[rng() % std::strlen(set)]; }

  static int32_t randomAmount(std::mt19937& rng) {
    switch (rng() % 4) {
      case 0: return 0;
      case 1: return int32_t(rng() % 100000000);       // up to $1,000,000
      case 2: return int32_t(rng() % 2000000);         // up to $20,000
      default: return -int32_t(rng() % 5000000);       // losses
    }
  }

  static void randomText(uint8_t* p, int width, std::mt19937& rng) {
    if (width == 8 && rng() % 2) {  // a date
      char date[9];
      std::snprintf(date, sizeof date, "%02u-%02u-%02u", unsigned(rng() % 12 + 1), unsigned(rng() % 28 + 1),
                    unsigned(85 + rng() % 8));
      std::memcpy(p, date, 9);
      return;
    }
    for (int k = 0; k < width; ++k) p[k] = uint8_t(rng() % 3 ? 'A' + rng() % 26 : ' ');
    p[width] = 0;
  }

  CopyImage image(int copy) {
    calc::makeCopyCurrent(copy);
    const forms::StorageSelection& s = forms::selection();
    CopyImage out;
    out.block.assign(s.valueBlock, s.valueBlock + s.valueSize);
    out.links.assign(s.lineLinks, s.lineLinks + forms::kMaxFields);
    return out;
  }

  void SetUp() override {
    RoutineTest::SetUp();
    // Place sizes of every form's fields, from its layout.
    for (int form = 1; form <= kLastForm; ++form) {
      const forms::FormBinding* b = forms::generatedBinding(form);
      if (!b) continue;
      ASSERT_EQ(forms::makeFormCurrent(form), 1);
      std::vector<int>& v = sizes_[form];
      for (int i = 0; i < b->fieldCount; ++i) {
        const forms::FieldDescriptor& d = forms::model().formTables.fields[i];
        v.push_back(forms::storageSize(storageOf(d.typeCode), d.width));
      }
    }
  }

  static forms::Storage storageOf(uint8_t typeCode) {
    switch (typeCode & 0x0F) {
      case forms::KindA: return forms::Storage::Text;
      case forms::KindB: return forms::Storage::Mark;
      case forms::KindY: return forms::Storage::YesNo;
      case forms::KindI: return forms::Storage::Count;
      default: return forms::Storage::Amount;
    }
  }

  void open(std::vector<bool>& bytes, int form, int field) const {
    const forms::FieldPlace& p = forms::generatedBinding(form)->places[field];
    const int size = sizes_.at(form)[size_t(field)];
    for (int k = 0; k < size && p.offset + k < int(bytes.size()); ++k) bytes[size_t(p.offset + k)] = true;
  }

  // Offsets of the copy's block that routine `routine` may write: the
  // places of protected lines, of computed lines not typed over, of lines a
  // supporting copy fills (one attached in the run included) and of the
  // entered lines the routine's rules rewrite.
  std::vector<bool> writable(int routine, int form, const CopyImage& before, const CopyImage& after) const {
    const forms::FormBinding* binding = forms::generatedBinding(form);
    std::vector<bool> bytes(before.block.size(), false);
    const bool mainForm = form == forms::kForm1040 || form == forms::kForm1040A;
    auto inBlock = [&](const forms::FieldPlace& p) {
      return p.region == forms::Region::Block || (mainForm && p.region == forms::Region::Main);
    };
    auto names = [](uint8_t link) { return link != 0 && link != kOverride; };
    // A line typed over keeps its bytes even where another line of any form
    // (a protected copy of it, say) shares its place.
    std::vector<bool> typed(bytes.size(), false);
    for (int i = 0; i < binding->fieldCount; ++i) {
      const uint8_t flags = binding->lineFlags[i];
      const uint8_t link = before.links[size_t(i)];
      const bool typedOver = (flags & forms::kComputedLine) && link == kOverride;
      const bool computed = (flags & (forms::kProtectedLine | forms::kComputedLine)) && !typedOver;
      const bool supported = names(link) || names(after.links[size_t(i)]);
      if (!inBlock(binding->places[i])) continue;
      if (computed || supported) open(bytes, form, i);
      if (typedOver) open(typed, form, i);
    }
    for (const RuleWrite& w : ruleWrites())
      if (w.routine == routine && w.form == form)
        for (int i : w.fields)
          if (inBlock(binding->places[i])) open(bytes, form, i);
    if (mainForm) openMainBlockPlaces(form, bytes);
    for (size_t k = 0; k < bytes.size(); ++k)
      if (typed[k]) bytes[k] = false;
    return bytes;
  }

  // The main block also holds the computed lines of the other main form
  // and the lines other forms keep there, which their own routines write
  // (the main form's routine runs them inline). Where a place of the other
  // main form is also one of this form's lines, this form's line decides.
  void openMainBlockPlaces(int form, std::vector<bool>& bytes) const {
    const forms::FormBinding* binding = forms::generatedBinding(form);
    std::vector<bool> own(bytes.size(), false);
    for (int i = 0; i < binding->fieldCount; ++i) open(own, form, i);
    const int partner = form == forms::kForm1040 ? forms::kForm1040A : forms::kForm1040;
    const forms::FormBinding* p = forms::generatedBinding(partner);
    std::vector<bool> theirs(bytes.size(), false);
    for (int i = 0; i < p->fieldCount; ++i)
      if (p->lineFlags[i] & (forms::kProtectedLine | forms::kComputedLine)) open(theirs, partner, i);
    for (size_t k = 0; k < bytes.size(); ++k)
      if (theirs[k] && !own[k]) bytes[k] = true;
    for (int other = 2; other <= kLastForm; ++other) {
      const forms::FormBinding* b = forms::generatedBinding(other);
      if (!b || other == forms::kForm1040A) continue;
      for (int i = 0; i < b->fieldCount; ++i)
        if (b->places[i].region == forms::Region::Main) open(bytes, other, i);
    }
  }

  std::string describe(int form, const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) const {
    std::ostringstream o;
    const forms::FormBinding* b = forms::generatedBinding(form);
    for (size_t k = 0; k < before.size(); ++k) {
      if (before[k] == after[k]) continue;
      int field = -1;
      for (int i = 0; i < b->fieldCount; ++i) {
        const forms::FieldPlace& p = b->places[i];
        if (p.region != forms::Region::Summary && p.offset <= int(k) && int(k) < p.offset + sizes_.at(form)[size_t(i)])
          field = i;
      }
      o << " offset " << k << " (field " << field << "): " << int(before[k]) << " -> " << int(after[k]) << ";";
    }
    return o.str();
  }

  std::map<int, std::vector<int>> sizes_;
};

TEST_P(RoutineInvariant, WritesOnlyTheLinesItComputes) {
  const int form = GetParam();
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("form " + std::to_string(form) + ", seed " + std::to_string(seed));
    std::mt19937 rng(uint32_t(seed * 7919 + form));
    newReturn(mainFormFor(form));
    if (HasFatalFailure()) return;
    int target = 0;
    if (form != forms::kForm1040 && form != forms::kForm1040A) {
      target = forms::addRequiredCopy(form);
      if (target < 0) target = attachByLine(form);
      ASSERT_GT(target, 0);
      if (forms::catalogEntry(form).copyLimit > 1 && seed % 2 && forms::addRequiredCopy(form) < 0) attachByLine(form);
    }
    const int copies = forms::model().lastCopyIndex;
    for (int c = 0; c <= copies; ++c) fillRandomly(c, rng);
    std::vector<CopyImage> before;
    for (int c = 0; c <= copies; ++c) before.push_back(image(c));

    calc::makeCopyCurrent(target);
    calc::ComputeFormCopy(target);

    for (int c = 0; c <= copies; ++c) {
      const int f = forms::model().copies[c].form;
      const CopyImage after = image(c);
      const std::vector<bool> open = writable(form, f, before[size_t(c)], after);
      std::vector<uint8_t> kept = before[size_t(c)].block, now = after.block;
      for (size_t k = 0; k < kept.size(); ++k)
        if (open[k]) kept[k] = now[k] = 0;
      EXPECT_EQ(kept, now) << "copy " << c << " of form " << f << ":" << describe(f, kept, now);
    }
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRoutine, RoutineInvariant, testing::ValuesIn(formsWithRoutines()),
                         [](const testing::TestParamInfo<int>& p) { return "Form" + std::to_string(p.param); });

}  // namespace
