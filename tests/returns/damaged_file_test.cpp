// Damaged return files: every kind of damage stops the load with message 28
// and leaves a cleared return.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "common/form_copy.h"
#include "forms/form_storage.h"
#include "forms/kinds.h"
#include "forms/model.h"
#include "returns/return_letters.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "returns_fixture.h"
#include "summary_area.h"

namespace {

using returns_test::ReturnsTest;
using Records = std::vector<std::string>;

constexpr int kScheduleC = 5;

// Low byte first, so 259 (0x0103) becomes the bytes 03 01. The brace list keeps zero bytes, which
// a C string would lose.
std::string u16(int v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; }

// The length counts the whole record: 2 length bytes, the letter D, 2 index bytes, the type and
// the link make 7, and the value's bytes come on top.
std::string fieldRecord(int index, int type, int link, const std::string& value) {
  return u16(int(7 + value.size())) + "D" + u16(index) + char(type) + char(link) + value;
}

// The stated length of 41 takes in its own two bytes, the letter F and the encoded body, so it has
// to change together with kFormCopyBytes.
std::string copyRecord(const common::FormCopy& c) {
  uint8_t body[common::kFormCopyBytes];
  common::encodeFormCopy(c, body);
  return u16(41) + "F" + std::string(reinterpret_cast<const char*>(body), sizeof body);
}

// Splits a file into its records, an S, I or B record with its block.
Records split(const std::string& file) {
  // Needs a whole file as the writer leaves it: the bounds are not checked here, and a length of 0
  // would never move on.
  Records records;
  for (size_t at = 0; at < file.size();) {
    size_t length = uint8_t(file[at]) | (size_t(uint8_t(file[at + 1])) << 8);
    const char type = file[at + 2];
    // The stated length covers the record but not the block behind it, so the block's size is
    // added to bring `at` to the start of the next record.
    if (type == 'S') length += 4980;
    if (type == 'I' || type == 'B') length += 3960;
    records.push_back(file.substr(at, length));
    at += length;
  }
  return records;
}

std::string join(const Records& records) {
  std::string file;
  for (const std::string& r : records) file += r;
  return file;
}

class DamagedFile : public ReturnsTest {
 protected:
  void SetUp() override {
    ReturnsTest::SetUp();
    fillCopy(0);
    fillCopy(addCopy(kScheduleC, 0, 88, "FIRST"));
    fillCopy(addCopy(kScheduleC, 0, 88, "SECOND"));
    ASSERT_EQ(returns::writeReturnFile(onR("BASE.R91"), "BASE"), 1);
    base = split(readFile("BASE.R91"));
    for (size_t i = 0; i < base.size(); ++i)
      if (base[i][2] == 'F') copyAt.push_back(i);
    ASSERT_EQ(copyAt.size(), 3u);
    ASSERT_EQ(base.back()[2], 'S');
    // formTables describes the current form, so the main form has to be current before its fields
    // are searched below.
    ASSERT_EQ(forms::makeFormCurrent(forms::kForm1040), 1);
    for (int k = 0; k <= forms::catalogEntry(1).lastField; ++k) {
      const char kind = forms::kindLetter(forms::model().formTables.fields[k].typeCode);
      if (kind == 'I' && intField < 0) intField = k;
      if (kind == '$' && amountField < 0) amountField = k;
    }
    ASSERT_GE(intField, 0);
    ASSERT_GE(amountField, 0);
    mainLastField = forms::catalogEntry(1).lastField;
  }

  common::FormCopy copyOf(size_t which) const {
    return common::decodeFormCopy(reinterpret_cast<const uint8_t*>(base[copyAt[which]].data() + 3));
  }

  // Loads the bytes, expecting message 28 and an empty return behind.
  void expectRefused(const std::string& bytes, const std::string& what) {
    writeFile("DAMAGED.R91", bytes);
    returns::LoadedReturn loaded;
    EXPECT_EQ(returns::loadReturnFile(onR("DAMAGED.R91"), loaded), 0) << what;
    EXPECT_EQ(shownMessage(), 28) << what;
    const forms::Model& m = forms::model();
    // A return with nothing but a main form has a last index of 0 too, so the form number of copy
    // 0 must also be 0 before the return counts as cleared.
    EXPECT_EQ(m.lastCopyIndex, 0) << what;
    EXPECT_EQ(m.copies[0].form, 0) << what;
    EXPECT_EQ(forms::catalogEntry(kScheduleC).copiesInUse, 0) << what;
    EXPECT_EQ(forms::catalogEntry(kScheduleC).firstCopy, 0) << what;
    EXPECT_FALSE(loaded.needsRecalculation) << what;
    uint8_t empty[forms::kSummaryAreaSize];
    summary::clearSummaryArea(empty);
    EXPECT_EQ(std::memcmp(m.summaryArea, empty, sizeof empty), 0) << what;
  }

  Records base;
  // Positions in base of the copy records: entry 0 is the main form, 1 and 2 are the copies FIRST
  // and SECOND. They hold for a copy of base until something is inserted ahead of them.
  std::vector<size_t> copyAt;
  int intField = -1, amountField = -1, mainLastField = 0;
};

// The control for the refusals below: base itself loads, so it is the damage that gets a file
// refused. A last index of 2 means copies 0, 1 and 2.
TEST_F(DamagedFile, TheUndamagedFileLoads) {
  returns::LoadedReturn loaded;
  EXPECT_EQ(returns::loadReturnFile(onR("BASE.R91"), loaded), 1);
  EXPECT_EQ(forms::model().lastCopyIndex, 2);
}

TEST_F(DamagedFile, BrokenFramingIsRefused) {
  const std::string file = join(base);
  const size_t firstField = copyAt[1] + 1;
  Records lengthTwo = base, lengthTooLong = base;
  lengthTwo.insert(lengthTwo.end() - 1, u16(2));
  // 2 + 1 + 256 bytes make exactly 259, so the length agrees with the bytes present and the record
  // is wrong by its size alone.
  lengthTooLong.insert(lengthTooLong.end() - 1, u16(259) + "D" + std::string(256, '\0'));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ends inside the header", file.substr(0, 20)},
      {"ends inside a field record", join(Records(base.begin(), base.begin() + long(firstField))) +
                                         base[firstField].substr(0, 5)},
      {"ends inside the summary block", file.substr(0, file.size() - 100)},
      {"ends inside a record length", file + "\x05"},
      {"record length 2", join(lengthTwo)},
      {"record length 259", join(lengthTooLong)},
  };
  for (const auto& [what, bytes] : cases) expectRefused(bytes, what);
}

TEST_F(DamagedFile, RecordsThatDoNotFitTheReturnAreRefused) {
  const auto changed = [&](std::function<void(Records&)> change) {
    Records r = base;
    change(r);
    return join(r);
  };
  // Decodes one copy record, changes it and encodes it again in the same place, so the framing
  // stays whole and the refusal has to come from what the copy says.
  const auto withCopy = [&](size_t which, std::function<void(common::FormCopy&)> change) {
    return changed([&](Records& r) {
      common::FormCopy c = copyOf(which);
      change(c);
      r[copyAt[which]] = copyRecord(c);
    });
  };
  // Shortened records state their new size, 30 with 28 bytes behind the length, so the framing
  // still holds. In "chain misses a copy", copy 1 names itself as the next one and copy 2 is left
  // out. A record inserted at begin() + 1 lies right behind the header, one at begin() + 2 behind
  // the main form's copy record.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"short header", changed([](Records& r) { r[0] = u16(30) + r[0].substr(2, 28); })},
      {"short copy record", changed([&](Records& r) { r[copyAt[1]] = u16(40) + r[copyAt[1]].substr(2, 38); })},
      {"no copy record", join({base.front(), base.back()})},
      {"field before any copy", changed([&](Records& r) { r.insert(r.begin() + 1, fieldRecord(0, 5, 0, "\1\0\0\0")); })},
      {"copy of the screen form", withCopy(1, [](common::FormCopy& c) { c.form = 0; })},
      {"copy of an unknown form", withCopy(1, [](common::FormCopy& c) { c.form = 62; })},
      {"second main form", withCopy(1, [](common::FormCopy& c) { c.form = 37; })},
      {"main form not first", withCopy(0, [](common::FormCopy& c) { c.form = kScheduleC; })},
      {"sequence out of order", withCopy(2, [](common::FormCopy& c) { c.sequence = 3; })},
      {"chain misses a copy", withCopy(1, [](common::FormCopy& c) { c.nextCopy = 1; })},
      {"chain leads elsewhere", withCopy(2, [](common::FormCopy& c) { c.nextCopy = 77; })},
      {"parent line beyond the layout", withCopy(1, [](common::FormCopy& c) { c.parentLine = 255; })},
      {"parent copy not in the file", withCopy(1, [](common::FormCopy& c) {
         c.parentForm = kScheduleC;
         c.parentSequence = 4;
       })},
      {"more copies than the form allows", changed([&](Records& r) {
         // Numbers 3 to 6 carry on from the two in base, so the sequence stays in order while the
         // form ends up with six copies.
         for (int s = 3; s <= 6; ++s) {
           common::FormCopy c = copyOf(2);
           c.sequence = uint8_t(s);
           r.insert(r.end() - 1, copyRecord(c));
         }
       })},
      {"field index beyond the layout",
       changed([&](Records& r) { r.insert(r.begin() + 2, fieldRecord(mainLastField + 1, 5, 0, "\1\0\0\0")); })},
      {"text saved for a number field",
       changed([&](Records& r) { r.insert(r.begin() + 2, fieldRecord(intField, 0, 0, "AB\0")); })},
      {"amount of two bytes", changed([&](Records& r) { r.insert(r.begin() + 2, fieldRecord(amountField, 5, 0, "\1\0")); })},
      {"field record without index", changed([&](Records& r) { r.insert(r.begin() + 2, u16(5) + "D\1\0"); })},
      {"link to a copy not in the file",
       changed([&](Records& r) { r.insert(r.begin() + 2, fieldRecord(amountField, 5, 9, "\1\0\0\0")); })},
      {"link beyond the copy table",
       changed([&](Records& r) { r.insert(r.begin() + 2, fieldRecord(amountField, 5, 0x7F, "\1\0\0\0")); })},
  };
  for (const auto& [what, bytes] : cases) expectRefused(bytes, what);
}

// Every byte before the summary block changed in turn: the load either
// refuses the file or gives a return whose copy table holds together.
TEST_F(DamagedFile, NoChangedByteLeavesAnInconsistentReturn) {
  const std::string file = join(base);
  const size_t summaryAt = file.size() - base.back().size();
  int refused = 0;
  for (size_t at = 0; at < summaryAt; ++at) {
    std::string bytes = file;
    // XOR with a value other than 0 changes the byte whatever it was, for example D (0x44) to
    // 0xE1. `bytes` starts afresh from the file, so one byte differs at a time.
    bytes[at] = char(bytes[at] ^ 0xA5);
    writeFile("SPOILT.R91", bytes);
    returns::LoadedReturn loaded;
    const forms::Model& m = forms::model();
    if (returns::loadReturnFile(onR("SPOILT.R91"), loaded) == 0) {
      ++refused;
      ASSERT_EQ(m.lastCopyIndex, 0) << at;
      ASSERT_EQ(m.copies[0].form, 0) << at;
      continue;
    }
    ASSERT_TRUE(m.copies[0].form == 1 || m.copies[0].form == 37) << at;
    for (int i = 1; i <= m.lastCopyIndex; ++i) {
      const common::FormCopy& c = m.copies[i];
      ASSERT_TRUE(c.form >= 2 && c.form <= 61 && c.form != 37) << at;
      const forms::FormCatalogEntry& e = forms::catalogEntry(c.form);
      ASSERT_LE(e.copiesInUse, e.copyLimit < 1 ? 1 : e.copyLimit) << at;
      // Has to come before the next check, which uses nextCopy as an index.
      ASSERT_LE(c.nextCopy, m.lastCopyIndex) << at;
      // Chains stay within one form. Copy 0 is the main form, so a schedule may not have 0 as its
      // next copy, and the last copy has to lead back to one of its own form.
      ASSERT_EQ(m.copies[c.nextCopy].form, c.form) << at;
    }
  }
  // Most changes of the framing, the copy records and the field indexes
  // are noticed.
  EXPECT_GT(refused, 0);
}

// Tells a file that is not there from a damaged one: message 10 and not 28.
TEST_F(DamagedFile, AFileThatCannotBeOpenedGivesMessage10) {
  returns::LoadedReturn loaded;
  EXPECT_EQ(returns::loadReturnFile(onR("NONE.R91"), loaded), 0);
  EXPECT_EQ(shownMessage(), 10);
}

}  // namespace
