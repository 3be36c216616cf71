// A Form 1040 return on the shipped library with its work file, for the
// routines of supporting forms: real copies attached to the main form.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "calc/arithmetic.h"
#include "calc/per_copy_results.h"
#include "calc/recalculation.h"
#include "form_fields.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "summary_area.h"
#include "support/shipped_library.h"

namespace calctest {

class RoutineTest : public test_support::ShippedLibrary {
 protected:
  void SetUp() override {
    ShippedLibrary::SetUp();
    workDir_ = std::filesystem::temp_directory_path() / ("kev91-routines-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(workDir_);
    setenv("KEV91_DRIVE_W", workDir_.c_str(), 1);
    forms::workFileSettings() = {&path_, &handle_, &mode_};
    ASSERT_EQ(forms::resetWorkFile('1'), 1);
    savedRounding_ = calc::roundingOption();
    calc::roundingOption() = 'N';
    forms::model().copies[0].form = forms::kForm1040;
    forms::model().copies[0].sequence = 1;
    ASSERT_EQ(forms::makeFormCurrent(forms::kForm1040), 1);
  }
  void TearDown() override {
    calc::roundingOption() = savedRounding_;
    if (handle_ >= 0) platform::dos::close(handle_);
    forms::workFileSettings() = {};
    unsetenv("KEV91_DRIVE_W");
    std::filesystem::remove_all(workDir_);
    ShippedLibrary::TearDown();
  }

  static void rounding(char option) { calc::roundingOption() = option; }
  // The main form's lines by handle.
  static forms::f1040::Values form1040() { return {}; }

  // Appends a copy of `form` attached to the main form.
  static int addCopy(int form) {
    forms::Model& m = forms::model();
    const int n = ++m.lastCopyIndex;
    common::FormCopy& c = m.copies[n];
    c = common::FormCopy{};
    forms::FormCatalogEntry& e = forms::catalogEntry(form);
    c.form = uint8_t(form);
    c.sequence = ++e.copiesInUse;
    c.parentForm = uint8_t(forms::kForm1040);
    c.parentSequence = 1;
    c.nextCopy = uint8_t(n);
    if (e.firstCopy == 0)
      e.firstCopy = uint8_t(n);
    else
      m.copies[e.lastCopy].nextCopy = uint8_t(n);
    e.lastCopy = uint8_t(n);
    return n;
  }

  // Makes a copy current, as the editor does before the user types into it.
  static void edit(int copy) {
    const int form = forms::model().copies[copy].form;
    ASSERT_EQ(forms::makeFormCurrent(form), 1);
    ASSERT_EQ(forms::activateCopy(form, copy), 1);
  }

  // The user typed over a computed line of the current copy.
  template <int Form>
  static void overrideLine(forms::AmountField<Form> line, calc::Amount value) {
    forms::FormValues<Form>{}.setAmount(line, value);
    forms::catalogEntry(Form).lineLinks[line.index] = 0x80;
  }

 private:
  std::filesystem::path workDir_;
  std::string path_ = "W:\\TEMP!.S91";
  int handle_ = -1;
  int mode_ = forms::kWorkFileKeptOpen;
  char savedRounding_ = 'N';
};

}  // namespace calctest
