#include "editor/form_entry.h"

#include <cstring>
#include <string>

#include "editor/entry_field.h"
#include "editor/filing_status.h"
#include "form_fields.h"
#include "forms/kinds.h"
#include "forms/model.h"

namespace editor {
namespace {

using forms::FieldDescriptor;

FieldDescriptor& currentField(int index) { return forms::model().formTables.fields[index]; }

// The text of an 'A' line, cut or padded with spaces to its width.
void setLineText(const FieldDescriptor& line, const std::string& text) {
  if (forms::kindLetter(line.typeCode) != 'A') return;
  char* place = lineText(line);
  const int width = lineTextWidth(line);
  std::memset(place, ' ', size_t(width));
  std::memcpy(place, text.data(), text.size() < size_t(width) ? text.size() : size_t(width));
  place[width] = '\0';
}

void prepareTaxpayerOrSpouse(FieldDescriptor& choice) {
  if (filingStatus() == kJointReturn) {
    choice.typeCode &= uint8_t(~forms::kTypeProtected);
    return;
  }
  setLineCharacter(choice, '1');
  choice.typeCode |= forms::kTypeProtected;
}

void prepareDepreciation() {
  namespace f4562 = forms::f4562;
  setLineText(currentField(f4562::line20Note), "");
  setLineCharacter(currentField(f4562::line16Mark), ' ');
  setLineCharacter(currentField(f4562::line18Mark), ' ');
}

// "<parent's title> Line <line code>".
void prepareLineWorksheet(int copy) {
  forms::Model& m = forms::model();
  if (copy < 0 || copy > m.lastCopyIndex) return;
  const common::FormCopy& c = m.copies[copy];
  const char* title = m.catalog[c.parentForm].title;
  std::string heading = title ? title : "";
  heading += " Line ";
  heading.append(c.lineCode, strnlen(c.lineCode, sizeof c.lineCode - 1));
  setLineText(currentField(forms::lineWs::heading), heading);
}

}  // namespace

void prepareFormEntry(int form, int copy) {
  switch (form) {
    case forms::schC::kFormNumber: prepareTaxpayerOrSpouse(currentField(forms::schC::owner)); break;
    case forms::schSE::kFormNumber: prepareTaxpayerOrSpouse(currentField(forms::schSE::owner)); break;
    case forms::f2106::kFormNumber: prepareTaxpayerOrSpouse(currentField(forms::f2106::owner)); break;
    case forms::w2::kFormNumber: prepareTaxpayerOrSpouse(currentField(forms::w2::owner)); break;
    case forms::w2p::kFormNumber: prepareTaxpayerOrSpouse(currentField(forms::w2p::owner)); break;
    case forms::f4562::kFormNumber: prepareDepreciation(); break;
    case forms::lineWs::kFormNumber: prepareLineWorksheet(copy); break;
    default: break;
  }
}

}  // namespace editor
