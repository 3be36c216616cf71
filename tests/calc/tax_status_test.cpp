#include <string>
#include <vector>

#include "calc/recalculation.h"
#include "calc/tax_function.h"
#include "calc/tax_status.h"
#include "calc_fixture.h"

namespace calctest {
namespace {

class TaxStatus : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    // The bracket value outlives a single computation; zero makes the bracket show as four blanks,
    // which several expected texts rely on.
    calc::bracketValue() = 0.0f;
  }

  // Amounts are in cents. The local values object can go out of scope because TaxStatusText, which
  // takes no argument, still finds what was stored through it.
  static void lines(int32_t tax, int32_t overpaid, int32_t owed) {
    forms::f1040::Values main;
    main.setAmount(forms::f1040::line53, tax);
    main.setAmount(forms::f1040::line61, overpaid);
    main.setAmount(forms::f1040::line64, owed);
  }
};

TEST_F(TaxStatus, OverpaymentShowsOverpaidAndNeverOwe) {
  lines(123456, 10000, 0);
  calc::bracketValue() = 280.0f;
  EXPECT_EQ(calc::TaxStatusText(), "TAX =    1234.56 OVERPD=     100.00 BRACKET = 28.0%");
}

TEST_F(TaxStatus, OverpaidWinsEvenWhenAnAmountOwedIsStored) {
  lines(5000, 100, 999999);
  EXPECT_EQ(calc::TaxStatusText(), "TAX =      50.00 OVERPD=       1.00 BRACKET =     %");
}

TEST_F(TaxStatus, AmountOwed) {
  lines(1116600, 0, 50000);
  calc::bracketValue() = 310.0f;
  // " OWE = " is two characters shorter than " OVERPD= ".
  EXPECT_EQ(calc::TaxStatusText(), "TAX =   11166.00 OWE =     500.00 BRACKET = 31.0%");
}

TEST_F(TaxStatus, ZeroAmountsShowAsBlanks) {
  lines(0, 0, 0);
  EXPECT_EQ(calc::TaxStatusText(), "TAX =            OWE =            BRACKET =     %");
  // A negative line 61 is no overpayment.
  lines(-5, -100, 0);
  EXPECT_EQ(calc::TaxStatusText(), "TAX =       -.05 OWE =            BRACKET =     %");
}

TEST_F(TaxStatus, ShowsTheBracketOfTheLastTaxComputation) {
  // No overpayment selects the OWE form, whose bracket part starts at offset 33: 6 + 10 for the
  // tax, 7 + 10 for the amount owed.
  lines(100, 0, 0);
  const struct {
    calc::Amount income;
    const char* bracket;
  } cases[] = {{100000, "15.0"}, {3000000, "28.0"}, {6000000, "31.0"}};
  for (const auto& c : cases) {
    calc::TaxOnIncome(c.income, calc::kTableMethod, '1');
    EXPECT_EQ(calc::TaxStatusText().substr(33), " BRACKET = " + std::string(c.bracket) + "%") << c.income;
  }
}

TEST_F(TaxStatus, Form1040ALinesAreTheSamePlaces) {
  forms::f1040A::Values form;
  form.setAmount(forms::f1040A::line26, 20000);
  form.setAmount(forms::f1040A::line28, 0);
  form.setAmount(forms::f1040A::line31, 3000);
  EXPECT_EQ(calc::TaxStatusText().substr(0, 33), "TAX =     200.00 OWE =      30.00");
}

TEST_F(TaxStatus, ShowingHandsTheTextToTheInstalledDisplayOnly) {
  class Recorded : public calc::Display {
   public:
    void recalculating() override {}
    void recalculated() override {}
    void taxStatus(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
  } recorded;
  lines(100, 0, 0);
  calc::ShowTaxStatus();  // nothing installed: silent
  calc::installDisplay(&recorded);
  calc::ShowTaxStatus();
  // The recorder is a local object, so it is uninstalled before it is destroyed.
  calc::installDisplay(nullptr);
  calc::ShowTaxStatus();
  EXPECT_EQ(recorded.shown, std::vector<std::string>{calc::TaxStatusText()});
}

}  // namespace
}  // namespace calctest
