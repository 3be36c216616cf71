#include "calc/tax_function.h"
#include "calc/tax_worksheets.h"
#include "calc_fixture.h"

namespace calctest {
namespace {

using calc::Amount;

class MaximumRate : public CalcTest {};

struct MaximumRateCase {
  const char* name;
  calc::MaximumRateInput in;
  char rounding;
  Amount line20, line21, line22, line23, line24, line25, line26, line27;
};

TEST_F(MaximumRate, TaxesTheNetCapitalGainAt28Percent) {
  const MaximumRateCase cases[] = {
      // Single, taxable income $100,000, line 17 $30,000, line 18 $20,000:
      // 20 = $20,000; 21 = $80,000; 22 = $20,350; 23 = $80,000; 24 = $20,000;
      // 25 = tax on $80,000 (schedule) = $11,158.50 + $30,700 x 31 % = $20,675.50;
      // 26 = $20,000 x 28 % = $5,600; 27 = $26,275.50.
      {"single", {10000000, 3000000, 2000000, '1'}, 'N',
       2000000, 8000000, 2035000, 8000000, 2000000, 2067550, 560000, 2627550},
      // The same with whole-dollar rounding: 25 = $20,676; 27 = $26,276.
      {"single, rounded", {10000000, 3000000, 2000000, '1'}, 'Y',
       2000000, 8000000, 2035000, 8000000, 2000000, 2067600, 560000, 2627600},
      // Single, $50,000 with $40,000 of gain: 21 = $10,000 is below the 28 %
      // start, so 23 = $20,350 and 24 = $29,650; 25 = table on $20,350
      // (midpoint $20,375: $3,059.50) = $3,060; 26 = $8,302; 27 = $11,362.
      {"single, small ordinary income", {5000000, 4000000, 4000000, '1'}, 'N',
       4000000, 1000000, 2035000, 2035000, 2965000, 306000, 830200, 1136200},
      // Joint, $90,000, 17 = $10,000, 18 = $15,000: 20 = $10,000; 21 =
      // $80,000; 25 = $5,100 + $46,000 x 28 % = $17,980; 26 = $2,800; 27 = $20,780.
      {"joint", {9000000, 1000000, 1500000, '2'}, 'N',
       1000000, 8000000, 3400000, 8000000, 1000000, 1798000, 280000, 2078000},
      // Qualifying widow(er): as joint.
      {"widow", {9000000, 1000000, 1500000, '5'}, 'N',
       1000000, 8000000, 3400000, 8000000, 1000000, 1798000, 280000, 2078000},
      // Separate, $45,000 (31 % from $41,075), gains $30,000: 21 = $15,000;
      // 23 = $17,000; 24 = $28,000; 25 = table on $17,000 (midpoint $17,025:
      // $2,550 + $7) = $2,557; 26 = $7,840; 27 = $10,397.
      {"separate", {4500000, 3000000, 3000000, '3'}, 'N',
       3000000, 1500000, 1700000, 1700000, 2800000, 255700, 784000, 1039700},
      // Head of household, $80,000, 17 = $20,000, 18 = $25,000: 21 = $60,000;
      // 25 = $4,095 + $32,700 x 28 % = $13,251; 26 = $5,600; 27 = $18,851.
      {"head of household", {8000000, 2000000, 2500000, '4'}, 'N',
       2000000, 6000000, 2730000, 6000000, 2000000, 1325100, 560000, 1885100},
      // One cent above the single 31 % start: applies; 20 = 1 cent; 21 =
      // $49,300.01 - $0.01 = $49,300; 23 = $49,300; 24 = 1 cent; 25 = table on
      // $49,300 (midpoint $49,325: $11,166.25) = $11,166; 26 = 28 % of 1 cent
      // = 0.28 cent -> 0; 27 = $11,166.
      {"just above the 31 % start", {4930001, 1, 5000, '1'}, 'N',
       1, 4930000, 2035000, 4930000, 1, 1116600, 0, 1116600},
  };
  for (const MaximumRateCase& c : cases) {
    rounding(c.rounding);
    const calc::MaximumRateResult r = calc::MaximumRateTax(c.in);
    EXPECT_TRUE(r.applies) << c.name;
    EXPECT_EQ(r.line19, c.in.taxableIncome) << c.name;
    EXPECT_EQ(r.line20, c.line20) << c.name;
    EXPECT_EQ(r.line21, c.line21) << c.name;
    EXPECT_EQ(r.line22, c.line22) << c.name;
    EXPECT_EQ(r.line23, c.line23) << c.name;
    EXPECT_EQ(r.line24, c.line24) << c.name;
    EXPECT_EQ(r.line25, c.line25) << c.name;
    EXPECT_EQ(r.line26, c.line26) << c.name;
    EXPECT_EQ(r.line27, c.line27) << c.name;
  }
}

TEST_F(MaximumRate, AppliesOnlyToGainsAboveTheStartOfThe31PercentBracket) {
  const calc::MaximumRateInput cases[] = {
      {4930000, 3000000, 2000000, '1'},    // single at $49,300 exactly: not above
      {8215000, 3000000, 2000000, '2'},    // joint at $82,150
      {4107500, 3000000, 2000000, '3'},    // separate at $41,075
      {7045000, 3000000, 2000000, '4'},    // head of household at $70,450
      {8000000, 3000000, 2000000, ' '},    // any other status: $82,150 as joint
      {10000000, 0, 2000000, '1'},         // line 17 no gain
      {10000000, 3000000, 0, '1'},         // line 18 no gain
      {10000000, -500000, 2000000, '1'},   // a long-term loss
      {10000000, 3000000, -100, '1'},
  };
  for (const calc::MaximumRateInput& in : cases) {
    const calc::MaximumRateResult r = calc::MaximumRateTax(in);
    EXPECT_FALSE(r.applies) << in.taxableIncome << " " << in.filingStatus;
    for (Amount line : {r.line19, r.line20, r.line21, r.line22, r.line23, r.line24, r.line25, r.line26, r.line27})
      EXPECT_EQ(line, 0) << in.taxableIncome << " " << in.filingStatus;
  }
}

TEST_F(MaximumRate, BracketStartsByStatus) {
  EXPECT_EQ(calc::Bracket28Start('1'), 2035000);
  EXPECT_EQ(calc::Bracket28Start('2'), 3400000);
  EXPECT_EQ(calc::Bracket28Start('5'), 3400000);
  EXPECT_EQ(calc::Bracket28Start('3'), 1700000);
  EXPECT_EQ(calc::Bracket28Start('4'), 2730000);
  EXPECT_EQ(calc::Bracket31Start('1'), 4930000);
  EXPECT_EQ(calc::Bracket31Start('2'), 8215000);
  EXPECT_EQ(calc::Bracket31Start('5'), 8215000);
  EXPECT_EQ(calc::Bracket31Start('3'), 4107500);
  EXPECT_EQ(calc::Bracket31Start('4'), 7045000);
  // They are the thresholds of the 1991 schedules.
  for (char s : {'1', '2', '3', '4'}) {
    EXPECT_EQ(calc::TaxSchedule(calc::kTableMethod, s)[1].threshold, calc::Bracket28Start(s)) << s;
    EXPECT_EQ(calc::TaxSchedule(calc::kTableMethod, s)[2].threshold, calc::Bracket31Start(s)) << s;
  }
}

class ChildTax : public CalcTest {
 protected:
  // A child with $3,000 of interest and no earned income; taxable income
  // $3,000 - $550 standard deduction = $2,450; parents file jointly with
  // taxable income $60,000 and tax $5,100 + $26,000 x 28 % = $12,380.
  static calc::ChildTaxInput child() {
    calc::ChildTaxInput in;
    in.totalIncome = 300000;
    in.earnedIncome = 0;
    in.taxableIncome = 245000;
    in.parentTaxableIncome = 6000000;
    in.otherChildrenIncome = 0;
    in.parentTax = 1238000;
    in.parentFilingStatus = '2';
    in.childFilingStatus = '1';
    return in;
  }
};

TEST_F(ChildTax, TaxAtTheParentsRate) {
  const calc::ChildTaxResult r = calc::ChildTax(child());
  EXPECT_EQ(r.line1, 300000);   // $3,000 - $0 earned
  EXPECT_EQ(r.line2, 110000);   // $1,100
  EXPECT_EQ(r.line3, 190000);   // $1,900
  EXPECT_EQ(r.line4, 245000);
  EXPECT_EQ(r.line5, 190000);   // smaller of $1,900 and $2,450
  EXPECT_EQ(r.line6, 6000000);
  EXPECT_EQ(r.line7, 0);
  EXPECT_EQ(r.line8, 6190000);  // $61,900
  EXPECT_EQ(r.line9, 1291200);  // joint schedule: $5,100 + $27,900 x 28 % = $12,912
  EXPECT_EQ(r.line10, 1238000);
  EXPECT_EQ(r.line11, 53200);   // $532
  EXPECT_EQ(r.line12a, 0);      // no other children
  EXPECT_EQ(r.line12b, 0);
  EXPECT_EQ(r.line13, 53200);   // = line 11
  EXPECT_EQ(r.line14, 55000);   // $550
  EXPECT_EQ(r.line15, 8400);    // table, single: midpoint $562.50 x 15 % = $84.375 -> $84
  EXPECT_EQ(r.line16, 61600);   // $616
  EXPECT_EQ(r.line17, 36900);   // table on $2,450: midpoint $2,462.50 x 15 % = $369.375 -> $369
  EXPECT_EQ(r.line17Mark, ' ');
  EXPECT_EQ(r.tax, 61600);      // the larger of $616 and $369
}

TEST_F(ChildTax, OtherChildrenShareTheParentsTax) {
  calc::ChildTaxInput in = child();
  in.otherChildrenIncome = 100000;  // $1,000
  const calc::ChildTaxResult r = calc::ChildTax(in);
  EXPECT_EQ(r.line8, 6290000);   // $1,900 + $60,000 + $1,000
  EXPECT_EQ(r.line9, 1319200);   // $5,100 + $28,900 x 28 % = $13,192
  EXPECT_EQ(r.line11, 81200);    // $812
  EXPECT_EQ(r.line12a, 290000);  // $1,900 + $1,000
  EXPECT_EQ(r.line12b, 6600);    // 1,900 / 2,900 = .6552 -> .66
  EXPECT_EQ(r.line13, 53592);    // $812 x 66 % = $535.92
  EXPECT_EQ(r.line16, 53592 + 8400);
  EXPECT_EQ(r.tax, 61992);
  rounding('Y');
  EXPECT_EQ(calc::ChildTax(in).line13, 53600);  // $536 with whole dollars
}

TEST_F(ChildTax, NoNetInvestmentIncomeGivesNothing) {
  calc::ChildTaxInput in = child();
  in.totalIncome = 110000;  // $1,100: line 3 = 0
  calc::ChildTaxResult r = calc::ChildTax(in);
  EXPECT_EQ(r.line1, 110000);
  EXPECT_EQ(r.line3, 0);
  for (Amount line : {r.line4, r.line5, r.line6, r.line7, r.line8, r.line9, r.line10, r.line11, r.line12a, r.line13,
                      r.line14, r.line15, r.line16, r.line17, r.tax})
    EXPECT_EQ(line, 0);
  // Earned income above total income: line 1 not below 0.
  in.totalIncome = 100000;
  in.earnedIncome = 200000;
  r = calc::ChildTax(in);
  EXPECT_EQ(r.line1, 0);
  EXPECT_EQ(r.tax, 0);
}

TEST_F(ChildTax, ScheduleDTaxReplacesLine17OnForm1040) {
  calc::ChildTaxInput in = child();
  in.scheduleDTax = 70000;  // $700, more than line 16's $616
  calc::ChildTaxResult r = calc::ChildTax(in);
  EXPECT_EQ(r.line17, 70000);
  EXPECT_EQ(r.line17Mark, 'X');
  EXPECT_EQ(r.tax, 70000);
  // A Form 1040A return has no Schedule D tax.
  in.returnHasForm1040 = false;
  r = calc::ChildTax(in);
  EXPECT_EQ(r.line17, 36900);
  EXPECT_EQ(r.line17Mark, ' ');
  EXPECT_EQ(r.tax, 61600);
}

TEST_F(ChildTax, OverriddenLinesKeepTheirValues) {
  calc::ChildTaxInput in = child();
  in.line1 = 500000;    // $5,000
  in.line2 = 100000;    // $1,000
  in.line9 = 1400000;   // $14,000
  in.line15 = 0;
  in.line17 = 0;
  in.scheduleDTax = 70000;  // not used: line 17 is overridden
  const calc::ChildTaxResult r = calc::ChildTax(in);
  EXPECT_EQ(r.line3, 400000);
  EXPECT_EQ(r.line5, 245000);   // smaller of $4,000 and $2,450
  EXPECT_EQ(r.line8, 6245000);
  EXPECT_EQ(r.line9, 1400000);
  EXPECT_EQ(r.line11, 162000);  // $14,000 - $12,380
  EXPECT_EQ(r.line14, 0);
  EXPECT_EQ(r.line15, 0);
  EXPECT_EQ(r.line16, 162000);
  EXPECT_EQ(r.line17, 0);
  EXPECT_EQ(r.line17Mark, ' ');
  EXPECT_EQ(r.tax, 162000);
}

class ParentsElection : public CalcTest {};

TEST_F(ParentsElection, TaxOnTheChildsIncomeOverFiveHundredDollars) {
  struct Case {
    Amount interest, nontaxable, dividends;
    bool available;
    Amount line1c, line3, line5, line7, line8;
  };
  const Case cases[] = {
      // $4,999 of interest: $3,999 to line 22, taxable part $4,499 >= $500: $75.
      {499900, 0, 0, true, 499900, 499900, 399900, 449900, 7500},
      // $5,000: the election is not available.
      {500000, 0, 0, false, 500000, 500000, 0, 0, 0},
      {300000, 0, 250000, false, 300000, 550000, 0, 0, 0},
      // $700 of interest: nothing to line 22; taxable $200 x 15 % = $30.
      {70000, 0, 0, true, 70000, 70000, 0, 20000, 3000},
      // Nontaxable part above the interest: 1c = 0; $900 of dividends: $400 x 15 % = $60.
      {60000, 80000, 90000, true, 0, 90000, 0, 40000, 6000},
      // $999.99: taxable $499.99 x 15 % = $74.9985 -> $75.00.
      {99999, 0, 0, true, 99999, 99999, 0, 49999, 7500},
      // $1,000: taxable part $500, not below $500: $75.
      {100000, 0, 0, true, 100000, 100000, 0, 50000, 7500},
      // $400: nothing taxable.
      {40000, 0, 0, true, 40000, 40000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const calc::ParentsElectionResult r = calc::ParentsElection({c.interest, c.nontaxable, c.dividends});
    EXPECT_EQ(r.available, c.available) << c.interest;
    EXPECT_EQ(r.line1c, c.line1c) << c.interest;
    EXPECT_EQ(r.line3, c.line3) << c.interest;
    EXPECT_EQ(r.line4, c.available ? 100000 : 0) << c.interest;
    EXPECT_EQ(r.line5, c.line5) << c.interest;
    EXPECT_EQ(r.line6, c.available ? 50000 : 0) << c.interest;
    EXPECT_EQ(r.line7, c.line7) << c.interest;
    EXPECT_EQ(r.line8, c.line8) << c.interest;
  }
}

}  // namespace
}  // namespace calctest
