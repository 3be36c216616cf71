// A return on the shipped form library for the tests of supporting copies:
// the work file on a mapped drive W:, the model's reports recorded, and
// helpers that read the places of values.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "form_fields.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "forms/work_file.h"
#include "forms_support.h"
#include "summary_area.h"

namespace support_test {

class SupportTest : public forms_test::ShippedLibrary {
 public:
  forms_test::MappedDrives drives{"W"};
  std::string path = "W:\\TEMP!.S91";
  int handle = -1;
  int mode = forms::kWorkFileKeptOpen;
  forms_test::RecordedReports reports;

  void SetUp() override {
    forms_test::ShippedLibrary::SetUp();
    forms::workFileSettings() = {&path, &handle, &mode};
    ASSERT_EQ(forms::resetWorkFile('1'), 1);
    startReturn(forms::kForm1040);
    reports.forget();
  }

  void TearDown() override {
    if (handle >= 0) platform::dos::close(handle);
    forms::workFileSettings() = {};
    forms_test::ShippedLibrary::TearDown();
  }

  // A new return on main form `mainForm`: copy 0 alone, values empty.
  static void startReturn(int mainForm) {
    forms::Model& m = forms::model();
    for (int form = 1; form <= 62; ++form) {
      forms::FormCatalogEntry& e = m.catalog[form];
      e.copiesInUse = e.firstCopy = e.lastCopy = e.activeCopy = 0;
    }
    summary::clearSummaryArea(m.summaryArea);
    m.lastCopyIndex = 0;
    m.currentLayout = 0;
    m.workingAreaOccupant = 0;
    m.copies[0] = common::FormCopy{};
    m.copies[0].form = uint8_t(mainForm);
    m.copies[0].sequence = 1;
    m.copies[0].nextCopy = 0;
    ASSERT_EQ(forms::makeFormCurrent(mainForm), 1);
    forms::clearFormValues(mainForm);
  }

  int lastMessage() const { return reports.lastMessage(); }

  static common::FormCopy& copy(int index) { return forms::model().copies[index]; }
  static forms::FormCatalogEntry& entry(int form) { return forms::catalogEntry(form); }

  // The line link of `line` on the copy `copyIndex` (made active first).
  static int linkOf(int copyIndex, int line) {
    const int form = copy(copyIndex).form;
    forms::makeFormCurrent(form);
    forms::activateCopy(form, copyIndex);
    return entry(form).lineLinks[line];
  }

  // The values of copy `copyIndex` of `Form`, made active first (the main
  // forms' values are resident).
  template <int Form>
  static forms::FormValues<Form> valuesOf(int copyIndex) {
    if (Form != forms::kForm1040 && Form != forms::kForm1040A) {
      forms::makeFormCurrent(Form);
      forms::activateCopy(Form, copyIndex);
    }
    return {};
  }
  static forms::f1040::Values mainValues() { return {}; }

  static int32_t amountAt(const uint8_t* at) {
    int32_t v;
    std::memcpy(&v, at, 4);
    return v;
  }
  static int32_t summaryAmount(int offset, int element) {
    return amountAt(forms::model().summaryArea + offset + 4 * element);
  }
};

}  // namespace support_test
