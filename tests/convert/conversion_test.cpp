/*
 * Converts prior-year returns, built byte by byte in memory, and compares the new file with one
 * built the same way, so order, links and padding all count. A test writes SMITH.R90, runs
 * convertReturnFile, lets PendingFiles put the result in place, and reads SMITH.R91. The cases
 * cover what each level keeps, how fields, lines and copy numbers move, sums of two lines, copies
 * left out, and damaged input. A converted file waits under a temporary name until finish, so an
 * earlier return survives a failed run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "convert/console.h"
#include "convert/conversion.h"
#include "convert/form_table.h"
#include "platform/video.h"
#include "return_bytes.h"
#include "summary_area.h"
#include "temp_directory.h"

namespace {

using testing_files::CopyFields;
using testing_files::ReturnBytes;

// The prior-year summary is not carried over: a new file ends with the block that clearSummaryArea
// leaves, whatever the old one held.
std::string emptySummary() {
  std::string block(4980, '\0');
  summary::clearSummaryArea(reinterpret_cast<uint8_t*>(block.data()));
  return block;
}

// The prior-year file's header and its end.
ReturnBytes priorReturn() { return ReturnBytes().header("RAZ-1.0 "); }
// Adds to the builder it is given and returns that same builder, so bytes() can follow in one
// expression. Records added afterwards would stand behind the summary, where the conversion no
// longer reads.
ReturnBytes& endPrior(ReturnBytes& r) { return r.block('S', testing_files::priorSummaryBlock()); }

ReturnBytes newReturn() { return ReturnBytes().header("KEV91CV1"); }
// Appends the summary to the builder before taking the bytes, so it is called once, after the last
// expected record.
std::string endNew(ReturnBytes& r) { return r.block('S', emptySummary()).bytes(); }

CopyFields mainCopy() { return CopyFields{}; }

// Copies are numbered by their place in the file, with the main form as 0. The next argument is
// the number of the next copy of the same form, and the last one names itself: three copies of
// form 5 at places 1, 3 and 5 carry 3, 5 and 5. These numbers have to be worked out again whenever
// a copy is left out.
CopyFields supporting(int form, int sequence, int parentForm, int parentSequence, int line, int next, int level = 1,
                      const std::string& description = "") {
  CopyFields c;
  c.form = form;
  c.sequence = sequence;
  c.parentForm = parentForm;
  c.parentSequence = parentSequence;
  c.parentLine = c.parentLine2 = line;
  c.nextCopy = next;
  c.level = level;
  c.description = description;
  return c;
}

// One file converted and, when it converted, put in place at once.
int convertAlone(const convert::FileJob& job, char level, const convert::Progress& progress,
                 const convert::ConversionTables& tables, convert::Console& console) {
  convert::PendingFiles pending;
  const int result = convert::convertReturnFile(job, level, progress, tables, console, pending);
  // Only kPending leaves a file waiting to be renamed; other results are final and go back as they
  // are.
  return result == convert::kPending ? pending.finish(console) : result;
}

class Conversion : public ::testing::Test {
 protected:
  // Returns the result after the new file is in place, so a test can read it at once. The prior
  // file is written anew on each call, but an existing SMITH.R91 is left for the conversion to
  // deal with.
  int convert(const std::string& prior, char level) {
    dir.write("SMITH.R90", prior);
    convert::Console console;
    const convert::FileJob job = convert::fileJob(dir.dos("SMITH.R90"), dir.dos(), "SMITH");
    return convertAlone(job, level, convert::Progress{true, 0x0F}, tables, console);
  }
  std::string converted() const { return dir.read("SMITH.R91"); }
  // Each screen row starts with a line break, so a search finds a message only when it stands
  // whole within one row.
  static std::string screenText() {
    std::string text;
    for (int i = 0; i < platform::kScreenRows * platform::kScreenColumns; ++i) {
      if (i % platform::kScreenColumns == 0) text += '\n';
      text += char(platform::screenMemory()[i].character);
    }
    return text;
  }

  testing_files::TempDirectory dir;
  const convert::ConversionTables tables;
};

TEST_F(Conversion, LevelOneKeepsTheMainFormsPersonalData) {
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy())
      .text(0, "JOHN", 15)                    // level 1
      .amount(23, 700)                         // no row
      .amount(67, 5000, 5, 1)                  // level 0
      .text(105, "PRIZE", 15)                  // level 2
      .text(124, "123-45-6789", 11, 0, 0x80)   // level 1, overridden
      .field(185, 2, 0, "Y")                   // level 1, moves to 188
      .priorCopy(supporting(42, 1, 1, 1, 61, 1, 1, "ACME"))
      .text(0, "ACME", 30)                     // a text for the code mark: left behind
      .priorCopy(supporting(2, 1, 1, 1, 136, 2))
      .text(0, "SCHEDULE A", 20);
  endPrior(prior).raw("\x01");                 // after the summary nothing is read

  ASSERT_EQ(convert(prior.bytes(), '1'), convert::kConverted);

  // Form 2 needs level two and goes as a whole. Form 42 needs only level one and stays, though its
  // one field does not. The override bit 0x80 on field 124 is cleared, while the text itself is
  // kept.
  ReturnBytes expected = newReturn();
  expected.copy(mainCopy())
      .text(0, "JOHN", 15)
      .text(124, "123-45-6789", 11, 0, 0)
      .field(188, 2, 0, "Y")
      .copy(supporting(42, 1, 1, 1, 61, 1, 1, "ACME"));
  EXPECT_EQ(converted(), endNew(expected));
  EXPECT_FALSE(dir.exists("SMITH.$$$"));
}

TEST_F(Conversion, LevelOneKeepsForm1040AAndItsLevelOneFields) {
  CopyFields main1040A = mainCopy();
  main1040A.form = 37;
  ReturnBytes prior = priorReturn();
  prior.priorCopy(main1040A)
      .text(19, "ANYTOWN", 20)                 // level 1
      .amount(65, 300, 5, 1)                   // level 0
      .amount(113, 40)                         // level 2
      .priorCopy(supporting(38, 1, 37, 1, 71, 1))
      .priorCopy(supporting(42, 1, 37, 1, 59, 2));
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '1'), convert::kConverted);

  // Form 38 needs level two and is dropped, which moves form 42 from place 2 to place 1; its next
  // number has to follow, or it would point past the last copy.
  ReturnBytes expected = newReturn();
  expected.copy(main1040A).text(19, "ANYTOWN", 20).copy(supporting(42, 1, 37, 1, 59, 1));
  EXPECT_EQ(converted(), endNew(expected));
}

TEST_F(Conversion, LevelTwoMovesFieldsAndLinksToTheirNewLines) {
  std::string longName(30, 'N');
  ReturnBytes prior = priorReturn();
  // The last argument of a field is its link: the low seven bits name the supporting copy and the
  // high bit is dropped, so 0x81 becomes 1 and 0x83 becomes 3. At level two a link keeps even a
  // level 0 field, but an amount starts at zero. The type byte 0x45 goes over unchanged.
  prior.priorCopy(mainCopy())
      .amount(67, 12345, 5, 0x81)              // level 0 supported by copy 1: kept, amount cleared
      .amount(75, 500, 5, 0)                   // level 0 without support: dropped
      .field(71, 1, 0x02, "X")                 // level 0 mark supported by copy 2: value kept
      .amount(156, 77, 0x45, 0x83)             // level 0, moves to 157, supported by copy 3
      .field(162, 1, 0, "X")                   // level 2, moves to 165
      .priorCopy(supporting(15, 1, 1, 1, 67, 1))
      .priorCopy(supporting(30, 1, 1, 1, 71, 2))
      .priorCopy(supporting(18, 1, 1, 1, 156, 3))
      .priorCopy(supporting(5, 1, 1, 1, 88, 4))
      .text(4, longName, 30)                   // cut to 27 characters, moves to 5
      .text(5, "12-3456789", 11);              // moves to 4
  endPrior(prior);

  ASSERT_EQ(convert(prior.bytes(), '2'), convert::kConverted);

  // When field 156 moves to 157, the copy attached to that line must name 157 as its parent line
  // too. The long name is 27 letters and a closing zero, 28 bytes in all. Field 5 comes before
  // field 4 because fields are written in the order they are read, not by their new numbers.
  ReturnBytes expected = newReturn();
  expected.copy(mainCopy())
      .amount(67, 0, 5, 1)
      .field(71, 1, 2, "X")
      .amount(157, 0, 0x45, 3)
      .field(165, 1, 0, "X")
      .copy(supporting(15, 1, 1, 1, 67, 1))
      .copy(supporting(30, 1, 1, 1, 71, 2))
      .copy(supporting(18, 1, 1, 1, 157, 3))
      .copy(supporting(5, 1, 1, 1, 88, 4))
      .field(5, 0, 0, std::string(27, 'N') + std::string(1, '\0'))
      .text(4, "12-3456789", 11);
  EXPECT_EQ(converted(), endNew(expected));
}

// The kind is the type code's low four bits: a supported computed text that
// is shown emphasised (bit 6) keeps its text.
TEST_F(Conversion, ComputedTextKeepsItsTextWhateverItsEmphasis) {
  // 0x40 has 0 in its low four bits, a text; 0x45 has 5, an amount, and would be cleared.
  // Comparing the whole byte would take both for unknown kinds.
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy())
      .priorCopy(supporting(41, 1, 1, 1, 101, 1))
      .text(0, "PRIZE FROM THE STATE LOTTERY", 60, 0x40, 0x02)
      .priorCopy(supporting(42, 1, 41, 1, 0, 2));
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '2'), convert::kConverted);

  ReturnBytes expected = newReturn();
  expected.copy(mainCopy())
      .copy(supporting(41, 1, 1, 1, 101, 1))
      .text(0, "PRIZE FROM THE STATE LOTTERY", 60, 0x40, 2)
      .copy(supporting(42, 1, 41, 1, 0, 2));
  EXPECT_EQ(converted(), endNew(expected));
}

// A value goes only where this year's field stores the same kind of value,
// at its full size: what the main program's loader would refuse, or take
// as another kind, stays behind.
TEST_F(Conversion, ValuesThisYearsFieldCannotHoldAreLeftBehind) {
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy())
      .text(0, "JOHN", 15)
      .amount(1, 500)                          // a name field
      .field(11, 3, 0, std::string("\x05\x00", 2))  // a text as a count
      .field(185, 1, 0, "Y")                   // a yes/no box as a mark
      .field(2, 0, 0, "")                      // a text of no bytes: its link alone
      .priorCopy(supporting(48, 1, 0, 0, 0, 1, 2))
      .field(12, 5, 0, std::string("\x01\x02", 2))  // an amount of two bytes
      .amount(12, 90000, 6)                    // a percentage for an amount: both 32 bits
      .amount(13, 7500, 5);                    // and an amount for a percentage
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '2'), convert::kConverted);

  // Field 2 keeps its record although it has no bytes. Form 48 names parent form 0, which means
  // attached to nothing, and so is not dropped as an orphan. In fields 12 and 13 amount and
  // percentage change places: the sizes agree, so the value passes and keeps the type code it came
  // with.
  ReturnBytes expected = newReturn();
  expected.copy(mainCopy())
      .text(0, "JOHN", 15)
      .field(2, 0, 0, "")
      .copy(supporting(48, 1, 0, 0, 0, 1, 2))
      .amount(12, 90000, 6)
      .amount(13, 7500, 5);
  EXPECT_EQ(converted(), endNew(expected));
}

// Two prior-year lines that add up to one of this year's.
struct SumCase {
  // Becomes the last part of the test's name, where GoogleTest allows only letters, digits and
  // underscores.
  const char* name;
  int form;
  std::vector<std::pair<int, int32_t>> prior;    // field, amount, as the copy holds them
  std::vector<std::pair<int, int32_t>> result;   // in the order written
};

class RunningSums : public Conversion, public ::testing::WithParamInterface<SumCase> {};

TEST_P(RunningSums, AddUpIntoTheNewLine) {
  const SumCase& c = GetParam();
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy()).priorCopy(supporting(c.form, 1, 1, 1, 0, 1));
  for (auto [field, value] : c.prior) prior.amount(field, value);
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '2'), convert::kConverted);

  ReturnBytes expected = newReturn();
  expected.copy(mainCopy()).copy(supporting(c.form, 1, 1, 1, 0, 1));
  for (auto [field, value] : c.result) expected.amount(field, value);
  EXPECT_EQ(converted(), endNew(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RunningSums,
    ::testing::Values(
        SumCase{"Form15Lines63And73", 15, {{63, 100}, {73, 50}}, {{63, 150}}},
        SumCase{"Form15Lines77And87", 15, {{77, 7}, {78, 1}, {87, 8}}, {{78, 1}, {77, 15}}},
        SumCase{"Form48Lines14And15", 48, {{14, 10}, {15, 5}}, {{14, 10}, {14, 15}}},
        SumCase{"Form48Lines17And19", 48, {{17, 3}, {19, 4}}, {{17, 7}}},
        SumCase{"Form30Lines24And26", 30, {{24, 40}, {26, 2}}, {{26, 42}}},
        // The first line alone still reaches the new line, which the
        // prior-year copy left empty.
        SumCase{"Form15Line63Alone", 15, {{63, 100}, {78, 9}}, {{63, 100}, {78, 9}}},
        SumCase{"Form15Line77Alone", 15, {{77, 7}, {78, 1}}, {{78, 1}, {77, 7}}},
        SumCase{"Form48Line14Alone", 48, {{14, 10}}, {{14, 10}}},
        SumCase{"Form48Line17Alone", 48, {{17, 3}}, {{17, 3}}},
        SumCase{"Form30Line24Alone", 30, {{24, 40}}, {{26, 40}}},
        // 32-bit amounts add the way the prior-year program added them.
        SumCase{"Form15SumBeyondTheLargestAmount", 15, {{63, INT32_MAX}, {73, 1}}, {{63, INT32_MIN}}},
        SumCase{"Form30SumBelowTheSmallestAmount", 30, {{24, INT32_MIN}, {26, -1}}, {{26, INT32_MAX}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Conversion, RunningSumsStartOverWithEachCopy) {
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy())
      .priorCopy(supporting(15, 1, 1, 1, 67, 2))
      .amount(63, 100)
      .priorCopy(supporting(15, 2, 1, 1, 67, 2))
      .amount(73, 50);
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '2'), convert::kConverted);

  ReturnBytes expected = newReturn();
  expected.copy(mainCopy())
      .copy(supporting(15, 1, 1, 1, 67, 2))
      .amount(63, 100)
      .copy(supporting(15, 2, 1, 1, 67, 2))
      .amount(63, 50);
  EXPECT_EQ(converted(), endNew(expected));
}

TEST_F(Conversion, DroppingTheMiddleCopyRenumbersTheOthersAndTheirChildren) {
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy())
      .amount(88, 9100, 5, 5)                                // supported by prior copy 5
      .priorCopy(supporting(5, 1, 1, 1, 88, 3, 1, "FIRST"))
      .text(1, "FIRST", 25)
      .priorCopy(supporting(24, 1, 5, 1, 0, 4, 2))
      .text(0, "ONE", 30)
      .priorCopy(supporting(5, 2, 1, 1, 99, 5, 1, "SECOND"))  // a line the new layout lacks
      .text(1, "SECOND", 25)
      .priorCopy(supporting(24, 2, 5, 2, 0, 6, 2))            // goes with its parent
      .text(0, "TWO", 30)
      .priorCopy(supporting(5, 3, 1, 1, 88, 5, 1, "THIRD"))
      .text(1, "THIRD", 25)
      .priorCopy(supporting(24, 3, 5, 3, 1, 6, 2))
      .text(0, "THREE", 30);
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '2'), convert::kConverted);

  ReturnBytes expected = newReturn();
  expected.copy(mainCopy())
      .amount(88, 0, 5, 1)
      .copy(supporting(5, 1, 1, 1, 88, 3, 1, "FIRST"))
      .text(1, "FIRST", 25)
      .copy(supporting(24, 1, 5, 1, 0, 4, 2))
      .text(0, "ONE", 30)
      .copy(supporting(5, 2, 1, 1, 88, 3, 1, "THIRD"))
      .text(1, "THIRD", 25)
      .copy(supporting(24, 2, 5, 2, 1, 4, 2))
      .text(0, "THREE", 30);
  EXPECT_EQ(converted(), endNew(expected));
}

// This year's return holds one Schedule F: the second copy stays behind
// with the Form 4562 attached to it, and the screen says so.
TEST_F(Conversion, CopiesBeyondThisYearsLimitAreLeftOutWithWhatHangsOnThem) {
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy())
      .priorCopy(supporting(11, 1, 1, 1, 100, 3, 1, "HOME FARM"))
      .text(1, "CORN", 20)
      .priorCopy(supporting(24, 1, 11, 1, 0, 4, 2))
      .text(0, "TRACTOR", 30)
      .priorCopy(supporting(11, 2, 1, 1, 100, 2, 1, "HILL FARM"))
      .text(1, "WHEAT", 20)
      .priorCopy(supporting(24, 2, 11, 2, 0, 4, 2))
      .text(0, "COMBINE", 30);
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '2'), convert::kConverted);

  // With the second farm gone, each remaining copy is the last of its form and names itself: 3
  // becomes 1 for Schedule F, and 4 becomes 2 for the form attached to it.
  ReturnBytes expected = newReturn();
  expected.copy(mainCopy())
      .copy(supporting(11, 1, 1, 1, 100, 1, 1, "HOME FARM"))
      .text(1, "CORN", 20)
      .copy(supporting(24, 1, 11, 1, 0, 2, 2))
      .text(0, "TRACTOR", 30);
  EXPECT_EQ(converted(), endNew(expected));
  EXPECT_NE(screenText().find("Schedule F copy 2 not converted: 1991 allows 1; 1 attached form too."),
            std::string::npos)
      << screenText();
}

// Copies whose parent the file never had, or that would be a second main
// form, are left out; a file that does not start with its main form is no
// return at all.
TEST_F(Conversion, CopiesWithoutTheirParentAreLeftOut) {
  CopyFields secondMain = mainCopy();
  secondMain.sequence = 2;
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy())
      .priorCopy(supporting(24, 1, 5, 4, 0, 1, 2))         // no Schedule C 4 in the file
      .text(0, "ORPHAN", 30)
      .priorCopy(secondMain)
      .priorCopy(supporting(2, 1, 37, 1, 0, 3, 2))         // the other main form
      .priorCopy(supporting(2, 1, 1, 1, 136, 4, 2))
      .text(9, "STATE TAX", 25);
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '2'), convert::kConverted);

  // Both copies of form 2 call themselves copy 1, so only the parent tells them apart. The one
  // under form 37 goes, since this return's main form is 1; the other moves from place 4 to place
  // 1.
  ReturnBytes expected = newReturn();
  expected.copy(mainCopy()).copy(supporting(2, 1, 1, 1, 136, 1, 2)).text(9, "STATE TAX", 25);
  EXPECT_EQ(converted(), endNew(expected));
  EXPECT_NE(screenText().find("Form 4562 copy 1 not converted"), std::string::npos) << screenText();
}

TEST_F(Conversion, AFileThatDoesNotStartWithItsMainFormIsDamaged) {
  ReturnBytes prior = priorReturn();
  // The same copy without a parent would be kept after the main form, as form 48 is in an earlier
  // test. Here it comes first, and the file is refused before anything is written.
  prior.priorCopy(supporting(2, 1, 0, 0, 0, 0, 2)).text(9, "STATE TAX", 25).priorCopy(mainCopy());
  endPrior(prior);
  EXPECT_EQ(convert(prior.bytes(), '2'), convert::kInputNotOpened);
  EXPECT_FALSE(dir.exists("SMITH.R91"));
  EXPECT_FALSE(dir.exists("SMITH.$$$"));
}

TEST_F(Conversion, SilentProgressIsOnRow23InItsAttribute) {
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy());
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '1'), convert::kConverted);
  // Screen memory counts from 0, so row 23 starts after 22 full rows.
  const platform::Cell* row23 = platform::screenMemory() + 22 * platform::kScreenColumns;
  std::string text;
  for (int i = 0; i < platform::kScreenColumns; ++i) text += char(row23[i].character);
  const std::string path = dir.dos("SMITH.R91");
  EXPECT_EQ(text.substr(2, 11), "Converting ");
  // The path starts right after the 2 blank columns and the 11 letters of "Converting ". It may be
  // longer than the 67 columns that are left, so only the part that fits is compared.
  EXPECT_EQ(text.substr(13, path.size()), path.substr(0, size_t(platform::kScreenColumns - 13)));
  EXPECT_EQ(row23[2].attribute, 0x0F);
  EXPECT_EQ(row23[13].attribute, 0x0F);
}

TEST_F(Conversion, AReturnOfFormsNeverCarriedLeavesNoFile) {
  ReturnBytes prior = priorReturn();
  // Forms 7 and 8 have minimum level '0', so no copy is left to write. That counts as converted,
  // not as damage, but neither a new file nor a temporary one may remain.
  prior.priorCopy(supporting(7, 1, 0, 0, 0, 0, 0)).amount(1, 5).priorCopy(supporting(8, 1, 7, 1, 1, 1));
  endPrior(prior);
  EXPECT_EQ(convert(prior.bytes(), '2'), convert::kConverted);
  EXPECT_FALSE(dir.exists("SMITH.R91"));
  EXPECT_FALSE(dir.exists("SMITH.$$$"));
}

TEST_F(Conversion, AnExistingReturnIsReplacedWhole) {
  // The old file is longer than the new one, so writing over it without cutting it off would leave
  // x's behind the summary.
  dir.write("SMITH.R91", std::string(20000, 'x'));
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy()).text(0, "JOHN", 15);
  endPrior(prior);
  ASSERT_EQ(convert(prior.bytes(), '1'), convert::kConverted);
  ReturnBytes expected = newReturn();
  expected.copy(mainCopy()).text(0, "JOHN", 15);
  EXPECT_EQ(converted(), endNew(expected));
}

// Converted files wait under their temporary names, each earlier return of
// the same name whole, until their batch is on the disk and put in place.
TEST_F(Conversion, EarlierReturnsStayWholeUntilTheirBatchIsInPlace) {
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy()).text(0, "JOHN", 15);
  endPrior(prior);
  ReturnBytes expected = newReturn();
  expected.copy(mainCopy()).text(0, "JOHN", 15);
  // Within this test the name stands for the expected bytes and hides the fixture's converted(),
  // which reads SMITH.R91 only. The three inputs are the same, so one expected file serves all.
  const std::string converted = endNew(expected);
  const std::vector<std::string> names = {"ADAMS", "BAKER", "CLARK"};
  for (const std::string& name : names) {
    dir.write(name + ".R90", prior.bytes());
    dir.write(name + ".R91", "earlier");
  }
  convert::Console console;
  convert::PendingFiles pending;
  for (const std::string& name : names) {
    // All three jobs share one PendingFiles and end as kPending; none may touch its old return
    // yet.
    const convert::FileJob job = convert::fileJob(dir.dos(name + ".R90"), dir.dos(), name);
    EXPECT_EQ(convert::convertReturnFile(job, '1', convert::Progress{}, tables, console, pending), convert::kPending);
  }
  pending.advance(console);   // the batch is being flushed, nothing renamed yet
  for (const std::string& name : names) EXPECT_EQ(dir.read(name + ".R91"), "earlier") << name;

  EXPECT_EQ(pending.finish(console), convert::kConverted);
  for (const std::string& name : names) {
    EXPECT_EQ(dir.read(name + ".R91"), converted) << name;
    EXPECT_FALSE(dir.exists(name + ".$$$")) << name;
  }
}

TEST_F(Conversion, AMissingPriorYearFileCannotBeOpened) {
  // Calls convertAlone directly, since the fixture's convert would create the input file first.
  convert::Console console;
  const convert::FileJob job = convert::fileJob(dir.dos("NONE.R90"), dir.dos(), "NONE");
  EXPECT_EQ(convertAlone(job, '1', convert::Progress{}, tables, console), convert::kInputNotOpened);
  EXPECT_FALSE(dir.exists("NONE.R91"));
}

TEST_F(Conversion, AnUnwritableDirectoryGivesNoNewFile) {
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy());
  endPrior(prior);
  dir.write("SMITH.R90", prior.bytes());
  convert::Console console;
  // MISSING is a directory that was never made. The input opens and is valid, so the result must
  // name the output as the cause and differ from that of a damaged file.
  const convert::FileJob job = convert::fileJob(dir.dos("SMITH.R90"), dir.dos("MISSING"), "SMITH");
  EXPECT_EQ(convertAlone(job, '1', convert::Progress{}, tables, console),
            convert::kOutputNotCreated);
}

// Damaged prior-year files end the conversion without a new file, and leave
// the new return of an earlier run alone.
struct DamageCase {
  const char* name;
  std::string bytes;
};

class DamagedInput : public Conversion, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedInput, StopsTheConversion) {
  // The earlier return stands in the output directory before the run, so the test fails if the
  // damaged input costs the user the old file.
  dir.write("SMITH.R91", "earlier");
  EXPECT_EQ(convert(GetParam().bytes, '2'), convert::kInputNotOpened);
  EXPECT_EQ(dir.read("SMITH.R91"), "earlier");
  EXPECT_FALSE(dir.exists("SMITH.$$$"));
}

// Has no summary at its end, so whatever a case appends is read as the next record.
std::string withMain() { return priorReturn().priorCopy(mainCopy()).text(0, "JOHN", 15).bytes(); }

// n counts the main form too: copies(101) is the main form and 100 of form 11. This year allows
// one Schedule F, so the limit tested with it is on copies read, not on copies kept.
std::string copies(int n) {
  ReturnBytes r = priorReturn();
  for (int i = 0; i < n; ++i) r.priorCopy(i == 0 ? mainCopy() : supporting(11, i, 1, 1, 100, i));
  return endPrior(r).bytes();
}

// Each case fails at a different check. The length bytes 03 01 are 259, one above the longest
// record. The copy record of 0x2A, or 42, bytes is complete as a record, so only the check of its
// own size can refuse it. The five-byte field record holds two of the four bytes that must come
// before a value. The cut summary has 100 of its 4980 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedInput,
    ::testing::Values(
        DamageCase{"Empty", ""},
        DamageCase{"NoHeader", ReturnBytes().priorCopy(mainCopy()).bytes()},
        DamageCase{"ShortHeader", priorReturn().bytes().substr(0, 30)},
        DamageCase{"LengthTwo", withMain() + std::string("\x02\x00", 2)},
        DamageCase{"LengthBeyondTheLimit", withMain() + std::string("\x03\x01", 2) + "D" + std::string(256, '\x00')},
        DamageCase{"RecordCutShort", withMain().substr(0, withMain().size() - 5)},
        DamageCase{"LengthCutShort", withMain() + "\x07"},
        DamageCase{"CopyRecordOfWrongLength", priorReturn().raw(std::string("\x2a\x00", 2) + "F" + std::string(39, ' ')).bytes()},
        DamageCase{"FieldBeforeAnyCopy", priorReturn().amount(1, 5).priorCopy(mainCopy()).bytes()},
        DamageCase{"FieldRecordWithoutIndex", withMain() + std::string("\x05\x00", 2) + std::string("D\x01\x00", 3)},
        DamageCase{"SummaryCutShort", withMain() + std::string("\x03\x00", 2) + "S" + std::string(100, '\x00')},
        DamageCase{"MoreThan100Copies", copies(101)}),
    [](const auto& info) { return std::string(info.param.name); });

// Any cut or any spoilt byte of a return gives a conversion or a damaged
// file, never anything worse.
TEST_F(Conversion, SpoiltBytesNeverGoUnnoticed) {
  ReturnBytes prior = priorReturn();
  prior.priorCopy(mainCopy())
      .text(0, "JOHN", 15)
      .amount(67, 500, 5, 1)
      .priorCopy(supporting(15, 1, 1, 1, 67, 1))
      .amount(63, 100)
      .amount(73, 50)
      .priorCopy(supporting(5, 1, 1, 1, 88, 2))
      .text(4, "A LONG DESCRIPTION OF THE ITEM", 30);
  // Taken before endPrior adds the summary to the same builder, so its size marks where the
  // records end and the summary starts.
  const std::string records = prior.bytes();
  const std::string whole = endPrior(prior).bytes();
  // The last ten cuts fall at the start of the summary: before it, inside its three-byte record
  // and a few bytes into its block.
  for (size_t cut = 0; cut < records.size() + 10; ++cut) {
    const int result = convert(whole.substr(0, cut), '2');
    ASSERT_TRUE(result == convert::kConverted || result == convert::kInputNotOpened) << "cut at " << cut;
    EXPECT_FALSE(dir.exists("SMITH.$$$"));
  }
  for (size_t at = 0; at < records.size(); ++at) {
    // A changed letter within a name still makes a valid return, while a changed length usually
    // does not, so both results pass. A crash or any other result fails.
    for (char spoilt : {'\x00', '\xFF'}) {
      std::string bytes = whole;
      bytes[at] = spoilt;
      const int result = convert(bytes, '2');
      ASSERT_TRUE(result == convert::kConverted || result == convert::kInputNotOpened) << "byte " << at;
    }
  }
}

TEST_F(Conversion, OneHundredCopiesAreNotTooMany) {
  // The main form and 99 more are exactly at the limit; with DamagedInput's 101 this fixes it from
  // both sides.
  EXPECT_EQ(convert(copies(100), '2'), convert::kConverted);
  EXPECT_TRUE(dir.exists("SMITH.R91"));
}

}  // namespace
