/*
 * Copies the bound preparer options into the matching lines of a form. A table of fields per form
 * lets one template serve all three forms, and bindPreparerFields has to supply the options first.
 * Only a pointer to them is kept, so the record must outlive its use here, and a change in it
 * shows at the next copy.
 */
#include "calc/preparer_block.h"

#include <cstring>
#include <string_view>

namespace calc {
namespace {

namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;
namespace f8453 = forms::f8453;

// Starts as null, which copyPreparerBlock takes to mean there is nothing to copy.
PreparerFields& boundFields() {
  static PreparerFields fields = nullptr;
  return fields;
}

// Option fields by their number on the set-up screen.
enum OptionField { kSelfEmployed = 1, kName, kFirm, kAddress, kCity, kState, kZip, kSsn, kEin, kPhone };

// Returns a view into the options record, not a copy. The length stops at 30 characters, so a text
// without its zero byte does not run into the next field.
std::string_view option(PreparerFields fields, OptionField o) {
  const char* text = fields[o];
  return {text, strnlen(text, sizeof *fields - 1)};
}

}  // namespace

// The initializers follow the member order of PreparerLines. Name to phone share one type, so two
// swapped lines would still compile.
const PreparerLines<f1040::kFormNumber> k1040Preparer{
    f1040::preparerAnswer, f1040::prepSelfEmployed, f1040::prepName, f1040::prepFirm,
    f1040::prepAddress,    f1040::prepCity,         f1040::prepState, f1040::prepZip,
    f1040::prepSsn,        f1040::prepEin,          f1040::prepPhone};
const PreparerLines<f1040A::kFormNumber> k1040APreparer{
    f1040A::preparerAnswer, f1040A::prepSelfEmployed, f1040A::prepName, f1040A::prepFirm,
    f1040A::prepAddress,    f1040A::prepCity,         f1040A::prepState, f1040A::prepZip,
    f1040A::prepSsn,        f1040A::prepEin,          f1040A::prepPhone};
const PreparerLines<f8453::kFormNumber> k8453Preparer{
    f8453::preparerCopy,    f8453::preparerSelf, f8453::preparerName,  f8453::preparerFirm,
    f8453::preparerAddress, f8453::preparerCity, f8453::preparerState, f8453::preparerZip,
    f8453::preparerSsn,     f8453::preparerEin,  f8453::preparerPhone};

void bindPreparerFields(PreparerFields fields) { boundFields() = fields; }

template <int Form>
void copyPreparerBlock(const PreparerLines<Form>& p) {
  const PreparerFields fields = boundFields();
  forms::FormValues<Form> form;
  if (!fields || form.mark(p.answer) == 'N') return;
  const std::string_view selfEmployed = option(fields, kSelfEmployed);
  // Only the first character becomes the mark; an empty option writes a blank over an earlier
  // mark.
  form.setMark(p.selfEmployed, selfEmployed.empty() ? ' ' : selfEmployed[0]);
  const struct {
    forms::TextField<Form> line;
    OptionField field;
  } texts[] = {{p.name, kName}, {p.firm, kFirm}, {p.address, kAddress}, {p.city, kCity}, {p.state, kState},
               {p.zip, kZip},   {p.ssn, kSsn},   {p.ein, kEin},         {p.phone, kPhone}};
  for (const auto& t : texts) form.setText(t.line, option(fields, t.field));
}

// The template's body is visible only in this source file, so another form needs its instantiation
// here and an extern declaration in the header.
template void copyPreparerBlock(const PreparerLines<f1040::kFormNumber>&);
template void copyPreparerBlock(const PreparerLines<f1040A::kFormNumber>&);
template void copyPreparerBlock(const PreparerLines<f8453::kFormNumber>&);

}  // namespace calc
