/*
 * Readies a copy for entry by switching on the form number to one of three preparations, or to
 * none. They either write values through the form's own accessors or change a descriptor in the
 * shared model's loaded tables. The layout of the form therefore has to be the current one before
 * the call.
 */
#include "editor/form_entry.h"

#include <cstring>
#include <string>

#include "editor/entry_field.h"
#include "editor/filing_status.h"
#include "fields/f2106.h"
#include "fields/f4562.h"
#include "fields/lineWs.h"
#include "fields/schC.h"
#include "fields/schSE.h"
#include "fields/w2.h"
#include "fields/w2p.h"
#include "forms/form_values.h"
#include "forms/model.h"

namespace editor {
namespace {

using forms::FieldDescriptor;

// The descriptor of an owner line of the current layout, whose protection
// depends on the filing status.
template <int Form>
FieldDescriptor& ownerLine(forms::MarkField<Form> owner) {
  return forms::model().formTables.fields[owner.index];
}

template <int Form>
void prepareTaxpayerOrSpouse(forms::MarkField<Form> owner) {
  FieldDescriptor& choice = ownerLine(owner);
  if (filingStatus() == kJointReturn) {
    // Cleared here, not just left alone, because the descriptor may still carry the bit from a
    // preparation made under another filing status.
    choice.typeCode &= uint8_t(~forms::kTypeProtected);
    return;
  }
  // Replaces whatever the copy held, so a '2' does not outlast a change away from a joint return.
  forms::FormValues<Form>().setMark(owner, '1');
  choice.typeCode |= forms::kTypeProtected;
}

void prepareDepreciation() {
  namespace f4562 = forms::f4562;
  f4562::Values form;
  form.setText(f4562::line20Note, "");
  form.setMark(f4562::line16Mark, ' ');
  form.setMark(f4562::line18Mark, ' ');
}

// "<parent's title> Line <line code>".
void prepareLineWorksheet(int copy) {
  forms::Model& m = forms::model();
  // The last index is itself a valid copy; anything outside the range leaves the heading as it
  // was.
  if (copy < 0 || copy > m.lastCopyIndex) return;
  const common::FormCopy& c = m.copies[copy];
  const char* title = m.catalog[c.parentForm].title;
  std::string heading = title ? title : "";
  heading += " Line ";
  // Reading stops at a zero byte or one byte short of the array, so a code without a terminator
  // cannot run past it.
  heading.append(c.lineCode, strnlen(c.lineCode, sizeof c.lineCode - 1));
  forms::lineWs::Values().setText(forms::lineWs::heading, heading);
}

}  // namespace

void prepareFormEntry(int form, int copy) {
  switch (form) {
    case forms::schC::kFormNumber: prepareTaxpayerOrSpouse(forms::schC::owner); break;
    case forms::schSE::kFormNumber: prepareTaxpayerOrSpouse(forms::schSE::owner); break;
    case forms::f2106::kFormNumber: prepareTaxpayerOrSpouse(forms::f2106::owner); break;
    case forms::w2::kFormNumber: prepareTaxpayerOrSpouse(forms::w2::owner); break;
    case forms::w2p::kFormNumber: prepareTaxpayerOrSpouse(forms::w2p::owner); break;
    case forms::f4562::kFormNumber: prepareDepreciation(); break;
    case forms::lineWs::kFormNumber: prepareLineWorksheet(copy); break;
    default: break;
  }
}

}  // namespace editor
