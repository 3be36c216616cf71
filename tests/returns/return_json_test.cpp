// A return file exported as JSON and imported again is the same file, byte
// for byte; a JSON text that does not describe a return is refused with the
// path of the bad value, and nothing is made of it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/recalculation.h"
#include "convert/conversion.h"
#include "forms/kinds.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "returns/json_values.h"
#include "returns/return_json.h"
#include "returns/return_letters.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "returns_fixture.h"
#include "support/random_prior_year.h"

namespace {

namespace dos = platform::dos;
using returns_test::ReturnsTest;
using Json = nlohmann::ordered_json;

// Form numbers, as addCopy takes them. They are not positions in the return: the first Schedule C
// is form 5 but copy 1.
constexpr int kScheduleC = 5, kScheduleD = 6, kScheduleDLong = 7, kForm8582 = 32, kWorksheet1 = 49, kW2 = 43;

std::vector<uint8_t> fileBytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// "" when the files are equal, else where they part.
std::string difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a == b) return "";
  // When one file is the beginning of the other, the scan stops at the shorter one's end and
  // reports that length: 1 2 against 1 2 3 gives byte 2.
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
         std::to_string(at);
}

class ReturnJson : public ReturnsTest {
 protected:
  // The file's JSON, imported again: the bytes it gives.
  std::vector<uint8_t> throughJson(const std::vector<uint8_t>& file, std::string* json = nullptr) {
    // The checks are EXPECT because gtest's ASSERT forms cannot stand in a function that returns a
    // value. The work file is reset before the export and again before the import, so that the
    // import does not start from what the export left.
    std::string text, problem;
    EXPECT_EQ(forms::resetWorkFile('2'), 1);
    EXPECT_EQ(returns::exportReturnJson(file, text, problem), 0) << problem;
    if (json) *json = text;
    EXPECT_EQ(forms::resetWorkFile('2'), 1);
    std::vector<uint8_t> again;
    returns::JsonRefusal refusal;
    EXPECT_TRUE(returns::importReturnJson(text, again, refusal)) << refusal.path << ": " << refusal.reason;
    return again;
  }

  // A return as the editor leaves it: copies of several forms with values
  // in most lines, links, an override, a line the editor protected, the
  // summary area, both letters.
  std::vector<uint8_t> editedReturn() {
    // The order of these calls fixes the copy numbers the test looks up: 0 is Form 1040, 1 and 3
    // are the Schedule Cs, 2 is Schedule D, 5 the W-2 and 7 the worksheet. A call put in between
    // shifts them.
    fillCopy(0);
    fillCopy(addCopy(kScheduleC, 0, 88, "FIRST BUSINESS"));
    fillCopy(addCopy(kScheduleD, 0, 89, ""));
    const int second = addCopy(kScheduleC, 0, 88, "SECOND BUSINESS");
    fillCopy(second);
    // formTables describes the current form, so this has to come while the second Schedule C is
    // open. The bit ends up in copy 3's saved type codes, where the test expects 0x81, that is
    // 0x80 over 0x01.
    forms::model().formTables.fields[0].typeCode |= 0x80;   // the owner choice, protected
    fillCopy(addCopy(kScheduleDLong, 2, 146, "BROKER"));
    fillCopy(addCopy(kW2, 0, 75, "ACME"));
    const int f8582 = addCopy(kForm8582, 0, 73, "");
    fillCopy(f8582);
    addCopy(kWorksheet1, f8582, 0, "");
    // The line links in a catalogue entry belong to the form's active copy, so copy 0 is opened
    // before one is changed. Link 1 is lastName's, and 0x80 in it comes out as overridden.
    openCopy(0);
    forms::catalogEntry(1).lineLinks[1] = 0x80;
    // 13 is odd, so a value does not come back within 256 bytes, and a shifted block would show as
    // a difference.
    for (int i = 0; i < forms::kSummaryAreaSize; ++i) forms::model().summaryArea[i] = uint8_t(i * 13 + 1);
    returns::ReturnLetters& letters = returns::returnLetters();
    letters.instructionFlag = letters.invoiceFlag = 'Y';
    std::memset(letters.instruction, ' ', sizeof letters.instruction);
    // The 25 counts bytes: 16 before the ½, 2 for the ½ in UTF-8 and 7 after it.
    std::memcpy(letters.instruction + 66, "Dear Mr. Smith, ½ of ...", 25);
    // Runs through the 256 byte values more than fifteen times, so zero bytes and control
    // characters have to survive the JSON text too.
    for (int i = 0; i < 3960; ++i) letters.invoice[i] = uint8_t(i % 256);
    // 0xAB is ½ in code page 437, which is how the description must read in the JSON.
    EXPECT_EQ(returns::writeReturnFile(onR("EDITED.R91"), "SMITH\xAB JONES"), 1);
    return fileBytes(readFile("EDITED.R91"));
  }
};

TEST_F(ReturnJson, AnEditedReturnComesBackByteForByte) {
  const std::vector<uint8_t> file = editedReturn();
  std::string text;
  EXPECT_EQ(difference(throughJson(file, &text), file), "");
  // Names are the data dictionary's; amounts exact decimal strings.
  const Json j = Json::parse(text);
  EXPECT_EQ(j["copies"][0]["form"], "f1040");
  EXPECT_EQ(j["copies"][1]["form"], "schC");
  EXPECT_EQ(j["copies"][1]["parent"]["line"], "line12");
  EXPECT_EQ(j["copies"][3]["saved"]["typeCodes"]["owner"], 0x81);
  EXPECT_EQ(j["copies"][0]["links"]["lastName"]["overridden"], true);
  EXPECT_EQ(j["copies"][0]["links"]["line12"]["supportedBy"], 3);
  EXPECT_EQ(j["copies"][5]["fields"]["box9FederalTax"], "5000.22");   // copy 5, field 3: 500022 cents
  EXPECT_EQ(j["description"], "SMITH½ JONES");
  EXPECT_FALSE(j["copies"][7].contains("fields"));   // the worksheet view's lines are the summary's
}

TEST_F(ReturnJson, RandomReturnsComeBackByteForByteAfterRecalculation) {
  const convert::ConversionTables tables;
  int compared = 0;
  for (int seed = 1; seed <= 150; ++seed) {
    test_support::RandomPriorYear random{uint32_t(seed)};
    writeFile("RANDOM.R90", random.file());
    const dos::Handle in = dos::open(onR("RANDOM.R90"), dos::Access::Read);
    const dos::Handle out = dos::create(onR("RANDOM.R91"));
    convert::ConversionReport report;
    const auto outcome = convert::convertRecords(in, out, seed % 3 == 0 ? '1' : '2', tables, report);
    dos::close(in);
    dos::close(out);
    // A random file that the conversion turns down is skipped and not counted, as is one that does
    // not load.
    if (outcome != convert::ConversionOutcome::Converted) continue;
    // The converted file itself, then as the program saves it.
    const std::vector<uint8_t> converted = fileBytes(readFile("RANDOM.R91"));
    ASSERT_EQ(forms::resetWorkFile('2'), 1);
    returns::LoadedReturn loaded;
    if (returns::loadReturnFile(onR("RANDOM.R91"), loaded) != 1) continue;
    calc::RecalculateReturn();
    // The save goes over RANDOM.R91, so the converted bytes have to be read before it.
    ASSERT_EQ(returns::writeReturnFile(onR("RANDOM.R91"), loaded.description), 1);
    const std::vector<uint8_t> saved = fileBytes(readFile("RANDOM.R91"));
    EXPECT_EQ(difference(throughJson(saved), saved), "") << "seed " << seed;
    // A converted file's records are the utility's; it is taken as well.
    std::string text;
    EXPECT_FALSE(throughJson(converted, &text).empty()) << "seed " << seed;
    ++compared;
  }
  // Keeps the test from passing when nearly all seeds were skipped and little was compared.
  EXPECT_GT(compared, 40);
}

TEST_F(ReturnJson, TextsAndAmountsKeepEveryByteAndCent) {
  using namespace returns::json;
  for (int b = 0; b < 256; ++b) {
    const uint8_t byte = uint8_t(b);
    // The expected string is built with a length, so that byte 0 is compared as one character and
    // not as an empty string.
    EXPECT_EQ(bytesOf(textOf(&byte, 1)), std::string(1, char(byte))) << b;
  }
  // nullopt means the text is refused. A single decimal counts tens of cents, so 12.5 is 1250. The
  // limits are those of int32_t in cents, and the negative side reaches one cent further:
  // -21474836.48 is taken while 21474836.48 is not.
  const struct {
    const char* text;
    std::optional<int32_t> cents;
  } amounts[] = {{"1234.56", 123456}, {"-0.05", -5}, {"12.5", 1250}, {"7", 700}, {"21474836.47", INT32_MAX},
                 {"-21474836.48", INT32_MIN}, {"21474836.48", std::nullopt}, {"1.234", std::nullopt},
                 {"1,000.00", std::nullopt}, {"12.", std::nullopt}, {".5", std::nullopt}, {"", std::nullopt},
                 {"-", std::nullopt}, {"1e3", std::nullopt}};
  for (const auto& a : amounts) EXPECT_EQ(centsOf(a.text), a.cents) << a.text;
  // The sign of -5 has to survive although its whole dollars are 0, and INT32_MIN has to come back
  // although its magnitude does not fit an int32_t.
  for (int32_t v : {0, 5, -5, 100, -123456, INT32_MAX, INT32_MIN}) EXPECT_EQ(centsOf(decimalOf(v)), v);
}

// A small valid return, then each bad change of it with the path and the
// words of its refusal.
TEST_F(ReturnJson, DamagedTextsAreRefusedWithThePathOfTheBadValue) {
  // Two numberings meet here. "copy" counts from 1 within a form, while "supportedBy" is a
  // position in "copies" counted from 0, so both 1s lead to the schC entry. A link must name a
  // copy whose parent line is that very line, which is why line12 stands in both places.
  const Json good = Json::parse(R"({
    "copies": [
      {"form": "f1040", "fields": {"firstName": "ANN", "filingStatus": "1", "line7": "100.00"},
       "links": {"line12": {"supportedBy": 1}}},
      {"form": "schC", "copy": 1, "parent": {"form": "f1040", "copy": 1, "line": "line12"},
       "fields": {"owner": "1"}}
    ]})");
  std::vector<uint8_t> file;
  returns::JsonRefusal refusal;
  ASSERT_TRUE(returns::importReturnJson(good.dump(), file, refusal)) << refusal.path << ": " << refusal.reason;

  // The path is where the refusal must point, written as a JSON pointer, and words is just a part
  // of the reason, so the rest of its wording is free to change. A null damage stands for text
  // that does not parse; its path is empty.
  const struct {
    const char* name;
    std::function<void(Json&)> damage;
    const char* path;
    const char* words;
  } cases[] = {
      {"unknown form", [](Json& j) { j["copies"][1]["form"] = "schZ"; }, "/copies/1/form", "no form is named"},
      {"unknown field", [](Json& j) { j["copies"][0]["fields"]["line99"] = "1.00"; }, "/copies/0/fields/line99",
       "is not a line of"},
      {"amount as a number", [](Json& j) { j["copies"][0]["fields"]["line7"] = 100; }, "/copies/0/fields/line7",
       "must be a decimal string"},
      {"three decimals", [](Json& j) { j["copies"][0]["fields"]["line7"] = "1.001"; }, "/copies/0/fields/line7",
       "at most two decimals"},
      {"amount past 32 bits", [](Json& j) { j["copies"][0]["fields"]["line7"] = "30000000.00"; },
       "/copies/0/fields/line7", "within 32 bits"},
      {"text too wide", [](Json& j) { j["copies"][0]["fields"]["firstName"] = std::string(21, 'A'); },
       "/copies/0/fields/firstName", "longer than its 20 characters"},
      {"mark of two characters", [](Json& j) { j["copies"][0]["fields"]["filingStatus"] = "12"; },
       "/copies/0/fields/filingStatus", "longer than its 1 characters"},
      {"character outside code page 437", [](Json& j) { j["copies"][0]["fields"]["firstName"] = "ANN \u20ac"; },
       "/copies/0/fields/firstName", "code page 437"},
      {"main form not first", [](Json& j) { std::swap(j["copies"][0], j["copies"][1]); }, "/copies/0/form",
       "must be the main form"},
      {"copy out of order", [](Json& j) { j["copies"][1]["copy"] = 2; }, "/copies/1/copy", "this one is copy 1"},
      {"parent line unknown", [](Json& j) { j["copies"][1]["parent"]["line"] = "nowhere"; },
       "/copies/1/parent/line", "is not a line of Form 1040"},
      {"parent copy missing", [](Json& j) { j["copies"][1]["parent"] = {{"form", "schD"}, {"line", "line1"}}; },
       "/copies/1/parent", "comes before this copy"},
      {"no parent", [](Json& j) { j["copies"][1].erase("parent"); }, "/copies/1/parent", "is missing"},
      {"link to no copy", [](Json& j) { j["copies"][0]["links"]["line12"]["supportedBy"] = 5; },
       "/copies/0/links/line12/supportedBy", "has no copy 5"},
      {"link to a copy of another line", [](Json& j) { j["copies"][0]["links"]["line7"] = {{"supportedBy", 1}}; },
       "/copies/0/links/line7/supportedBy", "does not support this line"},
      {"unknown member", [](Json& j) { j["copies"][1]["colour"] = "red"; }, "/copies/1/colour", "not a member"},
      {"summary entry unknown", [](Json& j) { j["summary"] = {{"nothing", "1.00"}}; }, "/summary/nothing",
       "not an entry of the summary area"},
      {"summary array short", [](Json& j) { j["summary"] = {{"schCNetProfit", {"1.00"}}}; }, "/summary/schCNetProfit",
       "array of 5 values"},
      {"letter too long", [](Json& j) { j["letters"] = {{"invoice", Json::array({std::string(67, 'x')})}}; },
       "/letters/invoice/0", "longer than"},
      {"not JSON", nullptr, "", "not JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // This unclosed text is what the case without a damage function imports; the others replace
    // it.
    std::string text = "{\"copies\": [";
    if (c.damage) {
      Json bad = good;
      c.damage(bad);
      text = bad.dump();
    }
    // Filled beforehand, so that finding it empty shows the refusal cleared it.
    std::vector<uint8_t> out{1, 2, 3};
    ASSERT_FALSE(returns::importReturnJson(text, out, refusal));
    EXPECT_EQ(refusal.path, c.path);
    EXPECT_NE(refusal.reason.find(c.words), std::string::npos) << refusal.reason;
    EXPECT_TRUE(out.empty());
  }

  // Six Schedule C copies: the sixth is beyond the form's limit of five.
  Json many = good;
  // The copies are numbered in order because a wrong number is itself a reason for refusal. With
  // f1040 at position 0 and copy 1 at position 1, copy 6 lands at position 6, the path expected
  // below.
  for (int n = 2; n <= 6; ++n) {
    Json c = good["copies"][1];
    c["copy"] = n;
    many["copies"].push_back(c);
  }
  ASSERT_FALSE(returns::importReturnJson(many.dump(), file, refusal));
  EXPECT_EQ(refusal.path, "/copies/6");
  EXPECT_NE(refusal.reason.find("beyond the limit of 5 copies"), std::string::npos) << refusal.reason;
}

}  // namespace
