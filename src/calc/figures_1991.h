// The figures of the 1991 rules, each once, with the rule it belongs to.
// Amounts in cents, rates in 1/10000.
#pragma once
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
// separately); the same thresholds start the exemptions phase-out at
// $150,000 joint, $100,000 single, $125,000 head of household, $75,000
// separate.
constexpr Amount kItemizedThreshold = 10000000;
constexpr Amount kItemizedThresholdSeparate = 5000000;
constexpr Amount kPhaseOutThresholdJoint = 15000000;
constexpr Amount kPhaseOutThresholdSingle = 10000000;
constexpr Amount kPhaseOutThresholdHead = 12500000;
constexpr Amount kPhaseOutThresholdSeparate = 7500000;

// Rate schedules: where the 28 % and 31 % brackets start.
constexpr Amount kBracket28Single = 2035000;
constexpr Amount kBracket28Joint = 3400000;
constexpr Amount kBracket28Separate = 1700000;
constexpr Amount kBracket28Head = 2730000;
constexpr Amount kBracket31Single = 4930000;
constexpr Amount kBracket31Joint = 8215000;
constexpr Amount kBracket31Separate = 4107500;
constexpr Amount kBracket31Head = 7045000;
// The tax table covers taxable income below $50,000.
constexpr Amount kTaxTableLimit = 5000000;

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

// Earned income credit: no credit from $21,250 of earned income or AGI; the
// phase-out starts at $11,250.
constexpr Amount kEarnedIncomeCreditLimit = 2125000;
constexpr Amount kEarnedIncomePhaseOutStart = 1125000;

// Meals and entertainment: 80 % deductible.
constexpr Rate kMealsReduction = 2000;

// IRA contributions: $2,000 per person.
constexpr Amount kIraLimit = 200000;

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
constexpr Amount kAmtExemptionOther = 3000000;     // $30,000
constexpr Amount kAmtPhaseOutOther = 11250000;     // from $112,500

// Common ratios.
constexpr Rate kWhole = 10000;  // 100 %
constexpr Rate kHalf = 5000;    // 50 %

}  // namespace calc::figures

// Wages, dependent care, elderly credit, IRAs: the W-2 statements, Form 2441
// and 1040A Schedule 2, Schedule R and 1040A Schedule 3, the IRA deduction
// worksheet, Forms 8606, 5329 and 4972.
namespace calc::figures {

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
// A joint return whose spouse has no compensation: $2,250 for both IRAs.
constexpr Amount kSpousalIraLimit = 225000;
// Social security benefits recomputed for the worksheet: half the benefits
// at most, half of the income above the base amount ($32,000 joint, none
// married filing separately and living together, $25,000 otherwise).
constexpr Amount kBenefitsBaseJoint = 3200000;
constexpr Amount kBenefitsBaseOther = 2500000;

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

}  // namespace calc::figures
