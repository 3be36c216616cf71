// The figures of the 1991 rules, each once, with the rule it belongs to.
// Amounts in cents, rates in 1/10000.
#pragma once
#include <string_view>

#include "calc/arithmetic.h"

namespace calc::figures {

// Exemptions: $2,150 for each exemption claimed.
constexpr Amount kExemptionAmount = 215000;
// The exemptions phase-out: 2 % for each $2,500 ($1,250 married filing
// separately) of income over the threshold; gone after $122,500 ($61,250).
constexpr Amount kPhaseOutStep = 250000;
constexpr Amount kPhaseOutStepSeparate = 125000;
constexpr Amount kPhaseOutRange = 12250000;
constexpr Amount kPhaseOutRangeSeparate = 6125000;
constexpr int kPhaseOutPercentPerStep = 2;

// Standard deductions by filing status, and the additional amount for each
// box of 65 or older or blind (married; unmarried).
constexpr Amount kStandardSingle = 340000;
constexpr Amount kStandardJoint = 570000;  // also a qualifying widow(er)
constexpr Amount kStandardSeparate = 285000;
constexpr Amount kStandardHead = 500000;
constexpr Amount kAdditionalMarried = 65000;
constexpr Amount kAdditionalUnmarried = 85000;
// Someone who can be claimed as a dependent: at least $550, else earned
// income, up to the standard deduction.
constexpr Amount kDependentMinimum = 55000;

// Itemized deductions limited above $100,000 of AGI ($50,000 married filing
// separately).
constexpr Amount kItemizedThreshold = 10000000;
constexpr Amount kItemizedThresholdSeparate = 5000000;
// The exemptions phase-out starts above $150,000 of AGI joint (and a
// qualifying widow(er)), $100,000 single, $125,000 head of household, $75,000
// married filing separately.
constexpr Amount kPhaseOutThresholdJoint = 15000000;
constexpr Amount kPhaseOutThresholdSingle = 10000000;
constexpr Amount kPhaseOutThresholdHead = 12500000;
constexpr Amount kPhaseOutThresholdSeparate = 7500000;

// Rate schedules: 15 % up to the 28 % bracket, then 28 %, then 31 %; where
// the 28 % and 31 % brackets start.
constexpr Rate kRate15 = 1500;
constexpr Rate kRate28 = 2800;
constexpr Rate kRate31 = 3100;
constexpr Amount kBracket28Single = 2035000;
constexpr Amount kBracket28Joint = 3400000;
constexpr Amount kBracket28Separate = 1700000;
constexpr Amount kBracket28Head = 2730000;
constexpr Amount kBracket31Single = 4930000;
constexpr Amount kBracket31Joint = 8215000;
constexpr Amount kBracket31Separate = 4107500;
constexpr Amount kBracket31Head = 7045000;
// The tax table covers taxable income below $50,000 (from $50,000 on the
// rate schedules apply), in rows $10 wide from $5 ($5-$15, $15-$25), $25
// wide from $25 and $50 wide from $3,000; below $5 there is no tax. The tax
// of a row is the tax on its midpoint.
constexpr Amount kTaxTableLimit = 5000000;
constexpr Amount kTableRowsFrom5 = 500;
constexpr Amount kTableRowWidthFrom5 = 1000;
constexpr Amount kTableRowsFrom25 = 2500;
constexpr Amount kTableRowWidthFrom25 = 2500;
constexpr Amount kTableRowsFrom3000 = 300000;
constexpr Amount kTableRowWidthFrom3000 = 5000;

// Schedule D: net capital gain taxed at most at 28 %.
constexpr Rate kMaximumCapitalGainRate = 2800;

// Form 8615: the tax of a child under 14 with more than $1,100 of
// investment income.
constexpr Amount kChildInvestmentIncomeFloor = 110000;
// Form 8814: the parents' election for a child's interest and dividends
// below $5,000: the part over $1,000 is the parents' other income, and the
// part over $500 is taxed at 15 %, at most $75.
constexpr Amount kParentsElectionLimit = 500000;
constexpr Amount kParentsElectionBase = 100000;
constexpr Amount kParentsElectionTaxFree = 50000;
constexpr Rate kParentsElectionRate = 1500;
constexpr Amount kParentsElectionMaxTax = 7500;

// Social security and Medicare: wage bases and rates of the employee share
// (self-employment pays both shares).
constexpr Amount kSocialSecurityBase = 5340000;   // $53,400
constexpr Amount kMedicareBase = 12500000;        // $125,000
constexpr Rate kSocialSecurityRate = 620;         // 6.2 %
constexpr Rate kMedicareRate = 145;               // 1.45 %
// Most withheld per employer: 6.2 % of $53,400 and 1.45 % of $125,000.
constexpr Amount kSocialSecurityTaxCap = 331080;
constexpr Amount kMedicareTaxCap = 181250;
// Self-employment tax applies from $400 of net earnings.
constexpr Amount kSelfEmploymentThreshold = 40000;

// Social security benefits: taxable when the income with one-half of the
// benefits is over $32,000 joint, $25,000 otherwise (0 married filing
// separately and living with the spouse); at most one-half of the benefits.
constexpr Amount kBenefitsBaseJoint = 3200000;
constexpr Amount kBenefitsBaseOther = 2500000;

// Earned income credit: no credit from $21,250 of earned income or AGI; the
// phase-out starts at $11,250.
constexpr Amount kEarnedIncomeCreditLimit = 2125000;
constexpr Amount kEarnedIncomePhaseOutStart = 1125000;

// Meals and entertainment: 80 % deductible.
constexpr Rate kMealsReduction = 2000;

// IRA contributions: $2,000 per person.
constexpr Amount kIraLimit = 200000;

// Self-employed health insurance: 25 % of the premiums, at most the
// self-employment earnings less one-half of the self-employment tax and the
// Keogh and SEP deduction.
constexpr Rate kHealthInsuranceRate = 2500;

// Capital losses: $3,000 a year ($1,500 married filing separately).
constexpr Amount kCapitalLossLimit = 300000;
constexpr Amount kCapitalLossLimitSeparate = 150000;

// Alternative minimum tax: 24 % of the income above the exemption; the
// exemption is reduced by 25 % of the income above the phase-out start;
// medical expenses adjusted by 2.5 % of AGI; the energy preference
// deduction at most 40 % of adjustments and preferences, the alternative
// tax net operating loss at most 90 % of the income.
constexpr Rate kAmtRate = 2400;
constexpr Rate kAmtPhaseOutRate = 2500;
constexpr Rate kAmtMedicalRate = 250;
constexpr Rate kAmtEnergyDeductionRate = 4000;
constexpr Rate kAmtLossDeductionRate = 9000;
constexpr Amount kAmtExemptionJoint = 4000000;     // $40,000, also a qualifying widow(er)
constexpr Amount kAmtPhaseOutJoint = 15000000;     // from $150,000
constexpr Amount kAmtExemptionSeparate = 2000000;  // $20,000
constexpr Amount kAmtPhaseOutSeparate = 7500000;   // from $75,000
// A separate return's income above $155,000 (where its exemption is gone)
// is increased by 25 % of the excess, at most the $20,000 exemption.
constexpr Amount kAmtSeparateAdditionStart = 15500000;
constexpr Amount kAmtExemptionOther = 3000000;     // $30,000
constexpr Amount kAmtPhaseOutOther = 11250000;     // from $112,500

// General business credit: the net income tax less the greater of the
// tentative minimum tax and 25 % of the net regular tax above $25,000.
constexpr Amount kBusinessCreditTaxFloor = 2500000;
constexpr Rate kBusinessCreditLimitRate = 2500;

// Credit for federal tax on fuels: $102 and $198 for each unit of the two
// counts; the fixed rates per gallon in dollars.
constexpr Amount kFuelCreditFirstCount = 10200;
constexpr Amount kFuelCreditSecondCount = 19800;
constexpr double kFuelRateLine4 = 0.141;
constexpr double kFuelRateLine5 = 0.087;
constexpr double kFuelRateLine6 = 0.201;
constexpr double kFuelRateLine9a = 0.176;
constexpr double kFuelRateLine9b = 0.175;
constexpr double kFuelRateLine10 = 0.0444;
constexpr double kFuelRateLine11 = 0.17;

// Business, farm and self-employment: the self-employment tax, tips, the
// standard mileage rate, the home office, installment sales and the
// estimated tax penalty.
// Self-employment tax: 92.35 % of the profit are net earnings, taxed at both
// shares (12.4 % up to the social security base, 2.9 % up to the Medicare
// base); the short schedule's tax at and above the bases.
constexpr Rate kNetEarningsFactor = 9235;
constexpr Rate kSelfEmploymentSocialSecurityRate = 2 * kSocialSecurityRate;
constexpr Rate kSelfEmploymentMedicareRate = 2 * kMedicareRate;
constexpr Rate kSelfEmploymentRate = kSelfEmploymentSocialSecurityRate + kSelfEmploymentMedicareRate;
constexpr Amount kSelfEmploymentTaxAtWageBase = 817020;  // 15.3 % of $53,400
constexpr Amount kMaximumShortScheduleTax = 1024660;     // and 2.9 % of $71,600 more
// Church employee income counts from $100; the optional methods give at
// most $1,600 together.
constexpr Amount kChurchEmployeeThreshold = 10000;
constexpr Amount kOptionalMethodsLimit = 160000;

// Employee vehicles: 27.5 cents a business mile, in 1/10000 of a cent, so
// that ApplyRate of it by the miles gives the cents.
constexpr Amount kStandardMileageRate = 275000;

// The tax year's first and last days; 1991 has 8,760 hours.
constexpr std::string_view kFirstDayOfYear = "01-01-91";
constexpr std::string_view kLastDayOfYear = "12-31-91";
constexpr Amount kHoursInYear = 876000;  // in hundredths

// Home office depreciation: the 31.5-year first-year percentage by the month
// the home was placed in service (property placed in service before 1987 is
// not under these rules): before 1991 the full-year percentage, then by
// 1991 month, each month's up to the first day of the next.
constexpr std::string_view kFirstRecoveryDate = "01-01-87";
struct MonthPercentage {
  std::string_view before;
  std::string_view percentage;  // as the form shows it, in six characters
};
constexpr std::string_view kPercentageBefore1991 = " 3.175";
constexpr MonthPercentage kHomeOfficeMonths[] = {
    {"02-01-91", " 3.042"}, {"03-01-91", " 2.778"}, {"04-01-91", " 2.513"}, {"05-01-91", " 2.249"},
    {"06-01-91", " 1.984"}, {"07-01-91", " 1.720"}, {"08-01-91", " 1.455"}, {"09-01-91", " 1.190"},
    {"10-01-91", "  .926"}, {"11-01-91", "  .661"}, {"12-01-91", "  .397"},
};
constexpr std::string_view kPercentageDecember = "  .132";

// Estimated tax penalty: none below $500 of tax less withholding; 90 % of
// the tax is required, in four installments; the penalty runs to the
// 1992 due date at 10 % a year for days in 1991 and 9 % in 1992, a day
// being 1/365 of 1991 and 1/366 of the leap year 1992 (the short method's
// .06391 is figured so); the short method's factors. The rates are single
// precision, as the penalty is figured.
constexpr Amount kPenaltyMinimum = 50000;
constexpr Rate kRequiredShare = 9000;
constexpr std::string_view kInstallmentDueDates[] = {"04-15-91", "06-17-91", "09-16-91", "01-15-92"};
constexpr std::string_view kPenaltyEndDate = "04-15-92";
constexpr float kPenaltyRate1991 = 0.10f;
constexpr float kPenaltyRate1992 = 0.09f;
constexpr float kPerDay1992 = 0.0027322404f;  // 1/366
constexpr float kShortMethodRate = 0.06391f;
constexpr float kShortMethodPerDay = 0.00025f;

// Common ratios.
constexpr Rate kWhole = 10000;  // 100 %
constexpr Rate kHalf = 5000;    // 50 %

// Schedules and forms: Schedule A, the itemized deductions worksheet, Form
// 3903, Form 2119 and the earned income credit table.

// Schedule A: medical expenses above 7.5 % of AGI, job and miscellaneous
// expenses above 2 %.
constexpr Rate kMedicalFloor = 750;
constexpr Rate kMiscellaneousFloor = 200;

// The overall limitation: 3 % of AGI over the threshold, at most 80 % of the
// deductions it applies to.
constexpr Rate kItemizedReductionRate = 300;
constexpr Rate kItemizedMostReduced = 8000;

// Moving expenses: the new workplace at least 35 miles farther from the old
// home; house hunting and temporary quarters at most $1,500, all indirect
// costs at most $3,000 (half each married filing separately).
constexpr int kMovingDistanceMiles = 35;
constexpr Amount kHouseHuntingLimit = 150000;
constexpr Amount kHouseHuntingLimitSeparate = 75000;
constexpr Amount kIndirectMovingLimit = 300000;
constexpr Amount kIndirectMovingLimitSeparate = 150000;

// Sale of a home: the one-time exclusion at 55 or older, $125,000 ($62,500
// married filing separately).
constexpr Amount kHomeSaleExclusion = 12500000;
constexpr Amount kHomeSaleExclusionSeparate = 6250000;

// The earned income credit table: rows $50 wide, each taxed on its
// midpoint; the credits rise up to the row of $7,050 to $7,100 (which holds
// $7,099.99 too), stay at their maxima from the row of $7,100 up to the
// phase-out, and fall by the formulas of the table's phase-out rows (a step
// per row from the first row's credit, in dollars).
constexpr Amount kCreditRowWidth = 5000;
constexpr Amount kCreditRowMidpoint = 2500;
constexpr Amount kCreditPlateauStart = 710000;
// Basic credit: 16.7 % up to $1,192 with one qualifying child, 17.3 % up to
// $1,235 with two or more.
constexpr Rate kBasicCreditRateOneChild = 1670;
constexpr Rate kBasicCreditRateTwoChildren = 1730;
constexpr Amount kBasicCreditMaximumOneChild = 119200;
constexpr Amount kBasicCreditMaximumTwoChildren = 123500;
constexpr float kBasicCreditStepOneChild = -5.965f, kBasicCreditStartOneChild = 1189.395f;
constexpr float kBasicCreditStepTwoChildren = -6.181f, kBasicCreditStartTwoChildren = 1232.2f;
// Health insurance credit: $3 a row and $2, up to $428.
constexpr Amount kHealthCreditPerRow = 300;
constexpr Amount kHealthCreditFirstRow = 200;
constexpr Amount kHealthCreditMaximum = 42800;
constexpr float kHealthCreditStep = -2.1423f, kHealthCreditStart = 427.314f;
// Extra credit for a child born in 1991: 5 % up to $357, less 3.57 % of the
// income over the phase-out start.
constexpr char kYoungChildBirthYear[] = "91";
constexpr Rate kYoungChildCreditRate = 500;
constexpr Amount kYoungChildCreditMaximum = 35700;
constexpr Rate kYoungChildPhaseOutRate = 357;

// Wages, dependent care, elderly credit, IRAs: the W-2 statements, Form 2441
// and 1040A Schedule 2, Schedule R and 1040A Schedule 3, the IRA deduction
// worksheet, Forms 8606, 5329 and 4972.

// Dependent care expenses count up to $2,400 for one qualifying person,
// $4,800 for two or more.
constexpr Amount kCareLimitOnePerson = 240000;
constexpr Amount kCareLimitMorePersons = 480000;
// Dependent care benefits are excluded up to $5,000 ($2,500 married filing
// separately).
constexpr Amount kBenefitExclusionLimit = 500000;
constexpr Amount kBenefitExclusionLimitSeparate = 250000;
// The credit rate: 30 % up to $10,000 of AGI, one point less for each
// $2,000 (or part) above it, never below 20 % (above $28,000).
constexpr Rate kCareRateHighest = 3000;
constexpr Rate kCareRateLowest = 2000;
constexpr Rate kCareRateStep = 100;
constexpr Amount kCareRateAgiStart = 1000000;
constexpr Amount kCareRateAgiStep = 200000;

// Credit for the elderly or the disabled: 15 % of the initial amount less
// the nontaxable benefits and half the AGI above the threshold of the box.
constexpr Rate kElderlyCreditRate = 1500;
constexpr Amount kElderlyInitialSingle = 500000;      // boxes 1, 2, 4, 7: $5,000
constexpr Amount kElderlyInitialJoint = 750000;       // boxes 3, 5, 6: $7,500
constexpr Amount kElderlyInitialSeparate = 375000;    // boxes 8, 9: $3,750
constexpr Amount kElderlyThresholdSingle = 750000;    // boxes 1, 2: $7,500
constexpr Amount kElderlyThresholdJoint = 1000000;    // boxes 3 to 7: $10,000
constexpr Amount kElderlyThresholdSeparate = 500000;  // boxes 8, 9: $5,000
// Box 6: the disabled spouse under 65 adds $5,000 to the disability income.
constexpr Amount kElderlyDisabledSpouseAddition = 500000;

// IRA deduction of a person covered by a retirement plan: $2,000 while the
// worksheet's AGI is $10,000 or more below the end of the phase-out range,
// then 20 % of the room (at least $200, else rounded up to $10), none
// from the end on. The range ends at $50,000 joint and qualifying widow(er),
// $10,000 separate, $35,000 otherwise.
constexpr Amount kIraPhaseOutRange = 1000000;
constexpr Rate kIraPhaseOutRate = 2000;
constexpr Amount kIraMinimumLimit = 20000;
constexpr Amount kIraLimitRounding = 1000;
constexpr Amount kIraPhaseOutEndJoint = 5000000;
constexpr Amount kIraPhaseOutEndSeparate = 1000000;
constexpr Amount kIraPhaseOutEndOther = 3500000;
// A joint return whose spouse has no compensation: $2,250 for both IRAs;
// in the phase-out 22.5 % of the room, rounded as the single limit.
constexpr Amount kSpousalIraLimit = 225000;
constexpr Rate kSpousalIraPhaseOutRate = 2250;
// Form 5329: 6 % on excess contributions, 10 % on early distributions, 15 %
// on excess distributions, 50 % on excess accumulation.
constexpr Rate kExcessContributionRate = 600;
constexpr Rate kEarlyDistributionRate = 1000;
constexpr Rate kExcessDistributionRate = 1500;
constexpr Rate kExcessAccumulationRate = 5000;
// The lump-sum threshold of excess distributions: 5 times the annual one.
constexpr int kLumpSumThresholdFactor = 5;

// Form 4972: 20 % capital gain rate; the minimum distribution allowance is
// half the total up to $10,000, less 20 % of the total above $20,000, and
// none from $70,000 on; five-year averaging taxes 20 % of the amount five
// times, ten-year averaging 10 % ten times.
constexpr Rate kCapitalGainElectionRate = 2000;
constexpr Amount kAllowanceMaximum = 1000000;
constexpr Amount kAllowanceReductionStart = 2000000;
constexpr Rate kAllowanceReductionRate = 2000;
constexpr Amount kAllowanceEnd = 7000000;
constexpr Rate kFiveYearPart = 2000;
constexpr int kFiveYearFactor = 5;
constexpr Rate kTenYearPart = 1000;
constexpr int kTenYearFactor = 10;
// Ten-year averaging taxes its part by the 1986 rates of a single person
// (without the zero bracket amount): over each amount, its tax plus the
// rate of the excess.
struct AveragingBracket {
  Amount over;
  Amount tax;
  Rate rate;
};
constexpr AveragingBracket kTenYearSchedule[] = {
    {0, 0, 1100},           {119000, 13090, 1200},   {227000, 26050, 1400},   {453000, 57690, 1500},
    {669000, 90090, 1600},  {917000, 129770, 1800},  {1144000, 170630, 2000}, {1371000, 216030, 2300},
    {1716000, 295380, 2600}, {2288000, 444100, 3000}, {2860000, 615700, 3400}, {3432000, 810180, 3800},
    {4230000, 1113420, 4200}, {5719000, 1738800, 4800}, {8579000, 3111600, 5000},
};

// Rental and passive activities: Form 8582's special allowance for rental
// real estate with active participation is 50 % of what modified AGI leaves
// of the $150,000 base ($75,000 married filing separately), at most a sixth
// of the base ($25,000; $12,500). A share of the allowance or of the
// unallowed losses within $5.00 of an activity's loss is that loss.
constexpr Amount kPassivePhaseOutBase = 15000000;
constexpr Amount kPassivePhaseOutBaseSeparate = 7500000;
constexpr Rate kSpecialAllowanceRate = 5000;
constexpr int kSpecialAllowanceDivisor = 6;
constexpr Amount kPassiveShareSnap = 500;

// A rental property that is also a home: personal use of more than 14 days
// and of more than 10 % of the days rented at fair value makes it one; a
// home rented fewer than 15 days reports neither rent nor expenses.
constexpr int kHomePersonalDays = 14;
constexpr Rate kHomePersonalShareOfRentedDays = 1000;
constexpr int kHomeFewestRentedDays = 15;

// Depreciation: the tax year, the section 179 limits of Form 4562, the
// luxury automobile limits and the ACRS rates of 1991.

// The year whose depreciation is computed, in two digits as dates hold it.
constexpr int kDepreciationYear = 91;
// The first year of MACRS: earlier assets are ACRS property.
constexpr int kFirstMacrsYear = 87;
// ACRS property of years before this one is fully recovered.
constexpr int kFirstAcrsYear = 81;

// Section 179: $10,000, reduced by the cost of section 179 property placed
// in service above $200,000.
constexpr Amount kSection179Maximum = 1000000;
constexpr Amount kSection179Threshold = 20000000;
// Section 179 and the listed-property limits need more than 50 % business use.
constexpr Rate kQualifiedBusinessUse = 5000;

// Luxury automobile limits by the date placed in service (as a number
// YYMMDD): none up to 06-18-84; $6,000 to the end of 1984; $6,200 to
// 04-02-85; $4,800 to the end of 1986; from 1987 by the recovery year.
constexpr int kNoLimitThrough = 840618;
constexpr int kFirstLimitBefore = 850101;
constexpr int kSecondLimitThrough = 850402;
constexpr int kThirdLimitBefore = 870101;
constexpr Amount kAutomobileLimit1984 = 600000;
constexpr Amount kAutomobileLimitEarly1985 = 620000;
constexpr Amount kAutomobileLimit1985To1986 = 480000;
constexpr Amount kAutomobileLimitByYear[] = {266000, 420000, 255000, 147500};  // first, second, third, later

// ACRS rates for 1991 (1/10000), indexed by the class offset + 86 - the
// year placed in service; a negative entry -n takes the month placed in
// service from row n of the monthly table. A class's entries run to the
// next class's offset: 10-year property of 1981 is recovered.
constexpr int kAcrsLastYear = 86;
constexpr int kAcrsOffset10Year = 0;
constexpr int kAcrsOffset15Year = 5;
constexpr int kAcrsOffset18Year = 11;
constexpr int kAcrsOffset19Year = 17;
constexpr int16_t kAcrsRates[] = {1000, 900, 900, 900, 900,       // 10-year, 1986 to 1982
                                  -1,   600, -2,  -3,  -4,  500,  // 15-year real property, 1986 to 1981
                                  600,  -5,  500, 500, 500, 500,  // 18-year real property, 1986 to 1981
                                  -6,   -7,  -8,  -9,  420, 420};  // 19-year real property, 1986 to 1981
// By month placed in service: 15-year real property in its 6th, 8th, 9th
// and 10th recovery years, 18-year in its 7th, 19-year in its 6th to 9th.
constexpr int16_t kAcrsMonthlyRates[] = {
    600, 600, 600, 600, 700, 700, 700, 700, 700, 700, 700, 700,  //
    600, 600, 600, 600, 600, 600, 500, 600, 600, 600, 600, 600,  //
    600, 600, 600, 600, 500, 600, 500, 500, 500, 600, 600, 600,  //
    500, 600, 500, 600, 500, 500, 500, 500, 500, 500, 600, 500,  //
    500, 500, 500, 500, 600, 600, 600, 600, 600, 600, 600, 600,  //
    570, 570, 580, 590, 590, 600, 600, 600, 610, 610, 620, 620,  //
    520, 520, 530, 530, 540, 540, 540, 550, 550, 560, 560, 570,  //
    470, 470, 480, 480, 490, 490, 490, 500, 500, 510, 510, 510,  //
    430, 430, 430, 440, 440, 440, 450, 450, 460, 460, 460, 470,
};

// Casualties, estimated tax 1992: the floors of a personal casualty loss and
// the 1992 figures of next year's estimated tax.

// A personal casualty loss counts above $100 for each casualty, and the
// net loss above 10 % of adjusted gross income.
constexpr Amount kCasualtyFloor = 10000;
constexpr Rate kCasualtyAgiRate = 1000;

// 1992 self-employment tax: 12.4 % social security up to $55,500 and 2.9 %
// Medicare up to $130,200 of net earnings (92.35 % of the earnings, as in
// 1991) and wages; one-half is an adjustment.
constexpr Rate kSocialSecuritySeRate1992 = 1240;
constexpr Rate kMedicareSeRate1992 = 290;
constexpr Amount kSocialSecurityBase1992 = 5550000;
constexpr Amount kMedicareBase1992 = 13020000;

// 1992 standard deductions by filing status, and the additional amount for
// each box of 65 or older or blind (married; unmarried); someone who can be
// claimed as a dependent gets at least $600 before those amounts.
constexpr Amount kStandardSingle1992 = 360000;
constexpr Amount kStandardJoint1992 = 600000;  // also a qualifying widow(er)
constexpr Amount kStandardSeparate1992 = 300000;
constexpr Amount kStandardHead1992 = 525000;
constexpr Amount kAdditionalMarried1992 = 70000;
constexpr Amount kAdditionalUnmarried1992 = 90000;
constexpr Amount kDependentMinimum1992 = 60000;

// 1992 exemptions: $2,300 each, phased out as in 1991 from $157,900 of AGI
// joint (and a qualifying widow(er)), $105,250 single, $131,550 head of
// household, $78,950 married filing separately.
constexpr Amount kExemptionAmount1992 = 230000;
constexpr Amount kPhaseOutThresholdJoint1992 = 15790000;
constexpr Amount kPhaseOutThresholdSingle1992 = 10525000;
constexpr Amount kPhaseOutThresholdHead1992 = 13155000;
constexpr Amount kPhaseOutThresholdSeparate1992 = 7895000;

// The required annual payment: 90 % of the estimated tax, at most the 1991
// tax; four installments of 25 %, none when less than $500 is due after
// withholding.
constexpr Rate kRequiredPaymentRate = 9000;
constexpr Rate kInstallmentRate = 2500;
constexpr Amount kInstallmentMinimum = 50000;

}  // namespace calc::figures
