// The print-file interpreter on small print files made here: sections,
// text, repeats, underlining, columns with inserted control bytes, the
// data-only offsets, page ends and the laser-forms data file.
#include <string>
#include <vector>

#include "print/control_codes.h"
#include "print/field_text.h"
#include "print/print_engine.h"
#include "return_print_fixture.h"

namespace print_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Command bytes of a print file, all above the ASCII range so they can stand among plain text.
// Some take operands: a move takes a column counted from 1, a repeat takes a character and k and
// prints it k + 1 times, and item and overlay names run up to an asterisk.
constexpr uint8_t kEndOfLine = 221, kMove = 223, kItem = 227, kPageStart = 228, kUnderlineOn = 238,
                  kEndOfPage = 240, kRepeat = 242, kOverlay = 244, kBold = 233;

// A full printed line is 80 columns wide plus the line end. The text must not exceed 80
// characters, or the unsigned subtraction wraps to a huge length.
std::string line(const std::string& text) { return text + std::string(80 - text.size(), ' ') + "\r\n"; }

Bytes bytes(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

class PrintFileTest : public ReturnPrintTest {
 protected:
  // The driver's codes are replaced by three known ones, so expected bytes can be written out:
  // slot 2 starts underlining, slot 3 ends it and slot 4 is bold. The set-up string is emptied to
  // keep it out of them.
  void SetUp() override {
    ReturnPrintTest::SetUp();
    print::controlCodes().clear();
    print::controlCodes().setSlot(2, "\x1b-1");
    print::controlCodes().setSlot(3, "\x1b-0");
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // escape.
    print::controlCodes().setSlot(4, "\x1b" "E");
    print::printerSetupString().clear();
  }
  // The bytes a print file sends in a style.
  std::string run(const Bytes& file, char style) {
    // Section, underline and the line being built belong to the shared run state, so they are
    // reset here; a file interpreted earlier would otherwise leak into the next result.
    print::setStyles(style);
    print::printRun().currentSection = '1';
    print::printRun().underline = false;  // as before every copy of a run
    print::printRun().line.clear();
    EXPECT_TRUE(print::openOutputFile("W:\\GOLDEN.LDT"));
    const int result = print::interpretPrintFile(file);
    // The file is closed before its bytes are read back for the comparison.
    print::closeOutputFile();
    EXPECT_EQ(result, print::kPrintDone);
    return output();
  }
};

struct FileCase {
  const char* what;
  Bytes file;
  char style;
  char printerKind;
  char underline;
  int verticalOffset;
  std::string expected;
};

TEST_F(PrintFileTest, BytesOfSmallPrintFiles) {
  const std::vector<FileCase> cases = {
      {"data-only style prints the data section alone",
       bytes({text("//2D"), {kEndOfLine}, text("//1T"), {kEndOfLine}, text("//2")}), '2', '1', 'N', 0, line("D")},
      {"draft prints the text section alone",
       bytes({text("//2D"), {kEndOfLine}, text("//1T"), {kEndOfLine}}), '1', '1', 'N', 0, line("T")},
      {"a single slash is text", bytes({text("//1A/B"), {kEndOfLine}}), '1', '1', 'N', 0, line("A/B")},
      {"a repeat of k = 0 prints once", bytes({text("//1"), {kRepeat, 'x', 0}, {kEndOfLine}}), '1', '1', 'N', 0, line("x")},
      {"underlined blanks on a dot-matrix printer are underscores",
       bytes({text("//1"), {kUnderlineOn}, {kRepeat, ' ', 9}, {kEndOfLine}}), '1', '1', 'Y', 0,
       "\x1b-1" + std::string(10, '_') + std::string(70, ' ') + "\r\n"},
      {"underlined blanks on an HP printer stay blanks",
       bytes({text("//1"), {kUnderlineOn}, {kRepeat, ' ', 9}, {kEndOfLine}}), '1', '5', 'Y', 0,
       "\x1b-1" + std::string(80, ' ') + "\r\n"},
      {"without underline codes the underline command sends nothing",
       bytes({text("//1"), {kUnderlineOn}, {kRepeat, ' ', 1}, text("A"), {kEndOfLine}}), '1', '1', 'N', 0, line("  A")},
      {"a control code keeps the columns after it in place",
       bytes({text("//1AB"), {kBold}, {kMove, 10}, text("X"), {kEndOfLine}}), '1', '1', 'N', 0,
       "AB\x1b" "E" + std::string(7, ' ') + "X" + std::string(70, ' ') + "\r\n"},
      {"a positive vertical offset drops the first lines of a page",
       bytes({text("//2"), {kPageStart, 1}, text("1"), {kEndOfLine}, text("2"), {kEndOfLine}, text("3"), {kEndOfLine},
              {kEndOfPage}}),
       '2', '1', 'N', 2, line("3") + line("") + "\f"},
      {"a negative vertical offset prints empty lines first",
       bytes({text("//2"), {kPageStart, 1}, text("1"), {kEndOfPage}}), '2', '1', 'N', -2,
       "\r\n\r\n" + line("1") + "\f"},
      {"an unknown item prints eight blanks",
       bytes({text("//1"), {kItem}, text("NOSUCH*"), text("|"), {kEndOfLine}}), '1', '1', 'N', 0, line("        |")},
      {"commands of another section take their operands along",
       bytes({text("//2"), {kMove, '/'}, {kMove, '/'}, text("//1T"), {kEndOfLine}}), '1', '1', 'N', 0, line("T")},
  };
  for (const FileCase& c : cases) {
    // All three settings are assigned for every case because they stay in force from one run to
    // the next.
    settings_.printerKind = c.printerKind;
    settings_.underlineCodes = c.underline;
    settings_.verticalOffset = c.verticalOffset;
    EXPECT_EQ(run(c.file, c.style), c.expected) << c.what;
  }
}

// Column 5 with offset 3 is column 8 in data-only style, so seven blanks come before B; laser
// takes two off and leaves five. With offset -9 the column would be -4 and is held at 1. Graphic
// style also ignores the offset and does not fill the line to 80 columns.
TEST_F(PrintFileTest, ColumnsOfTheStylesCountTheOffsets) {
  const Bytes file = bytes({text("//1"), {kMove, 5}, text("A"), {kEndOfLine}, text("//2"), {kMove, 5}, text("B"),
                            {kEndOfLine}, text("//4"), {kMove, 5}, text("C"), {kEndOfLine}});
  settings_.horizontalOffset = 3;
  EXPECT_EQ(run(file, '1'), line("    A")) << "draft ignores the offset";
  EXPECT_EQ(run(file, '2'), line("       B")) << "data only moves by the offset";
  EXPECT_EQ(run(file, '3'), line("     B")) << "laser prints the data section two columns further left";
  EXPECT_EQ(run(file, '4'), "\r    C\r\n") << "graphic moves the head with blanks";
  settings_.horizontalOffset = -9;
  EXPECT_EQ(run(file, '2'), line("B")) << "a column left of the margin is the margin";
}

TEST_F(PrintFileTest, TheLaserFormsDataFileMarksFormsAndEndsPagesWithALine) {
  print::printRun().laserDataFile = true;
  const Bytes file = bytes({text("//2"), {kPageStart, 1}, {kOverlay}, text("F1040P1*"), text("7"), {kEndOfPage}});
  EXPECT_EQ(run(file, '2'), "\\\\F1040P1\r\n" + line("7") + "\r\n");
  // run() does not reset this flag, so it is put back for whatever uses the shared run state next.
  print::printRun().laserDataFile = false;
}

TEST_F(PrintFileTest, EscTypedWhilePrintingAbandonsTheCopy) {
  // The first key is read and ignored and only Esc stops the copy, so both are gone afterwards.
  // The interpreter is called directly because run() expects a finished copy.
  keys_->keys = {'x', platform::key::Esc};
  print::setStyles('1');
  ASSERT_TRUE(print::openOutputFile("W:\\GOLDEN.LDT"));
  EXPECT_EQ(print::interpretPrintFile(bytes({text("//1ABCDEF"), {kEndOfLine}})), print::kPrintEscaped);
  print::closeOutputFile();
  EXPECT_EQ(output(), "") << "the line was never ended";
  EXPECT_TRUE(keys_->keys.empty());
}

// The result is one character wider than the 12-character input, making room for a second comma,
// and blank text grows too. Whole dollars cut the two cents digits but keep the point, without
// rounding: 1234567.89 gives 1,234,567. and not 1,234,568.
TEST(ThousandsSeparators, AmountTextsGetACommaEveryThreeDigits) {
  struct Case {
    std::string in;
    bool wholeDollars;
    std::string out;
  };
  const Case cases[] = {
      {"  1234567.89", false, " 1,234,567.89"},
      {"      999.99", false, "       999.99"},
      {"   -12345.00", false, "   -12,345.00"},
      {"  1234567.89", true, " 1,234,567."},
      {"            ", false, "             "},
  };
  for (const Case& c : cases) EXPECT_EQ(print::withThousandsSeparators(c.in, c.wholeDollars), c.out) << c.in;
}

}  // namespace
}  // namespace print_test
