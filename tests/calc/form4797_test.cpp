#include <gtest/gtest.h>

#include "calc/form_routines.h"
#include "calc/property_sheet_columns.h"
#include "entered_forms_fixture.h"

namespace calctest {
namespace {

namespace p = forms::f4797;
namespace d = forms::schD;
namespace f = forms::f1040;
namespace s = summary;
using calc::Amount;

class Form4797Test : public EnteredFormsTest {
 protected:
  int form4797 = 0, schedule = 0;
  static p::Values form() { return {}; }

  void start() {
    type(f::filingStatus, '1');
    schedule = supportOf(0, f::line13.index);
    leave(schedule);
    form4797 = anotherCopy(p::kFormNumber, 0, f::supp4797.index);
  }
  // Installment sales of business property, each on its own Form 6252.
  void installments(std::initializer_list<std::pair<Amount, char>> sales) {
    for (auto [gain, holding] : sales) enterInstallmentSale(gain, 'Y', holding);
    edit(form4797);
  }
  void recalculate() {
    edit(form4797);
    recalculateShown();
  }
};

TEST_F(Form4797Test, Section1231GainToScheduleDOrdinaryGainToLine15) {
  start();
  // Part I: an $8,000 gain and a $2,000 loss, $1,000 of earlier years'
  // losses to recapture. Part II: a $500 gain typed on its first row.
  type(p::gainI(0), 800000);
  type(p::lossI(1), 200000);
  type(p::line8, 100000);
  type(p::descII(0), "Truck");
  type(p::gainII(0), 50000);
  // Installment sales: $300 long-term into Part I, $700 short-term onto the
  // first free Part II row.
  installments({{30000, 'L'}, {70000, 'S'}});
  recalculate();
  recalculate();  // a second run places the short-term gain once only

  // Part I: $8,000 + $300 - $2,000 = $6,300; $5,300 after the recapture.
  EXPECT_EQ(form().amount(p::line3), 30000);
  EXPECT_EQ(form().amount(p::line7), 630000);
  EXPECT_EQ(form().amount(p::line9), 530000);
  EXPECT_EQ(form().text(p::descII(1)), "From Form 6252");
  EXPECT_EQ(form().amount(p::gainII(1)), 70000);
  EXPECT_NE(form().text(p::descII(2)), "From Form 6252");
  EXPECT_EQ(form().amount(p::gainII(2)), 0);
  // Part II: $500 + $700 + the $1,000 recaptured = $2,200.
  EXPECT_EQ(form().amount(p::line12), 100000);
  EXPECT_EQ(form().amount(p::line18), 220000);
  EXPECT_EQ(form1040().amount(f::line15), 220000);
  edit(schedule);
  EXPECT_EQ(d::Values().amount(d::line14), 530000);
  EXPECT_EQ(form1040().amount(f::line13), 530000);
}

TEST_F(Form4797Test, Section1231LossIsOrdinary) {
  start();
  type(p::lossI(0), 400000);
  recalculate();
  EXPECT_EQ(form().amount(p::line7), -400000);
  EXPECT_EQ(form().amount(p::line9), 0);
  EXPECT_EQ(form().amount(p::line11), 400000);
  EXPECT_EQ(form1040().amount(f::line15), -400000);
}

TEST_F(Form4797Test, AnOverriddenOrdinaryTotalIsKept) {
  start();
  type(p::gainII(0), 50000);
  overrideProtectedLine(p::line18, 90000);
  recalculate();
  EXPECT_EQ(form().amount(p::line17h), 50000);
  EXPECT_EQ(form().amount(p::line18), 90000);
  EXPECT_EQ(form1040().amount(f::line15), 90000);
}

}  // namespace
}  // namespace calctest

namespace calctest {
namespace {

namespace q = forms::f4797Prop;

class Form4797PropertySheetTest : public Form4797Test {
 protected:
  int sheet = 0;
  static q::Values props() { return {}; }
  void addSheet() {
    sheet = anotherCopy(q::kFormNumber, form4797, p::sheets.index);
  }
  struct Sale {
    const char *acquired, *sold;
    char kind;
    Amount price, cost, depreciation;
  };
  static void sale(int column, const Sale& s) {
    const calc::property_sheet::Column& c = calc::property_sheet::kColumns[column];
    type(c.description, "Property");
    type(c.acquired, s.acquired);
    type(c.sold, s.sold);
    type(c.section, s.kind);
    type(c.line20, s.price);
    type(c.line21, s.cost);
    type(c.line22, s.depreciation);
  }
};

TEST_F(Form4797PropertySheetTest, RecaptureIsOrdinaryTheRestSection1231) {
  start();
  addSheet();
  // A: a machine (section 1245) sold for $10,000, cost $12,000, $6,000
  // depreciation: gain $4,000, all of it recaptured.
  sale(0, {"01-15-88", "06-01-91", '5', 1000000, 1200000, 600000});
  // B: a building (section 1250) sold for $100,000, cost $80,000, $30,000
  // depreciation: gain $50,000; $10,000 additional depreciation at 100 %.
  sale(1, {"03-01-80", "06-01-91", '0', 10000000, 8000000, 3000000});
  type(q::line26aB, 1000000);
  type(q::pct26bB, 100);
  edit(sheet);
  recalculateShown();

  EXPECT_EQ(props().mark(q::letterA), 'A');
  EXPECT_EQ(props().mark(q::letterB), 'B');
  EXPECT_EQ(props().mark(q::longTermA), 'Y');
  EXPECT_EQ(props().amount(q::line23A), 600000);
  EXPECT_EQ(props().amount(q::line24A), 400000);
  EXPECT_EQ(props().amount(q::line25bA), 400000);
  EXPECT_EQ(props().amount(q::gain1231A), 0);
  EXPECT_EQ(props().amount(q::line24B), 5000000);
  EXPECT_EQ(props().amount(q::line26bB), 1000000);
  EXPECT_EQ(props().amount(q::line26cB), 4000000);
  EXPECT_EQ(props().amount(q::line26gB), 1000000);
  EXPECT_EQ(props().amount(q::line25bB), 0);
  EXPECT_EQ(props().amount(q::line30), 5400000);
  EXPECT_EQ(props().amount(q::line31), 1400000);
  EXPECT_EQ(props().amount(q::line32), 4000000);
  // The sheet's heading: A's description, the earliest and latest dates.
  const char* area = reinterpret_cast<const char*>(forms::model().summaryArea);
  EXPECT_EQ(std::string_view(area + s::f4797PDescription, 8), "Property");
  EXPECT_EQ(std::string_view(area + s::f4797PAcquired, 8), "03-01-80");
  EXPECT_EQ(std::string_view(area + s::f4797PSold, 8), "06-01-91");

  // Form 4797: the $40,000 section 1231 gain to Schedule D, the $14,000
  // recapture to line 15.
  edit(form4797);
  EXPECT_EQ(form().amount(p::line5), 4000000);
  EXPECT_EQ(form().amount(p::line13), 1400000);
  EXPECT_EQ(form().amount(p::line9), 4000000);
  EXPECT_EQ(form1040().amount(f::line15), 1400000);
  EXPECT_EQ(form1040().amount(f::line13), 4000000);
}

TEST_F(Form4797PropertySheetTest, LettersContinueAcrossSheets) {
  start();
  addSheet();
  addSheet();
  edit(sheet);
  recalculateShown();
  EXPECT_EQ(props().mark(q::letterA), 'E');
  EXPECT_EQ(props().mark(q::letterD), 'H');
}

}  // namespace
}  // namespace calctest
