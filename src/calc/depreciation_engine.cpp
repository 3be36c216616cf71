// The depreciation engine, step by step on the asset work record.
#include "calc/depreciation_engine.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "calc/figures_1991.h"

namespace calc {
namespace {

namespace fig = figures;

constexpr int kLastClass = 17;
enum Method : int16_t {
  kDb150 = 1,
  kDb200 = 2,
  kMacrsStraightLine = 3,
  kRealPropertyStraightLine = 4,
  kAcrs = 5,
  kAlternativeStraightLine = 6,
  kEnteredDb125 = 7,
  kEnteredDb150 = 8,
};
// Classes 7 and 8 are the MACRS real property classes (27.5 and 31.5 years).
constexpr int16_t kFirstRealPropertyClass = 7;
constexpr int16_t kLastMacrsClass = 8;
constexpr int16_t kFirstAcrsClass = 11;
// MACRS 15- and 20-year property is depreciated at 150 %.
constexpr int16_t k15YearClass = 5;
constexpr int16_t k20YearClass = 6;
constexpr int32_t kFortyYears = 4000;

struct ClassEntry {
  const char* text;
  const char* life;
};
constexpr ClassEntry kClasses[kLastClass + 1] = {
    {"", ""},           {"MACR3yr", "3"},   {"MACR5yr", "5"},   {"MACR7yr", "7"},   {"MAC10yr", "10"},
    {"MAC15yr", "15"},  {"MAC20yr", "20"},  {"MAC27.5", "27.5"}, {"MAC31.5", "31.5"}, {"", ""},
    {"", ""},           {"ACRS3yr", "3"},   {"ACRS5yr", "5"},   {"ACR10yr", "10"},  {"ACR15yr", "15"},
    {"ACR18yr", "18"},  {"ACR19yr", "19"},  {"ACR15yr", "15"},
};
constexpr const char* kMethodTexts[] = {"", "150 DB", "200 DB", "SL", "SL", "ACRS", "SL", "125 DB", "150 DB"};

// An ACRS class in place of a MACRS one (methods 1 to 3) and back (method 5).
constexpr int16_t kMacrsOfAcrs[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 5, 6, 7, 7};
constexpr int16_t kAcrsOfMacrs[] = {0, 11, 12, 13, 13, 14, 15, 17, 17};

// The entries of an ACRS class in the rate table, from its offset up to
// the next class's; none for the 3- and 5-year classes, which are fully
// recovered.
struct AcrsEntries {
  int offset = 0, end = 0;
};
AcrsEntries AcrsClassEntries(int16_t classCode) {
  switch (classCode) {
    case 13: return {fig::kAcrsOffset10Year, fig::kAcrsOffset15Year};
    case 14:
    case 17: return {fig::kAcrsOffset15Year, fig::kAcrsOffset18Year};
    case 15: return {fig::kAcrsOffset18Year, fig::kAcrsOffset19Year};
    case 16: return {fig::kAcrsOffset19Year, int(std::size(fig::kAcrsRates))};
    default: return {};
  }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A field of `width` characters into `out` (width + 1 bytes), right-aligned.
void putRight(char* out, int width, std::string_view text) {
  std::memset(out, ' ', size_t(width));
  out[width] = 0;
  text = text.substr(0, size_t(width));
  std::memcpy(out + width - int(text.size()), text.data(), text.size());
}
void putLeft(char* out, int width, std::string_view text) {
  std::memset(out, ' ', size_t(width));
  out[width] = 0;
  text = text.substr(0, size_t(width));
  std::memcpy(out, text.data(), text.size());
}

// Step 1: the month and the two-digit year of the date placed in service;
// the year is what follows the last separator.
void ReadDatePlaced(AssetRecord& a) {
  const std::string_view date(a.placedInService, 8);
  a.month = isDigit(date[0]) && isDigit(date[1]) ? int16_t((date[0] - '0') * 10 + date[1] - '0') : 0;
  const size_t end = date.find_last_not_of(' ');
  a.year = 0;
  if (end == std::string_view::npos) return;
  size_t start = end + 1;
  while (start > 0 && isDigit(date[start - 1])) --start;
  if (start == 0 || start > end) return;
  int year = 0;
  for (size_t i = start; i <= end && i < start + 2; ++i) year = year * 10 + date[i] - '0';
  a.year = int16_t(year);
}

int DayPlaced(const AssetRecord& a) {
  const std::string_view date(a.placedInService, 8);
  return isDigit(date[3]) && isDigit(date[4]) ? (date[3] - '0') * 10 + date[4] - '0' : 0;
}

// Step 2: the luxury limit period of a passenger automobile.
int16_t DateCategory(const AssetRecord& a) {
  const int placed = a.year * 10000 + a.month * 100 + DayPlaced(a);
  if (placed <= fig::kNoLimitThrough) return 1;
  if (placed < fig::kFirstLimitBefore) return 2;
  if (placed <= fig::kSecondLimitThrough) return 3;
  if (placed < fig::kThirdLimitBefore) return 4;
  return 5;
}

// Step 4: the method and the class fit each other and the year.
void CheckMethod(AssetRecord& a) {
  if (a.methodCode < kDb150 || a.methodCode > kEnteredDb150) a.methodCode = kDb200;
  if (a.year >= fig::kFirstMacrsYear && a.methodCode == kAcrs) a.methodCode = kDb200;
  if (a.year < fig::kFirstMacrsYear && a.methodCode <= kMacrsStraightLine) a.methodCode = kAcrs;
  if (a.methodCode <= kMacrsStraightLine) {
    if (a.classCode >= kFirstAcrsClass) a.classCode = kMacrsOfAcrs[a.classCode];
    if (a.classCode == k15YearClass || a.classCode == k20YearClass) a.methodCode = kDb150;
    if (a.classCode == kFirstRealPropertyClass || a.classCode == kLastMacrsClass) a.methodCode = kMacrsStraightLine;
  } else if (a.methodCode == kAcrs && a.classCode <= kLastMacrsClass) {
    a.classCode = kAcrsOfMacrs[a.classCode];
  }
}

bool lifeFromClass(int16_t method) {
  return method == kDb150 || method == kDb200 || method == kMacrsStraightLine || method == kAcrs;
}

// Step 5: the texts of the method, the class and the life.
void FillTexts(AssetRecord& a) {
  putRight(a.methodText, 6, kMethodTexts[a.methodCode]);
  putLeft(a.classText, 7, kClasses[a.classCode].text);
  // Listed property held to straight line keeps its class's life unless
  // the user entered the alternative one.
  const bool lifeBlank = std::string_view(a.life, 4).find_first_not_of(' ') == std::string_view::npos;
  if (lifeFromClass(a.methodCode) || (a.listedStraightLine && lifeBlank)) {
    putRight(a.life, 4, kClasses[a.classCode].life);
  } else {
    a.life[4] = 0;
    RightJustify(a.life, 4);
  }
  // Buildings are mid-month whatever the year's mid-quarter answer.
  const bool building = a.classCode == kFirstRealPropertyClass || a.classCode == kLastMacrsClass;
  if ((a.methodCode > kMacrsStraightLine && !a.listedStraightLine) || building) a.midQuarter = 'N';
}

// Step 6: the basis, with section 179 for property of this year used more
// than half for business.
void ComputeBasis(AssetRecord& a) {
  const bool thisYear = a.year == fig::kDepreciationYear;
  if (thisYear) a.basisReduction = 0;
  a.businessBasis = ApplyRate(a.cost, a.businessUse) - a.basisReduction;
  if (a.businessUse <= fig::kQualifiedBusinessUse || !thisYear) a.sec179 = 0;
  a.sec179 = std::clamp(a.sec179, Amount(0), std::max(a.businessBasis, Amount(0)));
  a.basis = std::max(a.businessBasis - a.sec179, Amount(0));
}

enum class Convention { HalfYear, MidQuarter, MidMonth, None };

// The part of the first year a mid-quarter asset is depreciated; 0 for a
// month outside the year.
float QuarterPart(int month) {
  if (month < 1 || month > 12) return 0;
  constexpr float kParts[] = {0.875f, 0.625f, 0.375f, 0.125f};
  return kParts[(month - 1) / 3];
}

// Declining balance at `factor`, switching to straight line over the
// remaining life: the rate of the tax year.
Rate DecliningBalanceRate(int32_t lifeHundredths, float factor, bool midQuarter, int placedYear, int month) {
  if (lifeHundredths <= 0 || placedYear + lifeHundredths / 100 < fig::kDepreciationYear) return 0;
  const float life = float(lifeHundredths) / 100.0f;
  float remaining = 100.0f;  // percent of the basis not yet depreciated
  float remainingLife = life;
  Rate rate = 0;
  for (int y = placedYear; y <= fig::kDepreciationYear; ++y) {
    const float straight = remainingLife > 0 ? remaining / remainingLife : remaining;
    const float declining = remaining * factor / life;
    float allowed = declining > straight ? declining : straight;
    if (y == placedYear) {
      const float part = midQuarter ? QuarterPart(month) : 0.5f;
      if (!midQuarter || part > 0) {
        allowed *= part;
        remainingLife -= part;
      }
    } else {
      remainingLife -= 1.0f;
    }
    allowed = std::min(allowed, remaining);
    rate = Rate((allowed + 0.005f) * 100.0f);
    remaining -= float(rate) * 0.01f;
  }
  return rate;
}

// The months of the first year a convention allows.
float FirstYearMonths(Convention c, int month) {
  switch (c) {
    case Convention::HalfYear: return 6.0f;
    case Convention::MidMonth: return 12.5f - float(month);
    case Convention::MidQuarter: {
      if (month < 1 || month > 12) return 0;
      constexpr float kMonths[] = {10.5f, 7.5f, 4.5f, 1.5f};
      return kMonths[(month - 1) / 3];
    }
    case Convention::None: return 13.0f - float(month);
  }
  return 0;
}

// Straight line over the life in months: the months of the tax year.
Rate StraightLineRate(int32_t lifeHundredths, Convention c, int placedYear, int month) {
  const float lifeMonths = float(lifeHundredths) / 100.0f * 12.0f;
  const float first = FirstYearMonths(c, month);
  const float before = float((fig::kDepreciationYear - placedYear - 1) * 12) + first;
  // An asset placed in service after the tax year has nothing yet.
  if (lifeHundredths == 0 || lifeMonths < before || placedYear > fig::kDepreciationYear) return 0;
  float months = placedYear == fig::kDepreciationYear ? first : 12.0f;
  if (before + months > lifeMonths) months = lifeMonths - before;
  return Rate(months / lifeMonths * 10000.0f + 0.5f);
}

Rate AcrsRate(int16_t classCode, int placedYear, int month) {
  const AcrsEntries entries = AcrsClassEntries(classCode);
  if (placedYear < fig::kFirstAcrsYear) return 0;
  const int index = entries.offset + fig::kAcrsLastYear - placedYear;
  if (index < entries.offset || index >= entries.end) return 0;
  const int entry = fig::kAcrsRates[index];
  if (entry >= 0) return entry;
  const int monthly = (-entry - 1) * 12 + month - 1;
  if (month < 1 || month > 12 || monthly >= int(std::size(fig::kAcrsMonthlyRates))) return 0;
  return fig::kAcrsMonthlyRates[monthly];
}

bool realPropertyClass(int16_t classCode) {
  return classCode == kFirstRealPropertyClass || classCode == kLastMacrsClass;
}

// Step 7: the rate of a method over a life, with the convention it uses
// written into `convention` (left as it is where the method has none).
Rate MethodRate(const AssetRecord& a, int16_t method, int32_t life, bool midQuarter, char* convention) {
  const auto setConvention = [&](Convention c) {
    static constexpr const char* kTexts[] = {"HY", "MQ", "MM", "  "};
    if (convention) putLeft(convention, 2, kTexts[int(c)]);
  };
  const Convention byClass = realPropertyClass(a.classCode) ? Convention::MidMonth : Convention::HalfYear;
  switch (method) {
    case kDb150:
    case kDb200: {
      setConvention(midQuarter ? Convention::MidQuarter : byClass);
      return DecliningBalanceRate(life, method == kDb150 ? 1.5f : 2.0f, midQuarter, a.year, a.month);
    }
    case kMacrsStraightLine: {
      const Convention c = midQuarter ? Convention::MidQuarter : byClass;
      setConvention(c);
      return StraightLineRate(life, c, a.year, a.month);
    }
    case kRealPropertyStraightLine: {
      const Convention c =
          life == kFortyYears || a.classCode >= kFirstRealPropertyClass ? Convention::MidMonth : Convention::HalfYear;
      setConvention(c);
      return StraightLineRate(life, c, a.year, a.month);
    }
    case kAcrs: return AcrsRate(a.classCode, a.year, a.month);
    case kAlternativeStraightLine: {
      if (!a.listedStraightLine) return StraightLineRate(life, Convention::None, a.year, a.month);
      const Convention c = midQuarter ? Convention::MidQuarter : Convention::HalfYear;
      setConvention(c);
      return StraightLineRate(life, c, a.year, a.month);
    }
    case kEnteredDb125: return life > 0 ? 1250000 / life : 0;
    case kEnteredDb150: return life > 0 ? 1500000 / life : 0;
  }
  return 0;
}

bool usesPriorDepreciation(int16_t method) { return method == kEnteredDb125 || method == kEnteredDb150; }

// Step 10: the year's luxury limit before business use; 0 when none applies.
Amount AutomobileLimit(const AssetRecord& a) {
  switch (a.dateCategory) {
    case 2: return fig::kAutomobileLimit1984;
    case 3: return fig::kAutomobileLimitEarly1985;
    case 4: return fig::kAutomobileLimit1985To1986;
    case 5: {
      const int recoveryYear = std::max(fig::kDepreciationYear - a.year + 1, 1);
      const int last = int(std::size(fig::kAutomobileLimitByYear));
      return fig::kAutomobileLimitByYear[std::min(recoveryYear, last) - 1];
    }
    default: return 0;
  }
}

// Step 12: what the alternative life would allow less than the deduction.
Amount AlternativeDifference(const AssetRecord& a) {
  const int32_t altLife = LifeInHundredths(a.altLife, 4);
  if (a.methodCode > kAcrs || altLife <= 0) return 0;
  const int16_t method = a.methodCode == kDb200 ? kDb150 : kAlternativeStraightLine;
  const Rate altRate = MethodRate(a, method, altLife, false, nullptr);
  return std::max(a.depreciation - ApplyRate(a.basis, altRate), Amount(0));
}

}  // namespace

AssetRecord& assetRecord() {
  static AssetRecord record;
  return record;
}

int32_t LifeInHundredths(const char* text, int width) {
  int i = 0;
  while (i < width && text[i] == ' ') ++i;
  int32_t whole = 0;
  for (; i < width && isDigit(text[i]); ++i) whole = whole * 10 + text[i] - '0';
  int32_t hundredths = 0;
  if (i < width && text[i] == '.') {
    ++i;
    for (int d = 0; d < 2; ++d, ++i) hundredths = hundredths * 10 + (i < width && isDigit(text[i]) ? text[i] - '0' : 0);
  }
  return whole * 100 + hundredths;
}

void RunDepreciationEngine(AssetRecord& a) {
  if (a.classCode < 0 || a.classCode > kLastClass) a.classCode = 0;
  ReadDatePlaced(a);
  a.dateCategory = 0;
  if (a.automobile == 'Y') {
    a.listed = 'Y';
    a.dateCategory = DateCategory(a);
  }
  if (a.businessUse <= 0) a.businessUse = 10000;
  a.listedStraightLine = false;
  if (a.businessUse <= fig::kQualifiedBusinessUse && a.listed == 'Y') {
    a.methodCode = kAlternativeStraightLine;
    // MACRS property is held to the alternative system, convention and all.
    a.listedStraightLine = a.year >= fig::kFirstMacrsYear;
  }
  CheckMethod(a);
  FillTexts(a);
  ComputeBasis(a);

  // Methods 5 to 8 have no convention; the others name theirs.
  const bool rateEntered = a.rate < 0;
  const bool depreciationEntered = a.depreciation < 0;
  putLeft(a.convention, 2, "");
  const Rate rate = MethodRate(a, a.methodCode, LifeInHundredths(a.life, 4), a.midQuarter == 'Y', a.convention);
  a.rate = rateEntered ? a.rate + kEnteredRateOffset : rate;

  a.remainingBasis = std::max(a.basis - a.priorDepreciation, Amount(0));
  if (depreciationEntered)
    a.depreciation += kEnteredDepreciationOffset;
  else
    a.depreciation = ApplyRate(usesPriorDepreciation(a.methodCode) ? a.basis - a.priorDepreciation : a.basis, a.rate);
  a.unlimitedSec179 = a.sec179;
  a.unlimitedDepreciation = a.depreciation;

  a.automobileLimit = AutomobileLimit(a);
  if (a.automobileLimit > 0) {
    const Amount limit = ApplyRate(a.automobileLimit, a.businessUse);
    a.sec179 = std::min(a.sec179, limit);
    a.depreciation = std::min(a.sec179 + a.depreciation, limit) - a.sec179;
  }
  a.depreciation = std::min(a.depreciation, a.remainingBasis);

  if (!a.altDifferenceEntered) a.altDifference = AlternativeDifference(a);
}

}  // namespace calc
