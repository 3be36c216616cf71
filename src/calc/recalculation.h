// The recalculation drivers: the routine of a form copy, the chain from an
// edited copy up to the main form, and the full two-pass run over a return.
#pragma once
#include <string>

namespace calc {

// What the calculation shows a user: that a full run is under way, and the
// tax status line. The form editor installs the status row; without a
// display the calculation draws nothing.
class Display {
 public:
  virtual ~Display() = default;
  // A full run has begun; no key is awaited until it ends.
  virtual void recalculating() = 0;
  virtual void recalculated() = 0;
  virtual void taxStatus(const std::string& text) = 0;
};

// Where the calculation shows itself from now on; nullptr makes it silent.
void installDisplay(Display* display);
// The installed display, or one that shows nothing.
Display& display();

// A form's computation routine. It receives the copy's sequence number, or
// the copy index for the line worksheet; other routines ignore it.
using FormRoutine = void (*)(int argument);

// The routine of a form number; nullptr while the form has none (its copies
// compute nothing). Forms 0, 49 to 51 and numbers above 61 have the Form
// 1040 routine.
FormRoutine routineOf(int form);

// Runs the routine of the copy's form.
void ComputeFormCopy(int copy);

// Computes the copy, then each parent copy up to the main form, which is
// computed last; then makes the copy current again.
void RecalculateChain(int copy);

// Two passes over the whole return: every copy from the last down to 0 (the
// main form last), then every copy from 1 up, each with its layout loaded
// and made current. The main form is not computed after the second pass.
// The display is told when the run begins and ends.
void RecalculateReturn();

// The form the user is looking at while a driver runs: the copy's form in a
// chain, the form whose layout was current in a full run.
int shownForm();

// Makes a copy's form layout, storage and values current.
void makeCopyCurrent(int copy);

// A routine running a supporting form inline: when the form is present and
// has a routine, its first copy (or each copy in sequence order) is made
// current and computed. A form without a routine is left as it is.
void RunSupportingForm(int form);
void RunEachCopy(int form);

}  // namespace calc
