// A return built the way the editor builds it (copies attached to their
// lines, values typed into them, each left and recalculated), printed to
// the return's output file through the shipped print files and drivers.
#pragma once
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "calc/entered_forms_fixture.h"
#include "fields/depends.h"
#include "fields/schA.h"
#include "fields/schB.h"
#include "fields/schC.h"
#include "fields/schD.h"
#include "fields/schSE.h"
#include "platform/keyboard.h"
#include "print/print_engine.h"
#include "print/print_environment.h"
#include "print/print_run.h"
#include "print/print_output.h"
#include "print/printer_driver.h"
#include "print/printer_setup_string.h"
#include "returns/directory_settings.h"

namespace print_test {

// Keys typed while a run prints: the engine polls between bytes.
class QueuedKeys : public platform::KeySource {
 public:
  std::deque<platform::KeyCode> keys;
  bool keyReady(int waitMs) override { return waitMs > 0 || !keys.empty(); }
  platform::KeyCode readKey() override {
    if (keys.empty()) return platform::key::Esc;
    const platform::KeyCode k = keys.front();
    keys.pop_front();
    return k;
  }
};

class ReturnPrintTest : public calctest::EnteredFormsTest {
 protected:
  void SetUp() override {
    EnteredFormsTest::SetUp();
    keys_ = std::make_unique<QueuedKeys>();
    lendKeys(keys_.get());
    settings_ = print::defaultPrintSettings();
    settings_.printToFile = 'Y';
    settings_.clientLetter = 'N';
    settings_.taxOrganizers = 'N';
    std::memcpy(settings_.setupText, "\\27 @", 5);
    name_ = "GOLDEN  ";
    print::printEnvironment() = {&settings_, &name_, nullptr, nullptr};
    returns::directorySettings().dataDirectory = "W:\\";
    print::printRun() = {};
    print::LoadPrinterDriver(settings_);
  }
  void TearDown() override {
    print::printEnvironment() = {};
    returns::directorySettings() = {};
    lendKeys(nullptr);
    EnteredFormsTest::TearDown();
  }

  // The output file of the return GOLDEN.
  std::string output() const {
    std::ifstream in(std::filesystem::path(std::getenv("KEV91_DRIVE_W")) / "GOLDEN.LDT", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A print run over the return in memory as PrintCurrentReturn runs it
  // once the menu has started printing.
  std::string printed() {
    print::printerSetupString() = print::BuildPrinterSetupString(settings_.setupText);
    EXPECT_EQ(print::PrintReturn(), print::kPrintDone);
    print::closeOutputFile();
    EXPECT_TRUE(entry().makeShownCurrent());
    return output();
  }

  static std::string expectedFile(const std::string& name) {
    std::ifstream in(std::string(KEV91_SOURCE_DIR) + "/tests/print/data/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The return of the golden print-outs: Form 1040 of a married couple with
  // a W-2, Schedules A, B, C, D and SE and the dependents statement.
  void buildGoldenReturn() {
    namespace m = forms::f1040;
    type(m::filingStatus, '2');
    type(m::firstName, "JOHN Q");
    type(m::lastName, "TAXPAYER");
    type(m::ssn, "123-45-6789");
    type(m::occupation, "ENGINEER");
    type(m::spouseFirstName, "MARY");
    type(m::spouseLastName, "TAXPAYER");
    type(m::spouseSsn, "987-65-4321");
    type(m::spouseOccupation, "DESIGNER");
    type(m::street, "1200 MAIN STREET");
    type(m::city, "SPRINGFIELD");
    type(m::state, "IL");
    type(m::zip, "62701");
    type(m::campaignYou, 'Y');
    type(m::campaignSpouse, 'N');
    type(m::dep1Code, '1');
    type(m::dep1Name, "ANN TAXPAYER");
    type(m::dep1Ssn, "111-22-3333");
    type(m::dep1Relation, "DAUGHTER");
    type(m::dep1Months, "12");
    W2 w2;
    w2.wages = 5234567;
    w2.withheld = 612345;
    w2.ssWages = 5234567;
    w2.ssTax = 324543;
    w2.medicareWages = 5234567;
    w2.medicareTax = 75901;
    enterW2(w2);

    namespace b = forms::schB;
    const int schB = supportOf(0, m::line8a.index);
    type(b::payer1, "FIRST NATIONAL BANK");
    type(b::interest1, 123456);
    type(b::payer2, "SPRINGFIELD SAVINGS");
    type(b::interest2, 45678);
    type(b::divPayer1, "ACME MOTORS CORP");
    type(b::dividend1, 98765);
    type(b::line11a, 'N');
    type(b::line12, 'N');
    leave(schB);

    namespace a = forms::schA;
    const int schA = supportOf(0, m::itemized.index);
    type(a::line1, 98700);
    type(a::line6, 245000);
    type(a::line9a, 876543);
    type(a::line13, 150000);
    leave(schA);

    namespace c = forms::schC;
    const int schC = supportOf(0, m::line12.index);
    type(c::owner, '2');
    type(c::lineA, "GRAPHIC DESIGN");
    type(c::lineB, "7338");
    type(c::lineC, "MARY TAXPAYER DESIGN");
    type(c::lineF, '1');
    type(c::lineJ, 'Y');
    type(c::line1, 2345600);
    type(c::line8, 45000);
    type(c::line18, 123400);
    leave(schC);

    namespace d = forms::schD;
    const int schD = supportOf(0, m::line13.index);
    type(d::line9aDesc1, "100 SH XYZ CORP");
    type(d::line9aAcquired1, "03-15-85");
    type(d::line9aSold1, "06-20-91");
    type(d::line9aSales1, 1250000);
    type(d::line9aCost1, 800000);
    leave(schD);

    namespace se = forms::schSE;
    // Schedule C's profit brought Schedule SE in already: it is opened from
    // line 47 as the copy attached there.
    ASSERT_EQ(forms::catalogEntry(se::kFormNumber).copiesInUse, 1);
    const int schSE = forms::nthCopy(se::kFormNumber, 1);
    edit(schSE);
    type(se::owner, '2');
    type(se::longSchedule, 'N');
    leave(schSE);

    namespace dep = forms::depends;
    const int deps = supportOf(0, m::moreDependents.index);
    type(dep::code(0), '1');
    type(dep::name(0), "PETER TAXPAYER");
    type(dep::ssn(0), "222-33-4444");
    type(dep::relationship(0), "SON");
    type(dep::months(0), "12");
    leave(deps);
    showMain();
  }

  print::PrintSettings settings_;
  std::string name_;
  std::unique_ptr<QueuedKeys> keys_;
};

}  // namespace print_test
