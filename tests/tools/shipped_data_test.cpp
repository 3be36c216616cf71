// The data the program ships: the committed sources compile, the committed
// data dictionary is their listing, and the screens the program relies on
// carry what its code expects.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "compile_helpers.h"
#include "kevdata/fixed_facts.h"
#include "stream_reader.h"

namespace {

// The sources are compiled once for the whole suite: gtest runs SetUpTestSuite before the first
// test, and the static diag_ and data_ then serve all tests here, which only read them. A test
// that finds a file or generated source absent stops on the exception from at().
class ShippedData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto sources = kevdata::readSourceFolder(std::string(KEV91_SOURCE_DIR) + "/data", diag_);
    data_ = kevdata::compileSources(sources, true, diag_);
  }
  static kevdata::Diagnostics diag_;
  static kevdata::Compilation data_;
};
kevdata::Diagnostics ShippedData::diag_;
kevdata::Compilation ShippedData::data_;

// Gives the first byte of each selectable text on the page, in stream order, so a test compares a
// whole menu with one string. The page's texts run from its own start up to the start of the next
// page. The texts are still in stored form, which works because a menu item's hot key is stored
// plain.
std::string hotKeys(const ReadLayout& l, int page) {
  std::string keys;
  for (int i = l.pageFirstText[page]; i < l.pageFirstText[page + 1]; ++i)
    if (l.texts[size_t(i)].selectable()) keys.push_back(char(l.texts[size_t(i)].text.at(0)));
  return keys;
}

TEST_F(ShippedData, SourcesCompileAndTheDictionaryIsCurrent) {
  ASSERT_TRUE(diag_.ok()) << allMessages(diag_);
  // Binary mode keeps line ends as they are in the file, so that the comparison below is byte for
  // byte on every platform.
  std::ifstream in(std::string(KEV91_SOURCE_DIR) + "/docs/data-dictionary.txt", std::ios::binary);
  std::stringstream committed;
  committed << in.rdbuf();
  // This comparison alone decides the outcome; the walk below serves only to find a line number
  // for the failure message.
  if (committed.str() == data_.listing) return;
  std::istringstream a(committed.str()), b(data_.listing);
  std::string la, lb;
  int line = 0;
  while (true) {
    bool ga = bool(std::getline(a, la)), gb = bool(std::getline(b, lb));
    ++line;
    // Both texts can run out without a differing line, for example when only the last newline is
    // missing. The number reported is then the one after the last line.
    if (!ga && !gb) break;
    if (!ga || !gb || la != lb) break;
  }
  ADD_FAILURE() << "docs/data-dictionary.txt is out of date (build the target kev91_data_dictionary and commit it);"
                << " first difference at line " << line << ":\n  committed: " << la << "\n  generated: " << lb;
}

TEST_F(ShippedData, FormListHasOneDosLinePerForm) {
  const kevdata::Bytes& list = data_.dataFiles.at("FORMS.S91");
  std::string text(list.begin(), list.end());
  int lines = 0;
  size_t start = 0;
  // Each turn takes the text up to the next newline and moves start just past it. Text after the
  // last newline is not visited, which is why start is compared with the size afterwards.
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1, ++lines) {
    std::string line = text.substr(start, nl - start);
    // Stops here on an empty line, because back() below needs at least one character.
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r') << lines;
    // Four commas mean five parts in each line.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 4) << line;
  }
  EXPECT_EQ(start, text.size());
  EXPECT_EQ(lines, 62);
}

TEST_F(ShippedData, LibraryLayoutsHaveTheFieldCountsOfTheirBindings) {
  const kevdata::Bytes& lib = data_.dataFiles.at("KEV91.S91");
  for (int form = 1; form <= 63; ++form) {
    // The library opens with a directory of four-byte offsets, low byte first: form 1 has bytes 0
    // to 3, form 63 bytes 248 to 251.
    size_t d = size_t(form - 1) * 4;
    // The top byte is widened to unsigned before its shift, since a value of 0x80 or more shifted
    // by 24 would not fit a signed int.
    uint32_t at = lib[d] | lib[d + 1] << 8 | lib[d + 2] << 16 | uint32_t(lib[d + 3]) << 24;
    // A zero entry means that the library holds no layout for this form number.
    if (at == 0) continue;
    // Asserted rather than expected, so that no stream is read from an offset outside the library.
    ASSERT_LT(at, lib.size()) << form;
    ReadLayout l = readStream(lib, at);
    EXPECT_EQ(int(l.fields.size()), kevdata::facts::formSize(form).fields) << "form " << form;
  }
}

TEST_F(ShippedData, MenusOfTheMainScreenLibrary) {
  // A screen library has no directory in front: its single stream starts at offset 0 and holds all
  // its pages.
  ReadLayout l = readStream(data_.dataFiles.at("SCREEN1.S91"), 0);
  EXPECT_EQ(hotKeys(l, 2), "123456Q");
  EXPECT_EQ(hotKeys(l, 3), "1A23Q");
  EXPECT_EQ(hotKeys(l, 16), "123456789C");
  EXPECT_EQ(hotKeys(l, 5), "123");
  EXPECT_EQ(hotKeys(l, 14), "123Q");
  // The calculator: memory, result (display only), entry line, pending operator.
  ASSERT_EQ(l.pageFirstField[8] - l.pageFirstField[7], 4);
  // The assertion above guarantees four fields on page 7, so calc[0] to calc[3] stay inside the
  // page.
  const ReadField* calc = &l.fields[size_t(l.pageFirstField[7])];
  // 0x87 is kind 7 plus the top bit of the stored width byte, which readStream moves into the type
  // code; 0x81 below is kind 1 with the same bit.
  EXPECT_EQ(calc[0].typeCode, 0x87);
  EXPECT_EQ(calc[1].typeCode, 0x87);
  EXPECT_EQ(calc[2].typeCode, 0x00);
  EXPECT_EQ(calc[2].width, 10);
  EXPECT_EQ(calc[3].typeCode, 0x81);
  // The forms list: three fixed items, then 72 slots column by column.
  const int list = l.pageFirstText[17];
  // The exact count is asserted first because the loop indexes all 75 texts of the page.
  ASSERT_EQ(l.pageFirstText[18] - list, 3 + 72);
  for (int k = 0; k < 72; ++k) {
    const ReadText& t = l.texts[size_t(list + 3 + k)];
    EXPECT_TRUE(t.selectable()) << k;
    // Slots fill 18 rows before the next column starts. Slot 20 gives column 3 + 20 * 1 = 23 and
    // row 5 + 2 = 7; the last, 71, gives column 63 and row 22.
    EXPECT_EQ(t.column, 3 + 20 * (k / 18)) << k;
    EXPECT_EQ(t.row(), 5 + k % 18) << k;
  }
  // The return directory: 16 rows of five fields; the save screen's three.
  EXPECT_EQ(l.pageFirstField[9] - l.pageFirstField[8], 80);
  EXPECT_EQ(l.pageFirstField[5] - l.pageFirstField[4], 3);
  // The yes/no box: its second item is the question, then Yes and No.
  int first = l.pageFirstText[6];
  ASSERT_GE(l.pageFirstText[7] - first, 4);
  EXPECT_FALSE(l.texts[size_t(first + 1)].selectable());
  EXPECT_EQ(hotKeys(l, 6), "YN");
}

TEST_F(ShippedData, SetUpScreensBindTheOptionsInOrder) {
  ReadLayout l = readStream(data_.dataFiles.at("SCREEN3.S91"), 0);
  EXPECT_EQ(hotKeys(l, 2), "123Q");
  // Collects the widths of a page's fields in field order, so that one comparison checks the
  // count, the order and each width.
  auto widths = [&](int page) {
    std::vector<int> w;
    for (int i = l.pageFirstField[page]; i < l.pageFirstField[page + 1]; ++i) w.push_back(l.fields[size_t(i)].width);
    return w;
  };
  EXPECT_EQ(widths(3).size(), 7u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(l.fields[size_t(l.pageFirstField[3] + i)].lineCode, "DIR") << i;
  // The parentheses matter: they make ten elements of value 2, where braces would make the two
  // elements 10 and 2.
  EXPECT_EQ(widths(4), std::vector<int>(10, 2));
  EXPECT_EQ(widths(5), (std::vector<int>{1, 30, 30, 30, 20, 2, 10, 11, 11, 12, 6}));
  EXPECT_EQ(hotKeys(l, 7), "123IQ");
  EXPECT_EQ(widths(8), (std::vector<int>{2, 25, 2, 25, 2, 25}));
  EXPECT_EQ(widths(9).size(), 13u);
}

TEST_F(ShippedData, PrintOptionsScreenHoldsTheTenSettingsThenThePdfFile) {
  ReadLayout l = readStream(data_.dataFiles.at("SCREEN2.S91"), 0);
  ASSERT_EQ(l.pageFirstField[9] - l.pageFirstField[8], 12);
  std::vector<int> widths;
  for (int i = l.pageFirstField[8]; i < l.pageFirstField[9]; ++i) widths.push_back(l.fields[size_t(i)].width);
  // The order counts as much as the widths, since fields are found by their place within the page.
  EXPECT_EQ(widths, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 40}));
}

TEST_F(ShippedData, EveryLibraryHasTheHelpFrame) {
  for (const char* name : {"SCREEN1.S91", "SCREEN2.S91", "SCREEN3.S91", "PROSCRN.S91"}) {
    ReadLayout l = readStream(data_.dataFiles.at(name), 0);
    std::string keys;
    for (int i = l.pageFirstText[0]; i < l.pageFirstText[1]; ++i) {
      const ReadText& t = l.texts[size_t(i)];
      // The help texts go to rows 3..12 from column 17: the frame leaves them free.
      if (t.row() >= 3 && t.row() <= 12) {
        // Sizes are stored bytes. An 11-byte text at column 5 gives 16 and passes, its last byte
        // standing at column 15; with 12 bytes it gives 17 and fails.
        EXPECT_LT(t.column + int(t.text.size()), 17) << name;
      }
      // The size test comes first so that text[1] exists.
      if (t.text.size() >= 2 && t.text[0] == 'F' && std::isdigit(t.text[1])) {
        // Key and row go together: F1 stands on row 3 and F10 on row 12, the same rows the help
        // texts use.
        EXPECT_EQ(t.row(), std::stoi(std::string(t.text.begin() + 1, t.text.end())) + 2) << name;
        keys += std::string(t.text.begin(), t.text.end()) + " ";
      }
    }
    // The labels are gathered in item order, so a missing, doubled or misplaced key changes this
    // string.
    EXPECT_EQ(keys, "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 ") << name;
  }
}

TEST_F(ShippedData, BoxedScreensKeepTheirItemsInsideTheBox) {
  for (const char* name : {"SCREEN1.S91", "SCREEN2.S91", "SCREEN3.S91", "PROSCRN.S91"}) {
    ReadLayout l = readStream(data_.dataFiles.at(name), 0);
    for (int page = 0; page <= l.lastPage; ++page) {
      // Skips pages without texts. A page number that the stream leaves out may have an end of
      // zero, below its start, hence >= and not ==.
      if (l.pageFirstText[page] >= l.pageFirstText[page + 1]) continue;
      const ReadText& first = l.texts[size_t(l.pageFirstText[page])];
      // A box is the page's first text, 13 bytes such as @,03,02,22,79. Pages that begin otherwise
      // have no border to check against.
      if (first.text.size() != 13 || first.text[0] != '@') continue;
      // Reads two digits at a fixed place: in @,03,02,22,79 the numbers start at 2, 5, 8 and 11
      // and give top 3, left 2, bottom 22 and right 79.
      auto two = [&](int at) { return (first.text[size_t(at)] - '0') * 10 + first.text[size_t(at) + 1] - '0'; };
      const int top = two(2), left = two(5), bottom = two(8), right = two(11);
      for (int i = l.pageFirstText[page] + 1; i < l.pageFirstText[page + 1]; ++i) {
        const ReadText& t = l.texts[size_t(i)];
        const bool title = t.row() == top;  // a title may stand on the top border
        EXPECT_TRUE(title || (t.row() > top && t.row() < bottom)) << name << " page " << page << " item " << i;
        // The borders themselves are excluded. With left 2 and right 79 a text may start at column
        // 3 at the earliest and end at column 78 at the latest.
        EXPECT_TRUE(t.column > left && t.column + int(t.text.size()) <= right) << name << " page " << page;
      }
      for (int i = l.pageFirstField[page]; i < l.pageFirstField[page + 1]; ++i) {
        const ReadField& f = l.fields[size_t(i)];
        // A field of width 0 takes up no screen cells, so its position is not checked.
        if (f.width == 0) continue;
        EXPECT_TRUE(f.row > top && f.row < bottom && f.column > left && f.column + f.width <= right)
            << name << " page " << page << " field " << i;
      }
    }
  }
}

TEST_F(ShippedData, GeneratedClearingGivesTheEmptySummaryArea) {
  // The generated clearing routine blanks runs listed in its source.
  const std::string& code = data_.generated.at("summary_area.cpp");
  size_t at = code.find("kBlankRuns[] = {");
  ASSERT_NE(at, std::string::npos);
  std::vector<uint8_t> area(4980, 0);
  // Cuts out what stands between the braces of the table; 16 is the length of the text searched
  // for above.
  std::istringstream runs(code.substr(at + 16, code.find("};", at) - at - 16));
  char brace, comma;
  int offset = 0, length = 0;
  // Reads one {offset, length}, group per turn. The comma after the brace is part of the group, so
  // a run is applied only if one follows it, the last run included.
  while (runs >> brace >> offset >> comma >> length >> brace >> comma)
    std::fill_n(area.begin() + offset, length, uint8_t(' '));
  EXPECT_EQ(area, kevdata::emptySummaryArea(data_.summary));
  // Guards against an empty success: with no runs read and no blanks expected, two all-zero areas
  // would also be equal.
  EXPECT_GT(std::count(area.begin(), area.end(), ' '), 0);
}

TEST(SummaryArea, EmptyStateFollowsTheTypes) {
  kevdata::Diagnostics diag;
  auto list = kevdata::parseSummaryList("summary.lst", "0 a $ 2\n8 mark B 3\n11 name A4 2\n21 n I 1\n", diag);
  ASSERT_TRUE(diag.ok()) << allMessages(diag);
  auto area = kevdata::emptySummaryArea(list);
  ASSERT_EQ(area.size(), 4980u);
  // Bytes 0 to 7 are the two $ amounts of four bytes, 8 to 10 the three B marks, 11 to 15 and 16
  // to 20 the two A4 texts, each four blanks and a zero, and 21 to 22 the I. Amounts and integers
  // start at zero, marks and texts as blanks.
  const std::vector<uint8_t> head = {0, 0, 0, 0, 0, 0, 0, 0, ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0, ' ', ' ', ' ', ' ', 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(area.begin(), area.begin() + long(head.size())), head);
  kevdata::Diagnostics overlap;
  // The two amounts of a fill bytes 0 to 7, so an entry at offset 4 falls inside them. The message
  // carries the line of the later entry and the name of the earlier one.
  kevdata::parseSummaryList("summary.lst", "0 a $ 2\n4 b B 1\n", overlap);
  EXPECT_TRUE(hasMessage(overlap, "summary.lst:2", "overlaps a")) << allMessages(overlap);
}

}  // namespace
