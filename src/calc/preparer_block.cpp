#include "calc/preparer_block.h"

#include <cstring>
#include <string_view>

#include "form_fields.h"

namespace calc {
namespace {

namespace f1040 = forms::f1040;
namespace f1040A = forms::f1040A;

PreparerFields& boundFields() {
  static PreparerFields fields = nullptr;
  return fields;
}

// Option fields by their number on the set-up screen, with their widths.
struct OptionField {
  int number, width;
};
constexpr OptionField kSelfEmployed{1, 1}, kName{2, 30}, kFirm{3, 30}, kAddress{4, 30}, kCity{5, 20},
    kState{6, 2}, kZip{7, 10}, kSsn{8, 11}, kEin{9, 11}, kPhone{10, 12};

std::string_view option(PreparerFields fields, OptionField o) {
  const char* text = fields[o.number];
  return {text, strnlen(text, size_t(o.width))};
}

}  // namespace

const PreparerLines k1040Preparer{f1040::preparerAnswer, f1040::prepSelfEmployed, f1040::prepName,
                                  f1040::prepFirm,       f1040::prepAddress,      f1040::prepCity,
                                  f1040::prepState,      f1040::prepZip,          f1040::prepSsn,
                                  f1040::prepEin,        f1040::prepPhone};
const PreparerLines k1040APreparer{f1040A::preparerAnswer, f1040A::prepSelfEmployed, f1040A::prepName,
                                   f1040A::prepFirm,       f1040A::prepAddress,      f1040A::prepCity,
                                   f1040A::prepState,      f1040A::prepZip,          f1040A::prepSsn,
                                   f1040A::prepEin,        f1040A::prepPhone};

void bindPreparerFields(PreparerFields fields) { boundFields() = fields; }

void copyPreparerBlock(FormLines& lines, const PreparerLines& p) {
  const PreparerFields fields = boundFields();
  if (!fields || lines.mark(p.answer) == 'N') return;
  const std::string_view selfEmployed = option(fields, kSelfEmployed);
  lines.setMark(p.selfEmployed, selfEmployed.empty() ? ' ' : selfEmployed[0]);
  const struct {
    int line;
    OptionField field;
  } texts[] = {{p.name, kName}, {p.firm, kFirm},   {p.address, kAddress}, {p.city, kCity}, {p.state, kState},
               {p.zip, kZip},   {p.ssn, kSsn},     {p.ein, kEin},         {p.phone, kPhone}};
  for (const auto& t : texts) lines.setText(t.line, option(fields, t.field), t.field.width);
}

}  // namespace calc
