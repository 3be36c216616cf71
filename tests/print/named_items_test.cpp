// Named print items of returns built as the editor builds them.
#include <string>

#include "fields/f8582.h"
#include "fields/f8814.h"
#include "fields/lineWs.h"
#include "fields/schA.h"
#include "fields/schE.h"
#include "fields/schEPart.h"
#include "fields/w2g.h"
#include "print/heading_names.h"
#include "print/named_items.h"
#include "print/print_output.h"
#include "print/statements.h"

#include "return_print_fixture.h"

namespace print_test {
namespace {

namespace m = forms::f1040;

// Fixture for asking single print items by name on a return typed through the editor. The
// settings, tab stops, worksheet overflow flags and copy marks that items read or set live outside
// the class, so each test arranges them before it asks.
class NamedItemsTest : public ReturnPrintTest {
 protected:
  // The item as a print file asks for it while `copy` prints; `operands`
  // are the bytes that follow the name.
  std::string item(const std::string& name, int copy = 0, std::string operands = {}, bool dataOnly = false) {
    // The reader passed below hands out one operand byte per call and then 0 for good, so an item
    // that reads past its operands gets zeros.
    size_t at = 0;
    return print::NamedPrintItem(name, copy, [&] { return at < operands.size() ? int(operands[at++]) : 0; }, dataOnly);
  }

  // Rental partnerships with active participation and a passive loss, four
  // to an entry sheet on Schedule E page 2.
  void enterRentalPartnerships(int count) {
    namespace e = forms::schE;
    namespace p = forms::schEPart;
    const int schE = supportOf(0, m::line18SchE.index);
    leave(schE);
    int sheet = -1;
    for (int n = 0; n < count; ++n) {
      // With four rows to a sheet, the fifth partnership (n = 4) gets row 0 again, which closes
      // the full sheet and opens the next copy.
      const int j = n % p::nameRows;
      if (j == 0) {
        if (sheet > 0) leave(sheet);
        sheet = n == 0 ? supportOf(schE, e::line31.index) : anotherCopy(p::kFormNumber, schE, e::line31.index);
      }
      type(p::passive(j), 'Y');
      type(p::name(j), "RENTALS " + std::to_string(n + 1));
      type(p::rental(j), 'Y');
      type(p::active(j), 'Y');
      type(p::type(j), 'P');
      // Amounts are in cents, so the losses run -1,000.00, -2,000.00 and so on, different for each
      // partnership.
      type(p::passiveLoss(j), -100000 * (n + 1));
    }
    leave(sheet);
    leave(schE);
    showMain();
  }
};

// The last letter of the name picks the stop (B is 1, G is 6) and the two digits give a column
// counted from 1, stored from 0: "46" becomes 45. In data-only style the horizontal offset is
// added, so "10" with offset 3 becomes 10 - 1 + 3 = 12.
TEST_F(NamedItemsTest, TabStopsTakeTwoDigitsAndTheOffsetInDataOnly) {
  EXPECT_EQ(item("TABB", 0, "46"), "");
  EXPECT_EQ(print::tabStops().column[1], 45);
  settings_.horizontalOffset = 3;
  item("TABG", 0, "10", true);
  EXPECT_EQ(print::tabStops().column[6], 12);
  EXPECT_EQ(item("NOSUCH"), "        ");
}

TEST_F(NamedItemsTest, OtherIncomeDescriptionNamesWhereTheAmountComesFrom) {
  struct Case {
    calc::Amount entered, w2g, f8814;
    const char* shown;
  } cases[] = {
      {0, 50000, 0, "See W-2G"},
      {0, 0, 20000, "See Form 8814"},
      {10000, 50000, 0, "See Statement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Each case needs an empty return, so the fixture is taken down and set up again by hand; the
    // pair stays balanced with the calls the test framework makes around the whole test.
    TearDown();
    SetUp();
    // The description is typed in every case, yet the first two expect the source form's name:
    // with nothing entered beside it, HOBBY is not shown.
    type(m::line22Desc, "HOBBY");
    type(m::line22Entered, c.entered);
    if (c.w2g) {
      // Gambling winnings on their W-2G.
      const int w2g = supportOf(0, m::line22W2g.index);
      type(forms::w2g::box1Gross, c.w2g);
      leave(w2g);
    }
    if (c.f8814) {
      // A child's $1,200 of interest: $200 of it on line 22.
      const int child = supportOf(0, m::line22F8814.index);
      type(forms::f8814::line1a, 120000);
      leave(child);
    }
    showMain();
    ASSERT_EQ(form1040().amount(m::line22W2g), c.w2g);
    ASSERT_EQ(form1040().amount(m::line22F8814), c.f8814);
    EXPECT_EQ(item("Z1"), c.shown);
  }
}

TEST_F(NamedItemsTest, ScheduleAOtherExpensesGoToAStatementWhenAllThreeAreFilled) {
  namespace a = forms::schA;
  const int schA = supportOf(0, m::itemized.index);
  type(a::line20Desc1, "SAFE DEPOSIT BOX");
  type(a::line20a, 4500);
  type(a::line20Desc2, "TAX PREPARATION");
  type(a::line20b, 0);
  EXPECT_EQ(item("A1", schA).substr(0, 16), "SAFE DEPOSIT BOX");
  EXPECT_EQ(item("A2", schA), "      45.00");
  EXPECT_EQ(item("A3", schA), "") << "its amount is not positive";
  type(a::line20b, 12500);
  type(a::line20c, 30000);
  EXPECT_EQ(item("A1", schA), "See Statement");
  for (const char* name : {"A2", "A3", "A4"}) EXPECT_EQ(item(name, schA), "") << name;
}

TEST_F(NamedItemsTest, ListsNameTheirParentLine) {
  namespace a = forms::schA;
  const int schA = supportOf(0, m::itemized.index);
  leave(schA);
  const int list = supportOf(schA, a::line20a.index);
  leave(list);
  EXPECT_EQ(item("SUPP", list), "Schedule A, LINE 20");
}

TEST_F(NamedItemsTest, SixRentalActivitiesOverflowWorksheet1IntoItsStatement) {
  enterRentalPartnerships(5);
  // The losses must have brought Form 8582 into use, since the worksheet items belong to it and
  // its first copy is marked as printed below.
  ASSERT_GT(forms::catalogEntry(forms::f8582::kFormNumber).copiesInUse, 0);
  print::clearWorksheetOverflow();
  EXPECT_EQ(item("WS1A").substr(0, 9), "RENTALS 1");
  EXPECT_EQ(item("WS1E").substr(0, 9), "RENTALS 5");
  EXPECT_FALSE(print::worksheetOverflow(1));

  fresh();
  enterRentalPartnerships(6);
  // The overflow flag outlasts the item calls, so it is cleared before the items are asked again
  // for the new return.
  print::clearWorksheetOverflow();
  EXPECT_EQ(item("WS1A"), "       See Statement");
  for (const char* name : {"WS1B", "WS1C", "WS1D", "WS1E"}) EXPECT_EQ(item(name), "") << name;
  ASSERT_TRUE(print::worksheetOverflow(1));

  // The statements of a run in which Form 8582 printed list all six.
  print::printRun() = {};
  // The marks are indexed by copy number up to and including the last one, hence the size of last
  // index plus one.
  print::copyMarks().selected.assign(size_t(forms::model().lastCopyIndex) + 1, '+');
  print::copyMarks().printed.assign(size_t(forms::model().lastCopyIndex) + 1, ' ');
  print::copyMarks().printed[size_t(forms::nthCopy(forms::f8582::kFormNumber, 1))] = 'Y';
  print::buildReturnHeadingNames();
  ASSERT_TRUE(print::openOutputFile("W:\\GOLDEN.LDT"));
  print::PrintStatements();
  print::closeOutputFile();
  const std::string out = output();
  const size_t heading = out.find("     Form 8582 (Worksheet 1)");
  ASSERT_NE(heading, std::string::npos);
  // The search starts at the heading, so a partnership name printed earlier in the file cannot
  // satisfy the check.
  for (int n = 1; n <= 6; ++n)
    EXPECT_NE(out.find("     RENTALS " + std::to_string(n), heading), std::string::npos) << n;
  EXPECT_EQ(out.find("     Form 8582 (Worksheet 2)"), std::string::npos);
}

}  // namespace
}  // namespace print_test
