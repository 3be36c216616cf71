// The conversion writes this year's field indices: every one of them must be
// a field of this year's form in the shipped form library.
#include <gtest/gtest.h>

#include "convert/field_table.h"
#include "convert/form_table.h"
#include "form_bindings.h"

namespace {

TEST(ConversionTargets, EveryCarriedFieldExistsInThisYearsForm) {
  const convert::FormTable forms = convert::buildFormTable();
  int checked = 0;
  for (const convert::FieldRow* row = convert::kFieldTable; row->priorForm < convert::kFieldTableEnd; ++row) {
    if (row->newField == convert::kNotCarried) continue;
    const int form = forms[row->priorForm].newForm;
    const forms::FormBinding* binding = forms::generatedBinding(form);
    ASSERT_NE(binding, nullptr) << "form " << form << " has no fields in the library";
    EXPECT_LT(row->newField, binding->fieldCount)
        << "prior form " << int(row->priorForm) << " field " << int(row->priorField) << " goes to form " << form
        << " field " << row->newField;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
