// What a converted 1990 return holds for 1991 once the main program has
// loaded and recalculated it: the figures carried forward from the prior
// year stay where the 1991 forms use them.
#include <gtest/gtest.h>

#include <string>

#include "calc/recalculation.h"
#include "convert/conversion.h"
#include "convert/form_table.h"
#include "fields/asset.h"
#include "fields/depends.h"
#include "fields/f2106.h"
#include "fields/f6252.h"
#include "fields/schC.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "returns/return_loader.h"
#include "returns_fixture.h"
#include "support/prior_year_return.h"

namespace {

using returns_test::ReturnsTest;

using test_support::le32;
using test_support::priorCopy;
using test_support::priorField;
using test_support::u16;

constexpr int kText = 0, kMark = 1, kYesNo = 2, kCount = 3, kAmount = 5, kRate = 6;

std::string priorHeader() { return u16(41) + "HRAZ-1.0 10:15" + "SMITH RETURN" + std::string(13, ' '); }
std::string priorEnd() { return u16(3) + "S" + std::string(4586, '\x11'); }

class ConvertedCarryover : public ReturnsTest {
 protected:
  // Converts at level 2, loads the new return and recalculates it as its
  // first load does.
  void convertAndLoad(const std::string& prior, char level = '2') {
    std::vector<uint8_t> in(prior.begin(), prior.end()), out;
    convert::ConversionReport report;
    ASSERT_EQ(convert::convertRecords(in, out, level, tables, report), convert::ConversionOutcome::Converted)
        << report.problem;
    writeFile("SMITH.R91", std::string(out.begin(), out.end()));
    ASSERT_EQ(forms::resetWorkFile('2'), 1);
    returns::LoadedReturn loaded;
    ASSERT_EQ(returns::loadReturnFile(onR("SMITH.R91"), loaded), 1);
    ASSERT_TRUE(loaded.needsRecalculation);
    calc::RecalculateReturn();
  }

  const convert::ConversionTables tables;
};

// An installment sale of 1990: in 1991 the gross profit percentage of the
// year of sale applies to the 1991 payments.
TEST_F(ConvertedCarryover, AnInstallmentSaleOfAnEarlierYearKeepsItsGrossProfitPercentage) {
  std::string prior = priorHeader();
  prior += priorCopy(1, 0, 0, 0, 0) + priorField(0, kText, "JOHN" + std::string(11, ' ') + '\0');
  prior += priorField(71, kMark, "X", 1);
  prior += priorCopy(30, 1, 71, 1, 1);
  prior += priorField(3, kText, "LOT 7" + std::string(25, ' ') + '\0');
  prior += priorField(5, kText, "06-15-90" + std::string(1, '\0'));
  prior += priorField(7, kYesNo, "Y");
  prior += priorField(22, kRate, le32(4000));      // 40 % gross profit
  prior += priorField(24, kAmount, le32(1000000));  // $10,000 received in 1990
  prior += priorEnd();
  convertAndLoad(prior);

  namespace g = forms::f6252;
  ASSERT_EQ(forms::model().copies[1].form, g::kFormNumber);
  openCopy(1);
  {
    g::Values form;
    EXPECT_EQ(form.amount(g::line19), 1000000) << "payments received in prior years";
    EXPECT_EQ(form.amount(g::line15), 4000) << "gross profit percentage of the year of sale";
    form.setAmount(g::line17, 500000);  // $5,000 received in 1991
  }
  calc::RecalculateReturn();
  openCopy(1);
  const g::Values form;
  EXPECT_EQ(form.amount(g::line15), 4000);
  EXPECT_EQ(form.amount(g::line20), 200000) << "installment sale income: 40 % of $5,000";
}

// An asset of a 1990 business: in 1991 its section 179 expense and its 1990
// depreciation are behind it, and its second year's rate applies.
TEST_F(ConvertedCarryover, AnAssetMovesItsFirstYearIntoWhatWasAllowedBefore) {
  std::string prior = priorHeader();
  prior += priorCopy(1, 0, 0, 0, 0) + priorField(0, kText, "JOHN" + std::string(11, ' ') + '\0');
  prior += priorField(88, kAmount, le32(0), 1);
  prior += priorCopy(5, 1, 88, 1, 1) + priorField(3, kText, "JOHN'S SHOP" + std::string(14, ' ') + '\0');
  prior += priorCopy(24, 5, 0, 1, 2) + priorField(2, kAmount, le32(0), 3);
  prior += priorCopy(48, 24, 2, 1, 3);
  prior += priorField(0, kText, "LATHE" + std::string(15, ' ') + '\0');
  prior += priorField(1, kText, "07-01-90" + std::string(1, '\0'));
  prior += priorField(8, kCount, u16(2));         // 5-year property
  prior += priorField(9, kCount, u16(2));         // 200 % declining balance
  prior += priorField(12, kAmount, le32(1400000));  // cost $14,000
  prior += priorField(15, kAmount, le32(400000));   // section 179 expense $4,000
  prior += priorField(16, kAmount, le32(1000000));
  prior += priorField(19, kAmount, le32(200000));   // 1990 depreciation $2,000
  prior += priorEnd();
  convertAndLoad(prior);

  namespace a = forms::asset;
  const forms::Model& m = forms::model();
  ASSERT_EQ(m.lastCopyIndex, 3);
  ASSERT_EQ(m.copies[3].form, a::kFormNumber);
  openCopy(3);
  const a::Values asset;
  EXPECT_EQ(asset.text(a::placedInService), "07-01-90");
  EXPECT_EQ(asset.amount(a::basisReduction), 400000);
  EXPECT_EQ(asset.amount(a::sec179), 0) << "no section 179 expense in 1991";
  EXPECT_EQ(asset.amount(a::basis), 1000000);
  EXPECT_EQ(asset.amount(a::priorDepreciation), 200000);
  EXPECT_EQ(asset.amount(a::depreciation), 320000) << "the second year's 32 %";
}

// The inventory a 1990 business closed with is the one its 1991 Schedule C
// opens with; the 1991 closing inventory is still to be counted.
TEST_F(ConvertedCarryover, TheClosingInventoryOf1990OpensThe1991CostOfGoodsSold) {
  std::string prior = priorHeader();
  prior += priorCopy(1, 0, 0, 0, 0) + priorField(0, kText, "JOHN" + std::string(11, ' ') + '\0');
  prior += priorField(88, kAmount, le32(0), 1);
  prior += priorCopy(5, 1, 88, 1, 1) + priorField(3, kText, "JOHN'S SHOP" + std::string(14, ' ') + '\0');
  prior += priorField(69, kAmount, le32(750000));  // inventory at the end of 1990
  prior += priorEnd();
  convertAndLoad(prior);

  namespace c = forms::schC;
  ASSERT_EQ(forms::model().copies[1].form, c::kFormNumber);
  openCopy(1);
  const c::Values schedule;
  EXPECT_EQ(schedule.amount(c::line33), 750000) << "inventory at the beginning of 1991";
  EXPECT_EQ(schedule.amount(c::line39), 0) << "inventory at the end of 1991";
}

// A 1990 Form 2106 brings its vehicles, not their 1990 miles and expenses.
TEST_F(ConvertedCarryover, AVehicleOf1990StartsThe1991YearWithoutMilesOrExpenses) {
  std::string prior = priorHeader();
  prior += priorCopy(1, 0, 0, 0, 0) + priorField(0, kText, "JOHN" + std::string(11, ' ') + '\0');
  prior += priorField(67, kAmount, le32(0), 1);
  prior += priorCopy(15, 1, 67, 1, 1) + priorField(1, kText, "SALESMAN" + std::string(4, ' ') + '\0');
  prior += priorField(21, kMark, "2");                        // vehicle 1: actual expenses
  prior += priorField(60, kText, "03-01-89" + std::string(1, '\0'));
  namespace e = forms::f2106;
  const int figures[] = {24, 31, 32, 33, 34, 37, 38, 39, 40};  // miles and expenses of 1990
  for (int k : figures) prior += priorField(k, k < 35 ? 4 : kAmount, le32(123400 + k));
  prior += priorEnd();
  convertAndLoad(prior);

  ASSERT_EQ(forms::model().copies[1].form, e::kFormNumber);
  openCopy(1);
  const e::Values form;
  EXPECT_EQ(form.text(e::occupation), "SALESMAN    ");
  EXPECT_EQ(form.mark(e::method1), '2');
  EXPECT_EQ(form.text(e::placed1), "03-01-89");
  for (const auto line : {e::line13v2, e::line17v1, e::line17v2, e::line18v1, e::line18v2})
    EXPECT_EQ(form.amount(line), 0) << "field " << line.index;
  for (const auto line : {e::line23v1, e::line23v2, e::line24av1, e::line24av2})
    EXPECT_EQ(form.amount(line), 0) << "field " << line.index;
}

// The dependents beyond the sixth come along with the personal data, a
// year older: who was under age 1 in 1990 is not in 1991.
TEST_F(ConvertedCarryover, TheDependentsStatementComesWithThePersonalDataAYearOlder) {
  std::string prior = priorHeader();
  prior += priorCopy(1, 0, 0, 0, 0) + priorField(0, kText, "JOHN" + std::string(16, ' ') + '\0');
  prior += priorField(61, kMark, " ", 1);
  prior += priorCopy(42, 1, 61, 1, 1);
  prior += priorField(0, kMark, "1");
  prior += priorField(1, kText, "BABY SMITH" + std::string(10, ' ') + '\0');
  prior += priorField(2, kMark, "X");
  prior += priorField(3, kText, "987-65-4321" + std::string(1, '\0'));
  prior += priorField(4, kText, "DAUGHTER" + std::string(3, ' ') + '\0');
  prior += priorEnd();
  convertAndLoad(prior, '1');

  namespace d = forms::depends;
  ASSERT_EQ(forms::model().lastCopyIndex, 1);
  ASSERT_EQ(forms::model().copies[1].form, d::kFormNumber);
  openCopy(1);
  const d::Values statement;
  EXPECT_EQ(statement.mark(d::code(0)), '1');
  EXPECT_EQ(statement.text(d::name(0)), "BABY SMITH" + std::string(10, ' '));
  EXPECT_EQ(statement.text(d::ssn(0)), "987-65-4321");
  EXPECT_EQ(statement.text(d::relationship(0)), "DAUGHTER   ");
  EXPECT_EQ(statement.mark(d::under1(0)), ' ');
}

}  // namespace
