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

#include "calc/model_forms_fixture.h"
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

class ReturnPrintTest : public calctest::ModelFormsTest {
 protected:
  void SetUp() override {
    ModelFormsTest::SetUp();
    auto keys = std::make_unique<QueuedKeys>();
    keys_ = keys.get();
    platform::setKeySource(std::move(keys));
    settings_ = print::defaultPrintSettings();
    settings_.printToFile = 'Y';
    settings_.clientLetter = 'N';
    settings_.taxOrganizers = 'N';
    std::memcpy(settings_.setupText, "\\27 @", 5);
    name_ = "GOLDEN  ";
    print::printEnvironment() = {&settings_, &name_, nullptr};
    returns::directorySettings().dataDirectory = "W:\\";
    print::printRun() = {};
    print::LoadPrinterDriver(settings_);
  }
  void TearDown() override {
    print::printEnvironment() = {};
    returns::directorySettings() = {};
    platform::setKeySource(nullptr);
    ModelFormsTest::TearDown();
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
    {
      auto main = form1040();
      main.setText(m::firstName, "JOHN Q");
      main.setText(m::lastName, "TAXPAYER");
      main.setText(m::ssn, "123-45-6789");
      main.setText(m::occupation, "ENGINEER");
      main.setText(m::spouseFirstName, "MARY");
      main.setText(m::spouseLastName, "TAXPAYER");
      main.setText(m::spouseSsn, "987-65-4321");
      main.setText(m::spouseOccupation, "DESIGNER");
      main.setText(m::street, "1200 MAIN STREET");
      main.setText(m::city, "SPRINGFIELD");
      main.setText(m::state, "IL");
      main.setText(m::zip, "62701");
      main.setMark(m::campaignYou, 'Y');
      main.setMark(m::campaignSpouse, 'N');
      main.setMark(m::filingStatus, '2');
      main.setMark(m::dep1Code, '1');
      main.setText(m::dep1Name, "ANN TAXPAYER");
      main.setText(m::dep1Ssn, "111-22-3333");
      main.setText(m::dep1Relation, "DAUGHTER");
      main.setText(m::dep1Months, "12");
    }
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
    {
      b::Values sb;
      sb.setText(b::payer1, "FIRST NATIONAL BANK");
      sb.setAmount(b::interest1, 123456);
      sb.setText(b::payer2, "SPRINGFIELD SAVINGS");
      sb.setAmount(b::interest2, 45678);
      sb.setText(b::divPayer1, "ACME MOTORS CORP");
      sb.setAmount(b::dividend1, 98765);
      sb.setMark(b::line11a, 'N');
      sb.setMark(b::line12, 'N');
    }
    leave(schB);

    namespace a = forms::schA;
    const int schA = supportOf(0, m::itemized.index);
    {
      a::Values sa;
      sa.setAmount(a::line1, 98700);
      sa.setAmount(a::line6, 245000);
      sa.setAmount(a::line9a, 876543);
      sa.setAmount(a::line13, 150000);
    }
    leave(schA);

    namespace c = forms::schC;
    const int schC = supportOf(0, m::line12.index);
    {
      c::Values sc;
      sc.setMark(c::owner, '2');
      sc.setText(c::lineA, "GRAPHIC DESIGN");
      sc.setText(c::lineB, "7338");
      sc.setText(c::lineC, "MARY TAXPAYER DESIGN");
      sc.setMark(c::lineF, '1');
      sc.setMark(c::lineJ, 'Y');
      sc.setAmount(c::line1, 2345600);
      sc.setAmount(c::line8, 45000);
      sc.setAmount(c::line18, 123400);
    }
    leave(schC);

    namespace d = forms::schD;
    const int schD = supportOf(0, m::line13.index);
    {
      d::Values sd;
      sd.setText(d::line9aDesc1, "100 SH XYZ CORP");
      sd.setText(d::line9aAcquired1, "03-15-85");
      sd.setText(d::line9aSold1, "06-20-91");
      sd.setAmount(d::line9aSales1, 1250000);
      sd.setAmount(d::line9aCost1, 800000);
    }
    leave(schD);

    namespace se = forms::schSE;
    // Schedule C's profit brought Schedule SE in already: it is opened from
    // line 47 as the copy attached there.
    ASSERT_EQ(forms::catalogEntry(se::kFormNumber).copiesInUse, 1);
    const int schSE = forms::nthCopy(se::kFormNumber, 1);
    edit(schSE);
    {
      se::Values sse;
      sse.setMark(se::owner, '2');
      sse.setMark(se::longSchedule, 'N');
    }
    leave(schSE);

    namespace dep = forms::depends;
    const int deps = supportOf(0, m::moreDependents.index);
    {
      dep::Values dv;
      dv.setMark(dep::code(0), '1');
      dv.setText(dep::name(0), "PETER TAXPAYER");
      dv.setText(dep::ssn(0), "222-33-4444");
      dv.setText(dep::relationship(0), "SON");
      dv.setText(dep::months(0), "12");
    }
    leave(deps);
    showMain();
  }

  print::PrintSettings settings_;
  std::string name_;
  QueuedKeys* keys_ = nullptr;
};

}  // namespace print_test
