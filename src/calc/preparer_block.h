// The paid-preparer block of the main form and of the electronic filing
// information sheet, filled from the program options.
#pragma once

#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "fields/f8453.h"
#include "forms/form_values.h"

namespace calc {

// The options' preparer fields 1 to 11 (index 0 unused), each a text of up
// to 30 characters and a zero byte, in the order of the preparer set-up
// screen: self-employed, name, firm, address, city, state, ZIP code, social
// security number, employer identification number, telephone, preparer
// code. The frame binds its options record; until then nothing is copied.
using PreparerFields = const char (*)[31];
void bindPreparerFields(PreparerFields fields);

// The preparer lines of one form.
template <int Form>
struct PreparerLines {
  forms::YesNoField<Form> answer;
  forms::MarkField<Form> selfEmployed;
  forms::TextField<Form> name, firm, address, city, state, zip, ssn, ein, phone;
};
extern const PreparerLines<forms::f1040::kFormNumber> k1040Preparer;
extern const PreparerLines<forms::f1040A::kFormNumber> k1040APreparer;
extern const PreparerLines<forms::f8453::kFormNumber> k8453Preparer;

// Unless the form's preparer answer is 'N', copies the options' preparer
// fields into the block (the preparer code is not part of it), each cut to
// its line.
template <int Form>
void copyPreparerBlock(const PreparerLines<Form>& p);
extern template void copyPreparerBlock(const PreparerLines<forms::f1040::kFormNumber>&);
extern template void copyPreparerBlock(const PreparerLines<forms::f1040A::kFormNumber>&);
extern template void copyPreparerBlock(const PreparerLines<forms::f8453::kFormNumber>&);

}  // namespace calc
