// Preparing copies for entry on the shipped layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/form_entry.h"
#include "entry_support.h"
#include "form_fields.h"
#include "forms/form_storage.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "support/shipped_library.h"

namespace {

using FormEntry = test_support::ShippedLibrary;

// The reference points into the tables of the form that is current, so a field index means
// something only after makeFormCurrent has chosen its form.
forms::FieldDescriptor& field(int index) { return forms::model().formTables.fields[index]; }

void setFilingStatus(char status) { forms::f1040::Values().setMark(forms::f1040::filingStatus, status); }

bool isProtected(int index) { return field(index).typeCode & forms::kTypeProtected; }

// The flag prepared tells whether prepareFormEntry manages the owner line of this form. Where it
// is false, the line must keep its value and stay unprotected under either status.
struct OwnerChoice {
  int form;
  int owner;
  bool prepared;
};

TEST_F(FormEntry, TaxpayerOrSpouseIsOpenOnlyOnAJointReturn) {
  const OwnerChoice forms_[] = {
      {forms::schC::kFormNumber, forms::schC::owner.index, true},
      {forms::schSE::kFormNumber, forms::schSE::owner.index, true},
      {forms::f2106::kFormNumber, forms::f2106::owner.index, true},
      {forms::w2::kFormNumber, forms::w2::owner.index, true},
      {forms::w2p::kFormNumber, forms::w2p::owner.index, true},
      {forms::schF::kFormNumber, forms::schF::owner.index, false},
  };
  for (const OwnerChoice& f : forms_) {
    ASSERT_EQ(forms::makeFormCurrent(f.form), 1);
    ASSERT_FALSE(isProtected(f.owner)) << "form " << f.form;

    // Status '1' is not a joint return, so preparing a managed form must turn the "2" back into
    // "1" and protect the line.
    setFilingStatus('1');
    entry_test::setLine(field(f.owner), "2");
    editor::prepareFormEntry(f.form, 1);
    EXPECT_EQ(entry_test::lineValue(field(f.owner)), f.prepared ? "1" : "2") << "form " << f.form;
    EXPECT_EQ(isProtected(f.owner), f.prepared) << "form " << f.form;

    // Status '2' is a joint return. The first call has to lift the protection left by the step
    // above, and the second shows that an owner of "2" then survives being prepared again.
    setFilingStatus('2');
    editor::prepareFormEntry(f.form, 1);
    EXPECT_FALSE(isProtected(f.owner)) << "form " << f.form;
    entry_test::setLine(field(f.owner), "2");
    editor::prepareFormEntry(f.form, 1);
    EXPECT_EQ(entry_test::lineValue(field(f.owner)), "2") << "form " << f.form;
  }
}

TEST_F(FormEntry, DepreciationNoteAndMarksAreBlanked) {
  namespace f4562 = forms::f4562;
  ASSERT_EQ(forms::makeFormCurrent(f4562::kFormNumber), 1);
  f4562::Values form;
  form.setText(f4562::line20Note, "See Depreciation Stmt");
  form.setMark(f4562::line16Mark, 'C');
  form.setMark(f4562::line18Mark, 'C');
  form.setText(f4562::business, "Shop");

  editor::prepareFormEntry(f4562::kFormNumber, 1);

  // The note comes back at its full width, and "See Depreciation Stmt" is exactly 21 characters
  // long, so 21 blanks prove that nothing of it is left.
  EXPECT_EQ(form.text(f4562::line20Note), std::string(21, ' '));
  EXPECT_EQ(form.mark(f4562::line16Mark), ' ');
  EXPECT_EQ(form.mark(f4562::line18Mark), ' ');
  // Only the first four characters are compared because the text is padded to the width of its
  // field. The check shows that blanking is limited to the note and the marks.
  EXPECT_EQ(form.text(f4562::business).substr(0, 4), "Shop");
}

TEST_F(FormEntry, LineWorksheetHeadingNamesTheParentAndItsLine) {
  namespace lineWs = forms::lineWs;
  forms::Model& m = forms::model();
  // The heading is built from the record of the copy: the parent form gives the title and the line
  // code gives the number. The index 2 used here must match the copy passed to prepareFormEntry
  // below.
  m.lastCopyIndex = 2;
  m.copies[2].form = lineWs::kFormNumber;
  m.copies[2].parentForm = forms::schC::kFormNumber;
  std::strcpy(m.copies[2].lineCode, "30");
  ASSERT_EQ(forms::makeFormCurrent(lineWs::kFormNumber), 1);
  lineWs::Values sheet;
  // Filling the heading with '#' first shows that the new text replaces the whole field, including
  // the places after its end.
  sheet.setText(lineWs::heading, std::string(60, '#'));

  editor::prepareFormEntry(lineWs::kFormNumber, 2);

  std::string expected = std::string(forms::catalogEntry(forms::schC::kFormNumber).title) + " Line 30";
  // The resize below is meant to pad with blanks. A title too long for the field would be cut by
  // it instead, so the length is checked first.
  ASSERT_LT(expected.size(), 60u);
  expected.resize(60, ' ');
  EXPECT_EQ(sheet.text(lineWs::heading), expected);
  EXPECT_EQ(sheet.text(lineWs::heading2), expected) << "every page shows the heading";
}

}  // namespace
