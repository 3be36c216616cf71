// KEV91 from the command line, without a screen: returns made with
// --import from JSON, recalculated with --recalc over worker processes, and
// their --export agree with recalculating each return through the model.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/recalculation.h"
#include "field_names.h"
#include "fields/f1040.h"
#include "forms/form_values.h"
#include "forms/kinds.h"
#include "forms/work_file.h"
#include "layout_shapes.h"
#include "returns/json_values.h"
#include "returns/return_json.h"
#include "returns/return_loader.h"
#include "returns/return_writer.h"
#include "returns_fixture.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using returns_test::ReturnsTest;

// The loop below uses seeds 1 to 200, so RET0 is made from seed 1 and RET199 from seed 200.
constexpr int kReturns = 200;
// Form numbers, used as they are to look up each form's names and its compiled layout.
constexpr int kW2 = 43, kScheduleB = 3, kScheduleC = 5, kScheduleA = 2;

// A file that cannot be opened reads as an empty string, the same as an empty file, so the tests
// check existence separately where it matters.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns made at random from a seed, as a preparer enters them: a main
// form with its filing status and names, W-2s, Schedules A, B and C on
// their lines, each line linked to the copy attached to it, amounts in the
// lines the user types.
class RandomReturnJson {
 public:
  // The same seed makes the same return in every run: a failing RET12 can be made again from seed
  // 13.
  explicit RandomReturnJson(uint32_t seed) : rng_(seed) {}

  // Builds the main form as copy 0 and appends each attached copy after it. The order of the draws
  // decides the return, so a pick added or moved here changes the returns that all seeds give.
  Json make() {
    // One return in five has form 37 as its main form; it gets W-2s only, since the schedules
    // below sit on lines of form 1.
    const bool a = pick(5) == 0;
    const int main = a ? 37 : 1;
    // pick(5) gives 0 to 4, so the status is a character from '1' to '5'.
    const char status = char('1' + pick(5));
    Json copies = Json::array();
    Json m = copyOf(main, 1 + pick(8));
    // Set after copyOf, so that a value drawn at random for either field is replaced.
    m["fields"]["filingStatus"] = std::string(1, status);
    m["fields"]["firstName"] = "TAXPAYER" + std::to_string(pick(1000));
    copies.push_back(m);
    const std::string mainName = forms::namedForm(main)->name;
    // Adds one copy and ties both ends together: the copy names its parent line, and the main
    // form's line names the copy.
    auto attach = [&](int form, int line, int sequence) {
      Json c = copyOf(form, 3 + pick(8));
      c["copy"] = sequence;
      c["parent"] = {{"form", mainName}, {"copy", 1}, {"line", forms::namedForm(main)->fieldNames[line]}};
      // Where the form's first field is of kind 'B' it is set to "1" or "2"; "2" can come only
      // with filing status '2', and then in half the cases.
      if (forms::kindLetter(forms::compiledFormShape(form)->fields[0].typeCode) == 'B' && form != kScheduleA)
        c["fields"][forms::namedForm(form)->fieldNames[0]] = status == '2' && pick(2) ? "2" : "1";
      // Must come before the push_back: the array's size is then the index the new copy is about
      // to take. The first W-2 gets 1, as the main form is 0. Further W-2s on the same line
      // overwrite the link, so three of them leave it at 3. It is written through copies[0]
      // because the array holds its own copy of m.
      copies[0]["links"][forms::namedForm(main)->fieldNames[line]] = {{"supportedBy", copies.size()}};
      copies.push_back(c);
    };
    const int w2s = pick(4);
    // Copies of a form are numbered from 1, and with no W-2 drawn the loop does nothing.
    for (int n = 1; n <= w2s; ++n) attach(kW2, main == 1 ? 75 : 65, n);
    if (!a && pick(2)) attach(kScheduleB, 83, 1);
    if (!a && pick(3) == 0) attach(kScheduleC, 88, 1);
    if (!a && pick(3) == 0) attach(kScheduleA, 136, 1);
    return Json{{"description", "RANDOM " + std::to_string(pick(100000))}, {"copies", copies}};
  }

 private:
  // Gives 0 to n - 1; n must be positive. A plain remainder is used, whose results are the same
  // with every standard library, unlike those of the library's distributions.
  int pick(int n) { return int(rng_() % uint32_t(n)); }

  // Amounts and texts in lines the user may type into.
  Json copyOf(int form, int lines) {
    // The count is of draws, not of fields filled: a draw that hits an unsuitable field is not
    // repeated, and a field drawn twice keeps its last value. A copy may therefore end up with no
    // fields at all.
    const forms::LayoutShape* shape = forms::compiledFormShape(form);
    const forms::NamedForm* names = forms::namedForm(form);
    Json c = {{"form", names->name}};
    Json fields = Json::object();
    for (int n = 0; n < lines; ++n) {
      const int k = pick(shape->fieldCount);
      const forms::FieldShape& f = shape->fields[k];
      if (f.typeCode & 0x80) continue;   // computed or shown only
      // The paid-preparer block comes from the program's set-up.
      if (std::string(names->fieldNames[k]).rfind("prep", 0) == 0) continue;
      const char kind = forms::kindLetter(f.typeCode);
      // Amounts are in cents, here from 0 to 4,999,999, that is up to $49,999.99.
      if (kind == '$') fields[names->fieldNames[k]] = returns::json::decimalOf(pick(5000000));
      else if (kind == 'A' && f.width >= 4 && !*f.lineCode) fields[names->fieldNames[k]] = "T" + std::to_string(pick(999));
    }
    c["fields"] = fields;
    return c;
  }

  std::mt19937 rng_;
};

// Gives each test a directory of its own with a copy of the program in it, and runs the program
// there as a separate process.
class BatchCommand : public ReturnsTest {
 protected:
  void SetUp() override {
    ReturnsTest::SetUp();
    // mkdtemp writes the name it chose over the X's, so this has to be an array that can be
    // changed.
    char pattern[] = "/tmp/kev91-batchXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ + "/program");
    for (const auto& entry : fs::directory_iterator(KEV91_DIST_DIR))
      fs::copy_file(entry.path(), dir_ + "/program/" + entry.path().filename().string());
    // Set in this process's environment, which the commands started from it inherit.
    setenv("KEV91_CLOCK", "1992-04-10T09:30:00", 1);
  }
  void TearDown() override {
    unsetenv("KEV91_CLOCK");
    fs::remove_all(dir_);
    ReturnsTest::TearDown();
  }

  struct Run {
    int exitCode;
    std::string out, err;
  };
  // The arguments go through the shell unquoted, so blanks separate them and file names are
  // relative to dir_. Both output files are overwritten by the next run, which is why their text
  // is read into the result at once. Input comes from /dev/null, so the program cannot wait for a
  // key.
  Run kev91(const std::string& arguments) const {
    const std::string command = "cd " + dir_ + " && " + dir_ + "/program/KEV91 " + arguments + " >" + dir_ +
                                "/out.txt 2>" + dir_ + "/err.txt </dev/null";
    const int status = std::system(command.c_str());
    // An exit code of -1 means that the shell did not end normally, so it matches none of the
    // codes the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir_ + "/out.txt"), slurp(dir_ + "/err.txt")};
  }

  // The JSON without what each save puts in it of its own (time, work-file
  // places).
  static Json withoutSaves(Json j) {
    // The parameter is a copy, so the caller's JSON keeps its marks.
    j.erase("saved");
    for (Json& c : j["copies"]) c.erase("saved");
    return j;
  }

  std::string dir_;
};

TEST_F(BatchCommand, ImportedReturnsRecalculatedOnFourWorkersAgreeWithTheModel) {
  fs::create_directories(dir_ + "/json");
  fs::create_directories(dir_ + "/made");
  fs::create_directories(dir_ + "/calc");
  std::string names;
  for (int i = 0; i < kReturns; ++i) {
    const std::string n = "RET" + std::to_string(i);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program reads it.
    std::ofstream(dir_ + "/json/" + n + ".json") << RandomReturnJson(uint32_t(i + 1)).make().dump();
    const Run made = kev91("--import json/" + n + ".json made/" + n + ".R91");
    ASSERT_EQ(made.exitCode, 0) << n << ": " << made.err;
    // The program recalculates the file in calc, while the one in made stays as imported for the
    // model to start from.
    fs::copy_file(dir_ + "/made/" + n + ".R91", dir_ + "/calc/" + n + ".R91");
    names += " calc/" + n + ".R91";
  }

  const Run recalc = kev91("--recalc --jobs 4" + names);
  ASSERT_EQ(recalc.exitCode, 0) << recalc.err;
  EXPECT_EQ(recalc.err, "");
  std::istringstream lines(recalc.out);
  std::vector<std::string> reported;
  for (std::string line; std::getline(lines, line);) reported.push_back(line);
  // One line is expected for each return. They are compared by index below, so they must come in
  // the order of the command line whichever worker finishes first.
  ASSERT_EQ(reported.size(), size_t(kReturns));

  for (int i = 0; i < kReturns; ++i) {
    const std::string n = "RET" + std::to_string(i);
    SCOPED_TRACE(n);
    // The same return recalculated here, through the model.
    writeFile("ONE.R91", slurp(dir_ + "/made/" + n + ".R91"));
    // Each return starts from an empty work file, so nothing of the one before it can enter the
    // figures.
    ASSERT_EQ(forms::resetWorkFile('2'), 1);
    returns::LoadedReturn loaded;
    ASSERT_EQ(returns::loadReturnFile(onR("ONE.R91"), loaded), 1);
    calc::RecalculateReturn();
    const forms::f1040::Values main;
    const std::string agi = returns::json::decimalOf(main.amount(forms::f1040::line31));
    const std::string tax = returns::json::decimalOf(main.amount(forms::f1040::line53));
    // The model's result is saved and exported too, so that both sides of the comparison have gone
    // through a save and an export.
    ASSERT_EQ(returns::writeReturnFile(onR("ONE.R91"), loaded.description), 1);
    const returns_test::Bytes here = readFile("ONE.R91");
    std::string expected, problem;
    ASSERT_EQ(forms::resetWorkFile('2'), 1);
    ASSERT_EQ(returns::exportReturnJson(std::vector<uint8_t>(here.begin(), here.end()), expected, problem), 0);

    const Run exported = kev91("--export calc/" + n + ".R91");
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // The ordered JSON type compares its members in sequence, so the keys must also come in the
    // same order.
    EXPECT_EQ(withoutSaves(Json::parse(exported.out)), withoutSaves(Json::parse(expected)));
    // A search from the end limited to position 0 tests how the line begins. The report gives the
    // file's name without its directory.
    EXPECT_EQ(reported[size_t(i)].rfind(n + ".R91: filing status ", 0), 0u) << reported[size_t(i)];
    EXPECT_NE(reported[size_t(i)].find(", AGI " + agi + ", "), std::string::npos) << reported[size_t(i)];
    EXPECT_NE(reported[size_t(i)].find(", tax " + tax + ", "), std::string::npos) << reported[size_t(i)];
  }
}

TEST_F(BatchCommand, AReturnThatCannotBeLoadedIsToldAndTheOthersAreDone) {
  std::ofstream(dir_ + "/a.json") << RandomReturnJson(7).make().dump();
  ASSERT_EQ(kev91("--import a.json GOOD.R91").exitCode, 0);
  const std::string before = slurp(dir_ + "/GOOD.R91");
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  std::ofstream(dir_ + "/BAD.R91") << std::string("\x02\0H", 3);
  const Run run = kev91("--recalc --jobs 2 BAD.R91 GOOD.R91 MISSING.R91");
  // One failed return is enough for exit code 1, even though GOOD.R91 is done.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("BAD.R91: cannot be loaded: Error loading tax return: record length outside the limits"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("MISSING.R91: cannot be read"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.rfind("GOOD.R91: filing status ", 0), 0u) << run.out;
  // Only the return that was done has a line on the standard output; the two failures are told on
  // the error output.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
  EXPECT_EQ(slurp(dir_ + "/BAD.R91"), std::string("\x02\0H", 3));
  // Saved again, now with its computed lines.
  EXPECT_EQ(slurp(dir_ + "/GOOD.R91").size() >= before.size(), true);
  EXPECT_FALSE(fs::exists(dir_ + "/GOOD.$$$"));
}

// One worker saves its returns a batch at a time: a file named twice is
// saved twice, the first save in place before the second is written.
TEST_F(BatchCommand, AReturnNamedTwiceToOneWorkerIsSavedTwice) {
  std::ofstream(dir_ + "/a.json") << RandomReturnJson(11).make().dump();
  ASSERT_EQ(kev91("--import a.json TWICE.R91").exitCode, 0);
  // With a single job both names fall to the same worker.
  const Run run = kev91("--recalc --jobs 1 TWICE.R91 TWICE.R91");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
  EXPECT_FALSE(fs::exists(dir_ + "/TWICE.$$$"));
  EXPECT_EQ(kev91("--export TWICE.R91").exitCode, 0);
}

// The file recalculated and saved is the one named, though another in the
// same directory has its name in another case; a return reached through a
// link is saved into the file the link leads to, the link kept.
TEST_F(BatchCommand, TheFileNamedIsTheOneSaved) {
  std::ofstream(dir_ + "/a.json") << RandomReturnJson(13).make().dump();
  ASSERT_EQ(kev91("--import a.json SMITH.R91").exitCode, 0);
  fs::copy_file(dir_ + "/SMITH.R91", dir_ + "/smith.r91");
  fs::copy_file(dir_ + "/SMITH.R91", dir_ + "/target.r91");
  fs::create_symlink(dir_ + "/target.r91", dir_ + "/LINK.R91");
  // A save puts a new file in place of the old: the name's file changes.
  auto fileOf = [&](const char* name) {
    // Follows a link to its target and gives the inode number, which changes when a file is
    // replaced but not when it is rewritten in place.
    struct stat st {};
    ::stat((dir_ + name).c_str(), &st);
    return st.st_ino;
  };
  // Taken before the run, to be compared with the numbers after it.
  const auto other = fileOf("/SMITH.R91"), named = fileOf("/smith.r91"), target = fileOf("/target.r91");
  const Run run = kev91("--recalc --jobs 1 smith.r91 LINK.R91");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(fileOf("/SMITH.R91"), other) << "another file, not named";
  EXPECT_NE(fileOf("/smith.r91"), named);
  EXPECT_TRUE(fs::is_symlink(dir_ + "/LINK.R91"));
  EXPECT_NE(fileOf("/target.r91"), target);
  // Both files began as copies of SMITH.R91. Comparing inside EXPECT_TRUE keeps the binary
  // contents out of a failure message.
  EXPECT_TRUE(slurp(dir_ + "/target.r91") == slurp(dir_ + "/smith.r91")) << "the same return recalculated";
  for (const char* left : {"/smith.$$$", "/SMITH.$$$", "/target.$$$", "/TARGET.$$$", "/LINK.$$$"})
    EXPECT_FALSE(fs::exists(dir_ + left)) << left;
}

TEST_F(BatchCommand, ARefusedImportWritesNothingAndAnExportGoesToItsFile) {
  // The amount is a JSON number here; the accepted file below has it as the string "12.00".
  std::ofstream(dir_ + "/bad.json") << R"({"copies": [{"form": "f1040", "fields": {"line7": 12}}]})";
  const Run refused = kev91("--import bad.json NEW.R91");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("bad.json: /copies/0/fields/line7: must be a decimal string"), std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(dir_ + "/NEW.R91"));
  EXPECT_FALSE(fs::exists(dir_ + "/NEW.$$$"));

  std::ofstream(dir_ + "/good.json") << R"({"copies": [{"form": "f1040", "fields": {"line7": "12.00"}}]})";
  // The name is given without an extension, and the next run finds the return as NEW.R91.
  ASSERT_EQ(kev91("--import good.json NEW").exitCode, 0);
  const Run exported = kev91("--export NEW.R91 --output new.json");
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, "");
  EXPECT_EQ(Json::parse(slurp(dir_ + "/new.json"))["copies"][0]["fields"]["line7"], "12.00");
  // And back: the same file.
  ASSERT_EQ(kev91("--import new.json AGAIN.R91").exitCode, 0);
  EXPECT_EQ(slurp(dir_ + "/AGAIN.R91"), slurp(dir_ + "/NEW.R91"));
}

TEST_F(BatchCommand, HelpDescribesEveryModeAndBadArgumentsAreRefused) {
  const Run help = kev91("--help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* mode : {"--keys", "--screen", "--recalc", "--jobs", "--export", "--output", "--import"})
    EXPECT_NE(help.out.find(mode), std::string::npos) << mode;
  // Wrong arguments give exit code 2, apart from the 1 of a run whose files failed.
  const struct {
    const char* arguments;
    const char* words;
  } bad[] = {{"--recalc", "needs the return files"},
             {"--recalc --jobs 0 A.R91", "--jobs needs a number"},
             {"--export A.R91 B.R91", "takes one return file"},
             {"--import a.json", "takes a JSON file and the name"},
             {"--recalc --frobnicate A.R91", "unknown option --frobnicate"}};
  for (const auto& b : bad) {
    const Run run = kev91(b.arguments);
    EXPECT_EQ(run.exitCode, 2) << b.arguments;
    EXPECT_NE(run.err.find(b.words), std::string::npos) << b.arguments << ": " << run.err;
  }
}

}  // namespace
