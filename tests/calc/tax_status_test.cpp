#include <memory>
#include <string>

#include "calc/tax_function.h"
#include "calc/tax_status.h"
#include "calc_fixture.h"
#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/messages.h"
#include "ui/screen.h"

namespace calctest {
namespace {

class QuietVideo : public platform::VideoBackend {
 public:
  void present(const platform::Cell*, int, int, bool) override {}
  void beep() override {}
  bool monochrome() const override { return false; }
};

class TaxStatus : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    platform::setVideoBackend(std::make_unique<QuietVideo>());
    ui::setDisplayKind('C');
    ui::setAttributesFromColours(ui::defaultColours('C'));
    ui::setCurrentAttribute(0x07);
    ui::clearArea(1, 1, 25, 80);
    calc::bracketValue() = 0.0f;
  }

  static std::string row24(int column, int length) {
    std::string s;
    for (int c = column; c < column + length; ++c) s += char(platform::screenMemory()[23 * 80 + c - 1].character);
    return s;
  }
  static uint8_t attributeAt(int column) { return platform::screenMemory()[23 * 80 + column - 1].attribute; }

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
  calc::ShowTaxStatus();
  EXPECT_EQ(row24(1, 53), "TAX =    1234.56 OVERPD=     100.00 BRACKET = 28.0%  ");
  EXPECT_EQ(attributeAt(1), ui::attributes().attrMessage);
  EXPECT_EQ(attributeAt(51), ui::attributes().attrMessage);
  EXPECT_EQ(attributeAt(52), ui::attributes().attrClear);
}

TEST_F(TaxStatus, OverpaidWinsEvenWhenAnAmountOwedIsStored) {
  lines(5000, 100, 999999);
  calc::ShowTaxStatus();
  EXPECT_EQ(row24(1, 51), "TAX =      50.00 OVERPD=       1.00 BRACKET =     %");
}

TEST_F(TaxStatus, AmountOwed) {
  lines(1116600, 0, 50000);
  calc::bracketValue() = 310.0f;
  calc::ShowTaxStatus();
  // " OWE = " is two characters shorter than " OVERPD= ".
  EXPECT_EQ(row24(1, 53), "TAX =   11166.00 OWE =     500.00 BRACKET = 31.0%    ");
}

TEST_F(TaxStatus, ZeroAmountsShowAsBlanks) {
  lines(0, 0, 0);
  calc::ShowTaxStatus();
  EXPECT_EQ(row24(1, 53), "TAX =            OWE =            BRACKET =     %    ");
  // A negative line 61 is no overpayment.
  lines(-5, -100, 0);
  calc::ShowTaxStatus();
  EXPECT_EQ(row24(1, 49), "TAX =       -.05 OWE =            BRACKET =     %");
}

TEST_F(TaxStatus, ShowsTheBracketOfTheLastTaxComputation) {
  lines(100, 0, 0);
  const struct {
    calc::Amount income;
    const char* bracket;
  } cases[] = {{100000, "15.0"}, {3000000, "28.0"}, {6000000, "31.0"}};
  for (const auto& c : cases) {
    calc::TaxOnIncome(c.income, calc::kTableMethod, '1');
    calc::ShowTaxStatus();
    EXPECT_EQ(row24(34, 16), " BRACKET = " + std::string(c.bracket) + "%") << c.income;
  }
}

TEST_F(TaxStatus, ClearsTheMessageAreaOnly) {
  ui::setCurrentAttribute(0x4F);
  ui::putText(24, 1, std::string(80, '#').c_str());
  ui::messageShown() = true;
  lines(100, 0, 0);
  calc::ShowTaxStatus();
  EXPECT_EQ(row24(52, 2), "  ");            // the rest of the message area is cleared
  EXPECT_EQ(attributeAt(53), ui::attributes().attrClear);
  EXPECT_EQ(row24(54, 27), std::string(27, '#'));  // indicators and page counter stay
  EXPECT_FALSE(ui::messageShown());
}

TEST_F(TaxStatus, KeepsTheCursorAndTheAttribute) {
  ui::moveCursor(7, 12);
  ui::setCurrentAttribute(0x1E);
  lines(100, 0, 0);
  calc::ShowTaxStatus();
  EXPECT_EQ(ui::readCursor().row, 7);
  EXPECT_EQ(ui::readCursor().column, 12);
  EXPECT_EQ(ui::currentAttribute(), 0x1E);
}

TEST_F(TaxStatus, Form1040ALinesAreTheSamePlaces) {
  forms::f1040A::Values form;
  form.setAmount(forms::f1040A::line26, 20000);
  form.setAmount(forms::f1040A::line28, 0);
  form.setAmount(forms::f1040A::line31, 3000);
  calc::ShowTaxStatus();
  EXPECT_EQ(row24(1, 33), "TAX =     200.00 OWE =      30.00");
}

}  // namespace
}  // namespace calctest
