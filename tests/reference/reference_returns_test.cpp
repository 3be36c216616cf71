// Forty 1991 returns entered as a preparer enters them, recalculated, and
// the results of Form 1040 compared with an independent 1991 calculator.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fields/f1040.h"
#include "fields/f2441.h"
#include "fields/schA.h"
#include "fields/schB.h"
#include "fields/schC.h"
#include "fields/schD.h"
#include "fields/w2.h"
#include "known_failures.h"
#include "support/return_entry.h"

namespace {

using json = nlohmann::json;
using testing::AssertionResult;
using test_support::ReturnEntry;
namespace f = forms::f1040;

// Parsed once, on the first call, and kept for the whole run, so the pointers referenceReturn()
// hands out stay valid. Exceptions are off in json::parse: an absent or malformed file gives a
// discarded value, for which is_object() is false, and the callers test that before they index.
const json& referenceFile() {
  static const json file = [] {
    std::ifstream in(std::string(KEV91_TEST_DATA) + "/reference-returns-1991.json");
    return json::parse(in, nullptr, false);
  }();
  return file;
}

// Null stands for an unreadable file as well as an unknown id. The contains() test has to come
// before file["returns"], because operator[] on a const json object requires the key to exist.
const json* referenceReturn(int id) {
  const json& file = referenceFile();
  if (!file.is_object() || !file.contains("returns")) return nullptr;
  for (const json& r : file["returns"])
    if (r.value("id", 0) == id) return &r;
  return nullptr;
}

// Runs while googletest registers the tests, before they start. An unreadable file gives an empty
// list and so no ReferenceReturn tests; the ReferenceFile test at the end is the one that fails
// then.
std::vector<int> referenceIds() {
  std::vector<int> ids;
  const json& file = referenceFile();
  if (file.is_object() && file.contains("returns"))
    for (const json& r : file["returns"]) ids.push_back(r.value("id", 0));
  return ids;
}

// "1234.56", "-3094.31", "0.5" as cents; the figures are whole cents.
int32_t cents(const std::string& text) {
  // The sign is taken off first and put back on the total. Parsed with the whole part it would be
  // lost for "-0.50", whose whole part is zero; this way 0 * 100 + 50 gives 50 and then -50.
  const bool negative = !text.empty() && text[0] == '-';
  const std::string digits = negative ? text.substr(1) : text;
  const size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  // Pads or cuts to two digits: "0.5" has the fraction "5", which becomes "50", and "12" has none,
  // which becomes "00". Without the padding "0.5" would count as 5 cents.
  fraction.resize(2, '0');
  // std::stol throws on text without a leading number, so the empty whole part of ".5" is read as
  // "0".
  const int32_t value = int32_t(std::stol(whole.empty() ? "0" : whole) * 100 + std::stol(fraction));
  return negative ? -value : value;
}

// Only a JSON string holds a figure; other values count as 0. The callers lean on this:
// value(name, json()) gives null for an absent key, so one test for non-zero skips absent and zero
// figures alike.
int32_t cents(const json& value) { return value.is_string() ? cents(value.get<std::string>()) : 0; }

// The inverse of cents(): -309431 prints "-", 3094, the point, then 31 / 10 = 3 and the last digit
// 1. The magnitude has 64 bits because negating the smallest int32_t would overflow.
std::string dollars(int32_t amount) {
  const int64_t magnitude = amount < 0 ? -int64_t(amount) : amount;
  std::ostringstream s;
  s << (amount < 0 ? "-" : "") << magnitude / 100 << '.' << char('0' + magnitude % 100 / 10) << char('0' + magnitude % 10);
  return s.str();
}

// The figure typed into an amount line.
std::string typed(const json& value) { return dollars(cents(value)); }

// ---------------------------------------------------------------------------
// Entering a return

#define ENTER(step)                      \
  do {                                   \
    if (AssertionResult r = (step); !r) \
      return r;                          \
  } while (0)

// The rows below fill this by position, and three members share one type, so a swapped relation
// and months would still compile.
struct DependentRow {
  forms::MarkField<1> code;
  forms::TextField<1> name;
  forms::TextField<1> relation;
  forms::TextField<1> months;
};
constexpr DependentRow kDependentRows[] = {
    {f::dep1Code, f::dep1Name, f::dep1Relation, f::dep1Months},
    {f::dep2Code, f::dep2Name, f::dep2Relation, f::dep2Months},
    {f::dep3Code, f::dep3Name, f::dep3Relation, f::dep3Months},
    {f::dep4Code, f::dep4Name, f::dep4Relation, f::dep4Months},
    {f::dep5Code, f::dep5Name, f::dep5Relation, f::dep5Months},
    {f::dep6Code, f::dep6Name, f::dep6Relation, f::dep6Months},
};

// The 6c code of a dependent's relationship.
std::string dependentCode(const std::string& relationship) {
  // The match is exact. An empty result makes enterDependents() stop with a failure instead of
  // typing a blank code.
  if (relationship == "child living with you") return "1";
  if (relationship == "child not living with you") return "2";
  if (relationship == "other dependent") return "3";
  return "";
}

constexpr int kQualifyingAge = 13;  // child and dependent care: under 13

// Dependent i goes to row i of the table, so a seventh has no row and the list is refused before a
// field is typed.
AssertionResult enterDependents(ReturnEntry& e, const json& dependents) {
  if (dependents.size() > std::size(kDependentRows))
    return testing::AssertionFailure() << "more than six dependents need the dependents statement";
  for (size_t i = 0; i < dependents.size(); ++i) {
    const json& d = dependents[i];
    const std::string code = dependentCode(d.value("relationship", ""));
    if (code.empty()) return testing::AssertionFailure() << "no 6c code for " << d.dump();
    const DependentRow& row = kDependentRows[i];
    // ENTER returns the failed result at once, so the first refused step ends the whole entry and
    // its reason travels up through enterReturn() to the test.
    ENTER(e.type(row.code, code));
    ENTER(e.type(row.name, "CHILD " + std::to_string(i + 1)));
    ENTER(e.type(row.relation, "CHILD"));
    ENTER(e.type(row.months, "12"));
  }
  return testing::AssertionSuccess();
}

// Each W-2 is one attach, its boxes and one leave. The leave goes back to Form 1040, where the
// next attach needs to find its line.
AssertionResult enterW2s(ReturnEntry& e, const json& w2s, bool joint) {
  int n = 0;
  for (const json& w : w2s) {
    const bool spouse = w.value("owner", "taxpayer") == "spouse";
    ENTER(spouse ? e.attach(f::w2WagesSpouse) : e.attach(f::w2WagesYou));
    // Typed on a joint return only: on a single return the editor refuses a "2" here as protected,
    // as return_entry_test.cpp checks.
    if (joint) ENTER(e.type(forms::w2::owner, spouse ? "2" : "1"));
    ENTER(e.type(forms::w2::employer, "EMPLOYER " + std::to_string(++n)));
    const std::pair<const char*, forms::AmountField<forms::w2::kFormNumber>> boxes[] = {
        {"wages", forms::w2::box10Wages},
        {"federal_withholding", forms::w2::box9FederalTax},
        {"social_security_wages", forms::w2::box12SsWages},
        {"medicare_wages", forms::w2::box14MedicareWages},
    };
    // A non-zero amount also proves that the key exists, which w[name] needs on a const object.
    // Absent and zero boxes stay untouched.
    for (const auto& [name, box] : boxes)
      if (cents(w.value(name, json())) != 0) ENTER(e.type(box, typed(w[name])));
    ENTER(e.leave());
  }
  return testing::AssertionSuccess();
}

// Interest and dividends over $400 go on Schedule B, which then writes both
// lines; smaller amounts are typed on lines 8a and 9.
constexpr int32_t kScheduleBThreshold = 40000;

AssertionResult enterInterestAndDividends(ReturnEntry& e, const json& in) {
  const int32_t interest = cents(in.value("taxable_interest", json()));
  const int32_t dividends = cents(in.value("dividends", json()));
  if (interest > kScheduleBThreshold || dividends > kScheduleBThreshold) {
    namespace b = forms::schB;
    ENTER(e.attach(f::line8a));
    if (interest) {
      ENTER(e.type(b::payer1, "SAVINGS BANK"));
      ENTER(e.type(b::interest1, dollars(interest)));
    }
    if (dividends) {
      ENTER(e.type(b::divPayer1, "MUTUAL FUND"));
      ENTER(e.type(b::dividend1, dollars(dividends)));
    }
    return e.leave();
  }
  if (interest) ENTER(e.type(f::line8a, dollars(interest)));
  if (dividends) ENTER(e.type(f::line9, dollars(dividends)));
  return testing::AssertionSuccess();
}

// One row per holding period: the net as a sales price over a zero basis, or
// a basis over a zero price for a loss.
AssertionResult enterCapitalGains(ReturnEntry& e, const json& gains) {
  namespace d = forms::schD;
  const int32_t shortTerm = cents(gains.value("short_term_net", json()));
  const int32_t longTerm = cents(gains.value("long_term_net", json()));
  // Without a net gain or loss no Schedule D is attached.
  if (!shortTerm && !longTerm) return testing::AssertionSuccess();
  ENTER(e.attach(f::line13));
  if (shortTerm) {
    ENTER(e.type(d::line2aDesc1, "SHORT-TERM SALES"));
    // A net of 1500.00 is typed as sales. A net of -3094.31 is typed as a cost of 3094.31, so that
    // price less basis gives the loss again.
    ENTER(shortTerm > 0 ? e.type(d::line2aSales1, dollars(shortTerm)) : e.type(d::line2aCost1, dollars(-shortTerm)));
  }
  if (longTerm) {
    ENTER(e.type(d::line9aDesc1, "LONG-TERM SALES"));
    ENTER(longTerm > 0 ? e.type(d::line9aSales1, dollars(longTerm)) : e.type(d::line9aCost1, dollars(-longTerm)));
  }
  return e.leave();
}

AssertionResult enterItemized(ReturnEntry& e, const json& itemized) {
  namespace a = forms::schA;
  // Attached before the amounts are looked at, so an itemized block with nothing but zeros still
  // puts Schedule A on the return.
  ENTER(e.attach(f::itemized));
  // State and local income taxes paid during 1991 (none withheld on the W-2s).
  const std::pair<const char*, forms::AmountField<a::kFormNumber>> lines[] = {
      {"state_and_local_income_tax", a::line5b},
      {"real_estate_tax", a::line6},
      {"home_mortgage_interest", a::line9a},
      {"charitable_contributions", a::line13},
      {"miscellaneous_deductions_before_the_2_percent_floor", a::line20a},
  };
  for (const auto& [name, line] : lines)
    if (cents(itemized.value(name, json())) != 0) ENTER(e.type(line, typed(itemized[name])));
  return e.leave();
}

// Called only when child_care_expenses is non-zero, which is why the plain index below finds the
// key.
AssertionResult enterChildCare(ReturnEntry& e, const json& in) {
  namespace c = forms::f2441;
  ENTER(e.attach(f::line41));
  ENTER(e.type(c::provider1Name, "DAY CARE CENTER"));
  ENTER(e.type(c::provider1Amount, typed(in["child_care_expenses"])));
  int qualifying = 0;
  // A dependent aged 12 counts and one aged 13 does not. Without an age the default is 13, so that
  // dependent is not counted either.
  for (const json& d : in.value("dependents", json::array()))
    if (d.value("age", kQualifyingAge) < kQualifyingAge) ++qualifying;
  ENTER(e.type(c::line3, std::to_string(qualifying)));
  if (qualifying >= 1) ENTER(e.type(c::person1, "CHILD 1"));
  if (qualifying >= 2) ENTER(e.type(c::person2, "CHILD 2"));
  return e.leave();
}

AssertionResult enterBusinesses(ReturnEntry& e, const json& businesses, bool joint) {
  namespace c = forms::schC;
  // Each business gets its own Schedule C. The net profit is read by plain index and typed even
  // when it is zero, so each entry must have one.
  for (const json& b : businesses) {
    ENTER(e.attach(f::line12));
    if (joint) ENTER(e.type(c::owner, b.value("owner", "taxpayer") == "spouse" ? "2" : "1"));
    ENTER(e.type(c::lineA, "CONSULTING"));
    // The net profit as receipts without expenses.
    ENTER(e.type(c::line1, typed(b["net_profit"])));
    ENTER(e.leave());
  }
  return testing::AssertionSuccess();
}

// The 1990 overpayment applied, then the four 1991 installments.
AssertionResult enterEstimatedPayments(ReturnEntry& e, const json& payments) {
  // The position in the list chooses the line, so a zero has to keep its place: "0", "500.00"
  // types nothing for 1990 and 500.00 as the first installment.
  const forms::AmountField<1> lines[] = {f::est1990, f::estPay1, f::estPay2, f::estPay3, f::estPay4};
  if (payments.size() > std::size(lines)) return testing::AssertionFailure() << "more than five estimated payments";
  for (size_t i = 0; i < payments.size(); ++i)
    if (cents(payments[i]) != 0) ENTER(e.type(lines[i], typed(payments[i])));
  return testing::AssertionSuccess();
}

// The filing status goes in before the W-2s because it decides whether their owner can be typed.
// The schedules are each attached and left again, and the recalculation comes last so that it
// works on the complete entry.
AssertionResult enterReturn(ReturnEntry& e, const json& r) {
  const json& in = r["inputs"];
  const int status = in.value("filing_status", 1);
  const bool joint = status == 2;
  ENTER(e.newForm1040());
  ENTER(e.type(f::filingStatus, std::to_string(status)));
  if (in.value("taxpayer_65_or_older", false)) ENTER(e.type(f::line33aYou65, "X"));
  if (in.value("spouse_65_or_older", false)) ENTER(e.type(f::line33aSpouse65, "X"));
  ENTER(enterDependents(e, in.value("dependents", json::array())));
  ENTER(enterW2s(e, in.value("w2", json::array()), joint));
  ENTER(enterInterestAndDividends(e, in));
  if (cents(in.value("unemployment_compensation", json()))) ENTER(e.type(f::line20, typed(in["unemployment_compensation"])));
  if (cents(in.value("social_security_benefits", json()))) ENTER(e.type(f::line21a, typed(in["social_security_benefits"])));
  if (cents(in.value("taxable_pensions", json()))) {
    // Only the taxable part is known: it stands for the whole as well.
    ENTER(e.type(f::line17a, typed(in["taxable_pensions"])));
    ENTER(e.type(f::line17b, typed(in["taxable_pensions"])));
  }
  if (in.contains("capital_gains")) ENTER(enterCapitalGains(e, in["capital_gains"]));
  if (in.contains("itemized")) ENTER(enterItemized(e, in["itemized"]));
  if (cents(in.value("child_care_expenses", json()))) ENTER(enterChildCare(e, in));
  if (in.contains("schedule_c")) ENTER(enterBusinesses(e, in["schedule_c"], joint));
  if (in.contains("estimated_tax_payments")) ENTER(enterEstimatedPayments(e, in["estimated_tax_payments"]));
  if (r["expected"].contains("alternative_minimum_tax")) {
    ENTER(e.attach(f::line48));
    ENTER(e.leave());
  }
  ENTER(e.recalculateReturn());
  return e.recalculate();
}

// ---------------------------------------------------------------------------
// The reference figures as Form 1040 lines

struct ResultLine {
  // Spelled as in the "expected" object of the reference file, since resultLine() looks figures up
  // by it.
  const char* key;
  const char* lines;
  std::function<int32_t(const ReturnEntry&)> value;
};

const std::vector<ResultLine>& resultLines() {
  static const std::vector<ResultLine> table = {
      {"adjusted_gross_income", "line 31", [](const ReturnEntry& e) { return e.amount(f::line31); }},
      {"deduction", "line 34", [](const ReturnEntry& e) { return e.amount(f::line34); }},
      {"exemptions", "line 36", [](const ReturnEntry& e) { return e.amount(f::line36); }},
      {"taxable_income", "line 37", [](const ReturnEntry& e) { return e.amount(f::line37); }},
      {"tax", "lines 38 + 39", [](const ReturnEntry& e) { return e.amount(f::line38) + e.amount(f::line39); }},
      {"child_care_credit", "line 41", [](const ReturnEntry& e) { return e.amount(f::line41); }},
      {"self_employment_tax", "line 47", [](const ReturnEntry& e) { return e.amount(f::line47); }},
      {"alternative_minimum_tax", "line 48", [](const ReturnEntry& e) { return e.amount(f::line48); }},
      {"earned_income_credit", "line 56", [](const ReturnEntry& e) { return e.amount(f::line56); }},
      {"income_tax_after_credits_and_amt", "line 46 + line 48 - line 56",
       [](const ReturnEntry& e) { return e.amount(f::line46) + e.amount(f::line48) - e.amount(f::line56); }},
      {"amount_owed_or_refund_negative", "line 64 - line 61",
       [](const ReturnEntry& e) { return e.amount(f::line64) - e.amount(f::line61); }},
  };
  return table;
}

const ResultLine* resultLine(const std::string& key) {
  for (const ResultLine& l : resultLines())
    if (key == l.key) return &l;
  return nullptr;
}

constexpr const char* kDefaultTolerance = "0.02";
// These two keys repeat the spelling in resultLines(). The test uses them to pass a tolerance from
// one figure to the other, so a renamed key must change here too.
constexpr const char* kOwedKey = "amount_owed_or_refund_negative";
constexpr const char* kTaxAfterCreditsKey = "income_tax_after_credits_and_amt";

// Lists of objects print one numbered row per item, such as "w2 1: owner taxpayer wages 35000.00",
// and an object prints as one row. Other values follow their name, and empty lists are left out.
std::string inputsText(const json& in) {
  std::ostringstream s;
  for (const auto& [name, value] : in.items()) {
    // The empty() test must come before value[0], which a const array without elements does not
    // allow.
    if (value.is_array() && !value.empty() && value[0].is_object()) {
      int n = 0;
      for (const json& item : value) {
        s << "    " << name << " " << ++n << ":";
        for (const auto& [k, v] : item.items()) s << " " << k << " " << (v.is_string() ? v.get<std::string>() : v.dump());
        s << "\n";
      }
    } else if (value.is_object()) {
      s << "    " << name << ":";
      for (const auto& [k, v] : value.items()) s << " " << k << " " << (v.is_string() ? v.get<std::string>() : v.dump());
      s << "\n";
    } else if (!(value.is_array() && value.empty())) {
      s << "    " << name << ": " << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
    }
  }
  return s.str();
}

// The set is sorted, so the same failures give the same text, in the form split() reads back.
std::string joined(const std::set<std::string>& keys) {
  std::string s;
  for (const std::string& k : keys) s += (s.empty() ? "" : " ") + k;
  return s;
}

// Order, repeated blanks and duplicate keys in a row make no difference, because the result is
// compared as a set.
std::set<std::string> split(const std::string& text) {
  std::set<std::string> keys;
  std::istringstream in(text);
  for (std::string k; in >> k;) keys.insert(k);
  return keys;
}

// Null means that the return has no row, so none of its lines may be off.
const reference_test::KnownFailure* knownFailure(int id) {
  for (const reference_test::KnownFailure& k : reference_test::kKnownFailures)
    if (k.id == id) return &k;
  return nullptr;
}

class ReferenceReturn : public testing::TestWithParam<int> {};

// Enters one return, compares each expected figure and collects the keys that are off. Without a
// known failure that set must be empty; with one it must equal the row's lines exactly.
TEST_P(ReferenceReturn, Form1040ResultsMatchThe1991Calculator) {
  const int id = GetParam();
  const json* r = referenceReturn(id);
  ASSERT_NE(r, nullptr) << "return " << id << " is not in the reference file";

  ReturnEntry entry;
  // Fatal, because the results of a half-entered return would say nothing about the calculation.
  ASSERT_TRUE(enterReturn(entry, *r)) << "return " << id << " could not be entered\n" << inputsText((*r)["inputs"]);

  std::set<std::string> failing;
  std::ostringstream report;
  report << "Return " << id << " (1991 reference):\n";
  // Each return needs this object, if only an empty one: value() throws on anything that is not an
  // object.
  const json& tolerances = (*r)["tolerance"];
  for (const auto& [key, figure] : (*r)["expected"].items()) {
    const ResultLine* line = resultLine(key);
    if (!line) {
      // Not fatal, so the remaining figures are still compared and reported.
      ADD_FAILURE() << "return " << id << ": no Form 1040 line for the reference figure " << key;
      continue;
    }
    const int32_t expected = cents(figure);
    int32_t tolerance = cents(tolerances.value(key, std::string(kDefaultTolerance)));
    // The amount owed is the tax after credits plus exact amounts: it
    // carries that figure's tolerance (the earned income credit's table
    // rows against the calculator's formula).
    if (key == kOwedKey) tolerance = std::max(tolerance, cents(tolerances.value(kTaxAfterCreditsKey, "0")));
    const int32_t actual = line->value(entry);
    // Two int32_t amounts of opposite sign can lie further apart than an int32_t holds, hence 64
    // bits. With the figures in known_failures.h, the tax of return 38 gives 3781348 - 3821065 =
    // -39717 cents, far outside a tolerance of 2.
    const int64_t difference = int64_t(actual) - expected;
    const bool within = (difference < 0 ? -difference : difference) <= tolerance;
    if (!within) failing.insert(key);
    report << (within ? "    " : "  * ") << line->lines << " (" << key << "): KEV91 " << dollars(actual)
           << ", reference " << dollars(expected) << ", tolerance " << dollars(tolerance) << "\n";
  }
  report << "  inputs:\n" << inputsText((*r)["inputs"]) << "  entered:\n" << entry.journal();

  const reference_test::KnownFailure* known = knownFailure(id);
  if (!known) {
    EXPECT_TRUE(failing.empty()) << "lines off (*): " << joined(failing) << "\n" << report.str();
    return;
  }
  std::string reasons;
  for (const char* reason : known->reasons) reasons += std::string(reasons.empty() ? "" : "; ") + reason;
  // GTEST_SKIP returns from the test, so the failure below is reached only when the two sets
  // differ. A known failure thus shows as skipped, not as passed.
  if (failing == split(known->lines)) GTEST_SKIP() << "known failure: " << reasons << "\n" << report.str();
  // Lines that came right count as a change just like new ones that went wrong. The suggested row
  // leaves the reasons as {...}, to be filled in by hand.
  ADD_FAILURE() << "return " << id << " was listed as failing in \"" << known->lines << "\" (" << reasons
                << ") and now fails in \"" << joined(failing) << "\": "
                << (failing.empty() ? "remove its row from tests/reference/known_failures.h"
                                    : "update its row in tests/reference/known_failures.h to\n    {" +
                                          std::to_string(id) + ", \"" + joined(failing) + "\", {...}},")
                << "\n"
                << report.str();
}

INSTANTIATE_TEST_SUITE_P(Returns1991, ReferenceReturn, testing::ValuesIn(referenceIds()),
                         [](const testing::TestParamInfo<int>& p) {
                           // Return 7 is named Return07, which keeps the names in numeric order.
                           // Test names must be unique, so two returns cannot share an id.
                           return std::string(p.param < 10 ? "Return0" : "Return") + std::to_string(p.param);
                         });

// Covers what the parameterized test cannot notice: with an unreadable file it has no instances,
// and a known failure whose id is not in the file is not looked up by it.
TEST(ReferenceFile, HoldsFortyReturnsWithTheirFiguresAndEveryFigureHasAForm1040Line) {
  const json& file = referenceFile();
  ASSERT_TRUE(file.is_object()) << "tests/data/reference-returns-1991.json could not be read";
  ASSERT_EQ(file["returns"].size(), 40u);
  for (const json& r : file["returns"]) {
    EXPECT_FALSE(r["expected"].empty()) << "return " << r["id"];
    for (const auto& [key, figure] : r["expected"].items()) EXPECT_NE(resultLine(key), nullptr) << key;
  }
  for (const reference_test::KnownFailure& k : reference_test::kKnownFailures) {
    EXPECT_NE(referenceReturn(k.id), nullptr) << "known failure of a return the file does not hold: " << k.id;
    // A row without lines would equal the empty set of a return that matches, and the test would
    // skip that return instead of passing it.
    EXPECT_FALSE(split(k.lines).empty()) << "return " << k.id << ": a known failure names the lines that fail";
    EXPECT_FALSE(k.reasons.empty()) << "return " << k.id << ": a known failure says why";
  }
}

}  // namespace
