/*
 * Checks how a driver's text becomes control codes and parameter lists, and how a printer kind
 * picks and loads its driver file. The DriverLines tests hand text straight to readDriverText and
 * look at the two tables it fills. The LoadDriver tests write driver files first and go through
 * LoadPrinterDriver, which works on the same tables and on the manual table in the settings. The
 * tables outlive a call, so two loads in one test show what is cleared and what is kept.
 */
#include <cstring>
#include <string>
#include <vector>

#include "print/printer_driver.h"
#include "print/printer_kinds.h"
#include "print_fixture.h"

namespace print_test {
namespace {

using print::controlCodes;
using print::driverParameters;

// Source 'D' takes the codes from the driver file, 'M' from the manual table of the settings.
print::PrintSettings settingsOf(char kind, char source) {
  print::PrintSettings s;
  s.printerKind = kind;
  s.codeSource = source;
  return s;
}

// Gives the slot's bytes with their zero padding, whereas code() gives what is sent, which ends at
// the first zero byte. Slots follow the key letters: A is 0, C is 2, O is 14.
std::string stored(int slot) { return controlCodes().slots[size_t(slot)]; }
std::string code(int slot) { return std::string(controlCodes().code(slot)); }

class DriverLines : public DriverDirectories {};

TEST_F(DriverLines, CodeLineValuesAndTheirPadding) {
  struct Case {
    const char* line;
    std::string storedBytes;
    std::string sent;
  };
  // A stored value has at least six bytes, five for the code and a closing zero; a longer one,
  // such as the nine-byte code below, gets just the zero. The explicit lengths keep those zeros in
  // the expected strings, and the split literals keep a letter like E from being read as part of
  // the hex escape.
  const std::vector<Case> cases = {
      {"A=\"\x1b" "E\"", std::string("\x1b" "E\0\0\0\0", 6), "\x1b" "E"},
      {"A=   \"\x1b@\"", std::string("\x1b@\0\0\0\0", 6), "\x1b@"},            // spaces after '=' skipped
      {"A=\x1bW1", std::string("\x1bW1\0\0\0", 6), "\x1bW1"},                  // no quote: to the line end
      {"A=\"\x1b(s16.66H\"", std::string("\x1b(s16.66H\0", 10), "\x1b(s16.66H"},  // longer than five
      {"A\x1b" "E", std::string("A\x1b" "E\0\0\0", 6), "A\x1b" "E"},            // no '=': key and all
      {"A=x\"y", std::string("x\0\0\0\0\0", 6), "x"},                          // ends at the next quote
  };
  for (const Case& c : cases) {
    // The line feed is needed, as a last line without one is ignored.
    print::readDriverText(std::string(c.line) + "\n", controlCodes(), driverParameters());
    EXPECT_EQ(stored(0), c.storedBytes) << c.line;
    EXPECT_EQ(code(0), c.sent) << c.line;
  }
}

TEST_F(DriverLines, LaterLineReplacesASlotAndUndefinedSlotsStayEmpty) {
  print::readDriverText("C=\"\x1b-1\"\nC=\"\x1b-2\"\nO=\"\x1b*rB\"\n", controlCodes(), driverParameters());
  EXPECT_EQ(code(2), "\x1b-2");
  EXPECT_EQ(code(14), "\x1b*rB");
  for (int slot : {0, 1, 3, 13}) EXPECT_EQ(stored(slot), "") << slot;
}

// The kept values lie one list after another, each closed by 9999: P takes positions 0-1, Q 2-5, +
// 6-7 and # 8-9, so the next free position is 10.
TEST_F(DriverLines, ParameterListsEndWith9999AndDropTextAfterTheLastComma) {
  print::readDriverText("P=27,64\nQ=1,-3,7,\r\n+=5,\n#=\"2,\n", controlCodes(), driverParameters());
  const print::DriverParameterTable& t = driverParameters();
  EXPECT_EQ(t.values[0], 27);
  EXPECT_EQ(t.values[1], 9999) << "64 has no comma after it";
  EXPECT_EQ(t.start[1], 0);
  EXPECT_EQ(t.start[2], 2);
  EXPECT_EQ(t.list(2), (std::vector<int16_t>{1, -3, 7}));
  EXPECT_EQ(t.list(0), (std::vector<int16_t>{5})) << "keys outside the table use parameter 0";
  EXPECT_EQ(t.list(31), (std::vector<int16_t>{2})) << "a leading quote of the value is skipped";
  EXPECT_EQ(t.position, 10);
}

TEST_F(DriverLines, KeyTableMapsEveryListedKey) {
  const std::string keys = "PQRSTUVW!@Z1%2^6XY790835$4#";
  // Runs in step with the keys above. Numbers 9, 10, 18 and 26 have no key in the list.
  const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31};
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(print::parameterNumberOfKey(keys[i]), numbers[i]) << keys[i];
  for (char other : {'+', 'a', '&', 'A'}) EXPECT_EQ(print::parameterNumberOfKey(other), 0) << other;
}

// The carriage return is dropped even inside a quoted value, so the escape and the E become
// neighbours.
TEST_F(DriverLines, LastLineWithoutLineFeedIsIgnoredAndCarriageReturnsAreDropped) {
  print::readDriverText("A=\"\x1b\rE\"\r\nB=\"\x1bM\"", controlCodes(), driverParameters());
  EXPECT_EQ(code(0), "\x1b" "E");
  EXPECT_EQ(stored(1), "");
}

// 300 values are more than the table holds. The first list gets every position but the last, which
// is kept for the end mark.
TEST_F(DriverLines, FullParameterTableKeepsEveryListEnded) {
  std::string many = "P=";
  for (int i = 0; i < 300; ++i) many += "1,";
  print::readDriverText(many + "\nQ=2,\n", controlCodes(), driverParameters());
  EXPECT_EQ(driverParameters().list(1).size(), size_t(print::kParameterPositions - 1));
  EXPECT_EQ(driverParameters().values[print::kParameterPositions - 1], print::kEndOfList);
  EXPECT_TRUE(driverParameters().list(2).empty()) << "no room left: an empty list, not the table's end";
  EXPECT_TRUE(driverParameters().list(40).empty());
}

class LoadDriver : public DriverDirectories {};

// The first driver fills slots 0 and 13 and a parameter list, the second only slot 1, so anything
// left of the first would show.
TEST_F(LoadDriver, EverySlotAndTheParametersAreClearedBeforeANewDriver) {
  driver("EPSON9.DRV", "A=\"\x1b@\"\nN=\"\x1bK\"\nP=1,2,\n");
  driver("EPSON24.DRV", "B=\"\x1bM\"\n");
  print::PrintSettings s = settingsOf('1', 'D');
  print::LoadPrinterDriver(s);
  ASSERT_EQ(code(13), "\x1bK");
  s.printerKind = '2';
  print::LoadPrinterDriver(s);
  EXPECT_EQ(code(1), "\x1bM");
  EXPECT_EQ(stored(0), "");
  EXPECT_EQ(stored(13), "");
  EXPECT_EQ(driverParameters().position, 0);
}

// The third argument puts the file on drive B instead of the usual one.
TEST_F(LoadDriver, DriverOnlyOnDriveBIsLoaded) {
  driver("IBM9.DRV", "A=\"\x12\"\n", true);
  print::PrintSettings s = settingsOf('3', 'D');
  print::LoadPrinterDriver(s);
  EXPECT_EQ(code(0), "\x12");
  EXPECT_EQ(messageLine().find("Can't find"), std::string::npos);
}

// A failed load must not leave the printer without codes: tables and manual codes stay as the
// first driver set them.
TEST_F(LoadDriver, MissingDriverShowsMessage32AndKeepsThePreviousCodes) {
  driver("EPSON9.DRV", "A=\"\x1b@\"\nP=5,\n");
  print::PrintSettings s = settingsOf('1', 'D');
  print::LoadPrinterDriver(s);
  s.printerKind = '4';  // IBM24.DRV is nowhere
  print::LoadPrinterDriver(s);
  EXPECT_EQ(messageLine(), "  Can't find print driver (.DRV)" + std::string(21, ' '));
  EXPECT_EQ(code(0), "\x1b@");
  EXPECT_EQ(driverParameters().list(1), std::vector<int16_t>{5});
  EXPECT_EQ(s.manualCodes[0][0], 27) << "the manual table still follows the codes in force";
}

TEST_F(LoadDriver, DriverCodesRefillTheManualTableSignExtended) {
  driver("EPSON9.DRV", "A=\"\x1b@\"\nC=\"\xc8\x1b-1\x1b\x1b\x1b\"\nK=\"\x1b" "2\"\n");
  print::PrintSettings s = settingsOf('1', 'D');
  // Every cell starts at 77, so a zero found later was written by the load.
  for (auto& row : s.manualCodes)
    for (int16_t& v : row) v = 77;
  print::LoadPrinterDriver(s);
  EXPECT_EQ(std::vector<int16_t>(s.manualCodes[0], s.manualCodes[0] + 5), (std::vector<int16_t>{27, 64, 0, 0, 0}));
  // The slot holds seven bytes. 0xC8 is 200, which as a signed byte is 200 - 256 = -56.
  EXPECT_EQ(std::vector<int16_t>(s.manualCodes[2], s.manualCodes[2] + 5), (std::vector<int16_t>{-56, 27, 45, 49, 27}))
      << "only the first five bytes; a byte above 127 becomes negative";
  EXPECT_EQ(std::vector<int16_t>(s.manualCodes[1], s.manualCodes[1] + 5), (std::vector<int16_t>(5, 0)))
      << "an empty slot gives zeros";
  EXPECT_EQ(s.manualCodes[10][1], '2');
}

// With source 'M' the driver is still read, but slots 0 to 10 are then rebuilt from the manual
// table; slot 10 loses the driver's code because its manual row is empty.
TEST_F(LoadDriver, ManualCodesOnAnHpKindRebuildSlots0To10AndKeepTheSource) {
  driver("HP.DRV", "A=\"\x1b" "E\"\nK=\"\x1b&l0o6D\"\nN=\"\x1b*t75R\"\nO=\"\x1b*rB\"\n");
  print::PrintSettings s = settingsOf('5', 'M');
  s.manualCodes[3][0] = 27;
  s.manualCodes[3][1] = 0;
  s.manualCodes[3][2] = 50;
  // 0x11B cut to its low eight bits is 0x1B, the escape character.
  s.manualCodes[0][0] = 0x11B;  // only the low eight bits count
  s.manualCodes[0][1] = 'E';
  print::LoadPrinterDriver(s);
  EXPECT_EQ(s.codeSource, 'M');
  EXPECT_EQ(code(3), "\x1b") << "the zero column ends the code";
  EXPECT_EQ(stored(3), std::string("\x1b\0" "2\0\0\0", 6));
  EXPECT_EQ(code(0), "\x1b" "E");
  EXPECT_EQ(code(10), "") << "slot 10 comes from the manual table, which is empty there";
  EXPECT_EQ(code(13), "\x1b*t75R") << "slots 11-14 come from the driver only";
  EXPECT_EQ(code(14), "\x1b*rB");
  EXPECT_EQ(s.manualCodes[0][0], 0x11B) << "the manual table itself is left alone";
}

TEST_F(LoadDriver, KindsPickTheirDriverFiles) {
  const std::vector<std::pair<char, std::string>> kinds = {
      {'1', "EPSON9.DRV"}, {'2', "EPSON24.DRV"}, {'3', "IBM9.DRV"}, {'4', "IBM24.DRV"},
      {'5', "HP.DRV"},     {'6', "HP.DRV"},      {'7', "HP.DRV"},   {' ', "HP.DRV"}};
  // Each file's first code is its own name, so the code in slot 0 tells which file was loaded.
  for (const auto& [kind, file] : kinds) driver(file, "A=\"" + file + "\"\n");
  for (const auto& [kind, file] : kinds) {
    print::PrintSettings s = settingsOf(kind, 'D');
    print::LoadPrinterDriver(s);
    EXPECT_EQ(code(0), file) << "kind '" << kind << "'";
    EXPECT_EQ(print::isHpPrinter(kind), file == "HP.DRV") << kind;
  }
  // Kinds and ports outside the known characters fall back to a default name.
  EXPECT_STREQ(print::printerKindName('9'), "HP Deskjet");
  EXPECT_STREQ(print::portName('1'), "LPT1");
  EXPECT_STREQ(print::portName('x'), "LPT4");
}

}  // namespace
}  // namespace print_test
