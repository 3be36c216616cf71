// The items C3 and F1 print the result a farm form carries to its parent:
// Form 4835's line 34 when not zero, otherwise line 33 (C3), and Schedule
// F's deductible loss, else line 37 (F1). Printed through a run over an
// entered return, with print files of the two forms made here that place
// both items, in data-only style.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fields/f4835.h"
#include "fields/schE.h"
#include "fields/schF.h"

#include "return_print_fixture.h"

namespace print_test {
namespace {

namespace fs = std::filesystem;
namespace m = forms::f1040;
namespace sf = forms::schF;
namespace r = forms::f4835;

constexpr uint8_t kMove = 223, kItem = 227, kPageStart = 228, kEndOfPage = 240;

std::vector<int>& copiesToPrint() {
  static std::vector<int> copies;
  return copies;
}
bool markChosenCopies(std::vector<char>& marks) {
  for (int c : copiesToPrint()) marks[size_t(c)] = '+';
  return true;
}

class FarmResultItemsTest : public ReturnPrintTest {
 protected:
  void SetUp() override {
    ReturnPrintTest::SetUp();
    // The program directory as built, but with the two print files made
    // here in place of the shipped ones.
    char pattern[] = "/tmp/kev91farmXXXXXX";
    drive_ = ::mkdtemp(pattern);
    for (const auto& entry : fs::directory_iterator(KEV91_DIST_DIR))
      fs::create_symlink(entry.path(), drive_ / entry.path().filename());
    for (const char* name : {"SCHF.P91", "4835.P91"}) {
      fs::remove(drive_ / name);
      const std::string file = std::string("//2") + char(kPageStart) + char(1) + char(kMove) + char(10) +
                               char(kItem) + "C3*" + char(kMove) + char(30) + char(kItem) + "F1*" + char(kEndOfPage);
      std::ofstream(drive_ / name, std::ios::binary) << file;
    }
    ::setenv("KEV91_DRIVE_P", drive_.c_str(), 1);
    settings_.formsMode = print::kDataOnly;
    settings_.formSelection = '2';
    std::memset(settings_.setupText, ' ', sizeof settings_.setupText - 1);
    print::printEnvironment().markCopiesToPrint = markChosenCopies;
  }
  void TearDown() override {
    copiesToPrint().clear();
    ::setenv("KEV91_DRIVE_P", KEV91_DIST_DIR, 1);
    std::error_code ignored;
    fs::remove_all(drive_, ignored);
    ReturnPrintTest::TearDown();
  }

  // Schedule F on line 19 and Form 4835 on Schedule E's line 39, each with
  // its income and one expense; only these two copies are chosen to print.
  void enterFarms(calc::Amount farmIncome, calc::Amount farmExpense, calc::Amount rentalIncome,
                  calc::Amount rentalExpense) {
    const int farm = supportOf(0, m::line19.index);
    type(sf::owner, '1');
    type(sf::lineC, '1');
    type(sf::line4, farmIncome);
    type(sf::line12, farmExpense);
    leave(farm);
    const int schE = supportOf(0, m::line18SchE.index);
    const int rental = supportOf(schE, forms::schE::line39.index);
    type(r::line1, rentalIncome);
    type(r::line8, rentalExpense);
    leave(rental);
    leave(schE);
    showMain();
    copiesToPrint() = {farm, rental};
  }

  static std::string page(const std::string& at9, const std::string& at29) {
    std::string line(80, ' ');
    line.replace(9, at9.size(), at9);
    line.replace(29, at29.size(), at29);
    return line + "\r\n\f";
  }

  fs::path drive_;
};

TEST_F(FarmResultItemsTest, EachFormPrintsTheAmountItCarriesToItsParent) {
  struct Case {
    const char* what;
    calc::Amount farmIncome, farmExpense, rentalIncome, rentalExpense;
    std::string farmF1, rentalC3;
  };
  const std::vector<Case> cases = {
      {"losses print as the deductible loss", 500000, 800000, 200000, 450000, "  -3,000.00", "  -2,500.00"},
      {"profits print as the net profit", 1234567, 234567, 900000, 100000, "  10,000.00", "   8,000.00"},
  };
  for (const Case& c : cases) {
    enterFarms(c.farmIncome, c.farmExpense, c.rentalIncome, c.rentalExpense);
    // Schedule F prints before Form 4835; each form answers only its own
    // item and leaves the other blank.
    EXPECT_EQ(printed(), page("", c.farmF1) + page(c.rentalC3, "")) << c.what;
    fresh();
  }
}

}  // namespace
}  // namespace print_test
