// State return files are read for their results; a damaged one stops the
// reading and counts as not found, never more.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "letters/state_results.h"
#include "letters_fixture.h"

namespace letterstest {
namespace {

using letters::StateReading;

// Records framed as the return file frames them.
struct StateFile {
  std::string bytes;
  StateFile& record(char type, const std::string& body) {
    const int length = 3 + int(body.size());
    bytes += char(length & 0xFF);
    bytes += char(length >> 8);
    bytes += type;
    bytes += body;
    return *this;
  }
  StateFile& copy(int form) { return record('F', std::string(1, char(form)) + std::string(39, '\0')); }
  // A field record: field number, type code, link, 32-bit value.
  StateFile& amount(int field, int32_t value, uint8_t type = 5) {
    std::string b;
    b += char(field & 0xFF);
    b += char(field >> 8);
    b += char(type);
    b += '\0';
    for (int i = 0; i < 4; ++i) b += char((uint32_t(value) >> (8 * i)) & 0xFF);
    return record('D', b);
  }
};

using StateReturns = LettersTest;

TEST_F(StateReturns, ResultsComeFromTheMappedFields) {
  const int ny = letters::stateRowOf("NY");
  StateFile file;
  file.record('H', std::string(38, ' '))
      .copy(1)
      .amount(112, 5000)       // overpaid
      .amount(113, 4000)       // refund
      .amount(115, 0)          // due
      .amount(117, 700, 0x47)  // penalty, an emphasised Z amount
      .amount(200, 999)        // a field no column names
      .copy(14)
      .amount(65, 1100)
      .amount(77, 1400, 9)     // an X amount
      .copy(15)
      .amount(66, 3000)        // the first matching column alone (overpaid)
      .amount(0x100 + 67, 250) // the low eight bits name the field
      .record('S', "");
  file.bytes += "whatever follows the summary";
  writeProgramFile("SMITH.NY1", file.bytes);
  letters::StateReturn r;
  ASSERT_EQ(letters::readStateReturn("SMITH.NY1", ny, r), StateReading::Found);
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.amounts[letters::kStateOverpaid], 3000);
  EXPECT_EQ(r.amounts[letters::kStateRefund], 4000);
  EXPECT_EQ(r.amounts[letters::kStateDue], 250);
  EXPECT_EQ(r.amounts[letters::kStatePenalty], 700);
  EXPECT_EQ(r.amounts[letters::kStateQuarter1], 1100);
  EXPECT_EQ(r.amounts[letters::kStateQuarter4], 1400);
}

TEST_F(StateReturns, DamagedOrMissingFilesFindNothing) {
  const int az = letters::stateRowOf("AZ");
  const std::string good = StateFile().copy(1).amount(119, 5000).bytes;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"a length below 2", good + std::string("\x01\x00", 2)},
      {"a length above 258", good + std::string("\x03\x01", 2) + std::string(300, 'D')},
      {"a record cut short", good.substr(0, good.size() - 2)},
      {"a lone length byte", good + "\x05"},
  };
  for (const Case& c : cases) {
    writeProgramFile("JONES.AZ1", c.bytes);
    letters::StateReturn r;
    EXPECT_EQ(letters::readStateReturn("JONES.AZ1", az, r), StateReading::Damaged) << c.what;
    EXPECT_FALSE(r.found) << c.what;
  }
  letters::StateReturn r;
  EXPECT_EQ(letters::readStateReturn("NOFILE.AZ1", az, r), StateReading::NotFound);

  // Through the set-up: the damaged state is not found, the other one is.
  writeProgramFile("JONES.AZ1", good.substr(0, good.size() - 1));
  writeProgramFile("JONES.PA1", StateFile().copy(1).amount(61, 1234).bytes);
  std::copy_n("AZ", 2, setup.state1Name);
  std::copy_n("pa", 2, setup.state2Name);
  letters::StateResults both = letters::readStateResults(setup, "JONES   ");
  EXPECT_TRUE(both.damaged);
  EXPECT_FALSE(both.state[0].found);
  EXPECT_FALSE(both.state[1].found) << "state codes are upper case";
  std::copy_n("PA", 2, setup.state2Name);
  both = letters::readStateResults(setup, "JONES   ");
  EXPECT_TRUE(both.state[1].found);
  EXPECT_EQ(both.state[1].amounts[letters::kStateDue], 1234);
}

TEST(StateReturnPath, DirectoryNameAndExtension) {
  const int ca = letters::stateRowOf("CA");
  EXPECT_EQ(letters::stateReturnPath("C:\\STATE\\   ", "SMITH   ", ca), "C:\\STATE\\SMITH.CA1");
  EXPECT_EQ(letters::stateReturnPath("C:\\STATE", "SMITH", ca), "C:\\STATE\\SMITH.CA1");
  EXPECT_EQ(letters::stateReturnPath("B:", "SMITH", ca), "B:SMITH.CA1");
  EXPECT_EQ(letters::stateReturnPath("", "SMITH", ca), "SMITH.CA1");
  EXPECT_EQ(letters::stateRowOf("XX"), 0);
}

}  // namespace
}  // namespace letterstest
