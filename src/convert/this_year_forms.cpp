/*
 * Answers questions about this year's layouts from compiled tables and turns type codes into kind
 * letters, so that saved values and layout fields can be compared by how they are stored. Unknown
 * forms get defaults, except in fieldOf, which needs a form with a layout.
 */
#include "convert/this_year_forms.h"

#include "layout_shapes.h"

namespace convert {

namespace {

constexpr char kKindLetters[] = "ABYIN$%Z@X";
constexpr int kKindCount = 10;
constexpr int kForms = 64;

bool holds32Bits(char kind) { return kind != 'A' && kind != 'B' && kind != 'Y' && kind != 'I'; }

}  // namespace

int fieldCount(uint8_t form) {
  const forms::LayoutShape* shape = forms::compiledFormShape(form);
  return shape ? shape->fieldCount : 0;
}

ThisYearField fieldOf(uint8_t form, int field) {
  const forms::FieldShape& f = forms::compiledFormShape(form)->fields[field];
  return {kindLetterOf(f.typeCode), f.width};
}

int copyLimit(uint8_t form) {
  const int limit = form < kForms ? forms::kCompiledCopyLimits[form] : 0;
  // A table entry of 0 is raised to 1 just like an unknown form.
  return limit < 1 ? 1 : limit;
}

std::string formTitle(uint8_t form) {
  const char* title = form < kForms ? forms::kCompiledTitles[form] : "";
  return *title ? title : "Form type " + std::to_string(form);
}

char kindLetterOf(uint8_t typeCode) {
  const int code = typeCode & 0x0F;
  // 0x15 has the low bits 5 and gives '$'; codes 10 to 15 give 'X'.
  return code < kKindCount ? kKindLetters[code] : 'X';
}

// The 32-bit kinds stand for each other; every other kind only for itself.
bool sameStorage(char savedKind, char layoutKind) {
  return savedKind == layoutKind || (holds32Bits(savedKind) && holds32Bits(layoutKind));
}

}  // namespace convert
