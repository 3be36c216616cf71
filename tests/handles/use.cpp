// What a routine may write: an amount read from an amount line of its own
// form, a text into a text line, a mark into a mark. Each case below
// replaces one line of this file and must then fail to compile.
#include "fields/f1040.h"
#include "fields/schB.h"
#include "forms/form_values.h"

int main() {
  namespace f = forms::f1040;
  f::Values main;
  main.setAmount(f::line7, main.amount(f::w2WagesYou));  // KEEP
  main.setText(f::line22Desc, "Jury duty");              // KEEP
  main.setMark(f::line21Note, 'D');                      // KEEP
  return 0;
}
