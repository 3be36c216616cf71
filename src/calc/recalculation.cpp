/*
 * Ties form numbers to their computation routines and decides the order in which copies are
 * computed. The drivers all go through ComputeFormCopy: an edit climbs from its copy through the
 * parents, a full run sweeps the copies by index down and then up, and a routine can run a
 * supporting form in the middle of its own work. They share the model's current form and copy, so
 * what is current changes as they go. Copies are found again by form and sequence number where an
 * index may have moved.
 */
#include "calc/recalculation.h"

#include "calc/form_routines.h"
#include "form_fields.h"
#include "forms/copies.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/work_file.h"

namespace calc {
namespace {

constexpr int kLastRoutineForm = 61;
constexpr int kFirstWorksheetView = forms::ws8582a::kFormNumber;
constexpr int kLastWorksheetView = forms::ws8582c::kFormNumber;
constexpr int kLineWorksheet = forms::lineWs::kFormNumber;

// Forms whose routine is built; every other form computes nothing.
struct DispatchEntry {
  int form;
  FormRoutine routine;
};
// routineOf takes the first match, and a form not listed is skipped without an error. Numbers
// accepted by runsForm1040 are settled before the search, so an entry for one of them would have
// no effect.
constexpr DispatchEntry kDispatch[] = {
    {forms::kForm1040, Form1040},
    {forms::kForm1040A, Form1040A},
    {forms::schB::kFormNumber, ScheduleB},
    {forms::sch1A::kFormNumber, Schedule1},
    {kLineWorksheet, LineWorksheet},
    {forms::depends::kFormNumber, DependentsStatement},
    {forms::exemptWs::kFormNumber, ExemptionsWorksheet},
    {forms::ssWs::kFormNumber, SocialSecurityWorksheet},
    {forms::schSE::kFormNumber, ScheduleSE},
    {forms::f4137::kFormNumber, Form4137},
    {forms::eicWs::kFormNumber, EarnedIncomeCreditWorksheet},
    {forms::schA::kFormNumber, ScheduleA},
    {forms::itemWs::kFormNumber, ItemizedDeductionsWorksheet},
    {forms::f4952::kFormNumber, Form4952},
    {forms::f6251::kFormNumber, Form6251},
    {forms::f8615::kFormNumber, Form8615},
    {forms::f8814::kFormNumber, Form8814},
    {forms::f3800::kFormNumber, Form3800},
    {forms::f4255::kFormNumber, Form4255},
    {forms::f4136::kFormNumber, Form4136},
    {forms::f4868::kFormNumber, Form4868},
    {forms::f3903::kFormNumber, Form3903},
    {forms::f8283::kFormNumber, Form8283},
    {forms::f2106::kFormNumber, Form2106},
    {forms::asset::kFormNumber, AssetSheet},
    {forms::f4562::kFormNumber, Form4562},
    {forms::f2210::kFormNumber, Form2210},
    {forms::f8829::kFormNumber, Form8829},
    {forms::schC::kFormNumber, ScheduleC},
    {forms::schF::kFormNumber, ScheduleF},
    {forms::f4835::kFormNumber, Form4835},
    {forms::schERent::kFormNumber, ScheduleERentalPage},
    {forms::schE::kFormNumber, ScheduleE},
    {forms::schEPart::kFormNumber, ScheduleEPartnershipSheet},
    {forms::f8582::kFormNumber, Form8582},
    {forms::schD::kFormNumber, ScheduleD},
    {forms::schDLong::kFormNumber, ScheduleDLongSheet},
    {forms::schDShort::kFormNumber, ScheduleDShortSheet},
    {forms::f2119::kFormNumber, Form2119},
    {forms::f6252::kFormNumber, Form6252},
    {forms::f4797::kFormNumber, Form4797},
    {forms::f4797Prop::kFormNumber, Form4797PropertySheet},
    {forms::w2::kFormNumber, FormW2},
    {forms::w2p::kFormNumber, FormW2P},
    {forms::w2g::kFormNumber, FormW2G},
    {forms::f2441::kFormNumber, Form2441},
    {forms::sch2A::kFormNumber, Schedule2},
    {forms::f2441Exp::kFormNumber, DependentCareExpenseSheet},
    {forms::schR::kFormNumber, ScheduleR},
    {forms::sch3A::kFormNumber, Schedule3},
    {forms::iraWs::kFormNumber, IraDeductionWorksheet},
    {forms::f8606::kFormNumber, Form8606},
    {forms::f5329::kFormNumber, Form5329},
    {forms::f4972::kFormNumber, Form4972},
    {forms::f4684::kFormNumber, Form4684},
    {forms::f8453::kFormNumber, InformationSheet},
    {forms::estTax::kFormNumber, EstimatedTax1992},
    {forms::deprDetail::kFormNumber, DepreciationDetail},
};

bool runsForm1040(int form) {
  return form == forms::kScreenForm || (form >= kFirstWorksheetView && form <= kLastWorksheetView) ||
         form > kLastRoutineForm;
}

bool isMainForm(int form) { return form == forms::kForm1040 || form == forms::kForm1040A; }

// Checks the array size as well as the last index in use, so a damaged count does not admit an
// index past the array.
bool validCopy(int copy) { return copy >= 0 && copy <= forms::model().lastCopyIndex && copy < forms::kMaxCopies; }

class NoDisplay : public Display {
 public:
  void recalculating() override {}
  void recalculated() override {}
  void taxStatus(const std::string&) override {}
};

Display*& installedDisplay() {
  static Display* installed = nullptr;
  return installed;
}

void computeWithLayout(int copy) {
  makeCopyCurrent(copy);
  ComputeFormCopy(copy);
}

}  // namespace

// The display is not owned here: whoever installs it must keep it alive, and install nullptr or
// another one before destroying it.
void installDisplay(Display* d) { installedDisplay() = d; }

Display& display() {
  static NoDisplay none;
  return installedDisplay() ? *installedDisplay() : none;
}

FormRoutine routineOf(int form) {
  if (runsForm1040(form)) return Form1040;
  for (const DispatchEntry& e : kDispatch)
    if (e.form == form) return e.routine;
  return nullptr;
}

void ComputeFormCopy(int copy) {
  if (!validCopy(copy)) return;
  const common::FormCopy& c = forms::model().copies[copy];
  const FormRoutine routine = routineOf(c.form);
  if (!routine) return;
  // For the copy at index 7 with sequence number 2, the line worksheet's routine receives 7 and
  // any other routine receives 2.
  routine(c.form == kLineWorksheet ? copy : c.sequence);
}

void makeCopyCurrent(int copy) {
  if (!validCopy(copy)) return;
  const int form = forms::model().copies[copy].form;
  forms::makeFormCurrent(form);
  forms::activateCopy(form, copy);
}

// Keeps its value after a driver ends, so shownForm then still answers for the last run; it is 0
// before the first.
int& shownFormState() {
  static int form = 0;
  return form;
}

int shownForm() { return shownFormState(); }

void RecalculateChain(int copy) {
  if (!validCopy(copy)) return;
  forms::Model& m = forms::model();
  // The main form may delete a copy, which moves the later ones down: the
  // shown copy is found again by its form and sequence number.
  const int shown = m.copies[copy].form;
  const int shownSequence = m.copies[copy].sequence;
  shownFormState() = shown;
  // The starting copy is computed without being made current here, so the caller must have done
  // that beforehand.
  ComputeFormCopy(copy);
  int current = copy;
  // A damaged parent chain that never reaches the main form ends after as
  // many steps as a return has copies.
  for (int step = 0; step < forms::kMaxCopies && !isMainForm(m.copies[current].form); ++step) {
    const common::FormCopy& c = m.copies[current];
    const int parent = forms::nthCopy(c.parentForm, c.parentSequence);
    // A parent gets its storage and values switched, but its layout is not loaded as
    // makeCopyCurrent would do. The call at the end of the function brings the shown form back
    // completely.
    forms::selectFormStorage(c.parentForm);
    forms::activateCopy(c.parentForm, parent);
    ComputeFormCopy(parent);
    // A copy that is its own parent would otherwise be computed again until the step limit.
    if (parent == current) break;
    current = parent;
  }
  // The main form is copy 0 and needs no search.
  makeCopyCurrent(isMainForm(shown) ? 0 : forms::nthCopy(shown, shownSequence));
}

void RecalculateReturn() {
  display().recalculating();
  shownFormState() = forms::model().currentLayout;
  // Running downwards puts the main form at index 0 last. If copies disappear on the way,
  // validCopy turns away indexes that are now past the end.
  for (int copy = forms::model().lastCopyIndex; copy >= 0; --copy) computeWithLayout(copy);
  // The main form may have added or deleted copies: the second pass goes
  // over the copies as they are now.
  for (int copy = 1; copy <= forms::model().lastCopyIndex; ++copy) computeWithLayout(copy);
  display().recalculated();
}

namespace {
// A damaged chain can name a copy of another form (the main form among
// them, which would run this routine again); such a copy is not computed.
void computeCopyOf(int form, int copy) {
  // Index 0 is the main form, so it is refused along with negative indexes.
  if (copy <= 0 || !validCopy(copy) || forms::model().copies[copy].form != form) return;
  makeCopyCurrent(copy);
  ComputeFormCopy(copy);
}
}  // namespace

void RunSupportingForm(int form) {
  // The supporting copy stays current afterwards; a routine that goes on with its own fields has
  // to make its own copy current again.
  if (routineOf(form) && forms::model().catalog[form].copiesInUse > 0) computeCopyOf(form, forms::nthCopy(form, 1));
}

void RunEachCopy(int form) {
  if (!routineOf(form)) return;
  // The count is taken once, so copies that a routine adds during the loop are not run. Each index
  // is looked up just before use, as earlier routines may have moved the copies.
  const int copies = forms::model().catalog[form].copiesInUse;
  for (int k = 1; k <= copies; ++k) computeCopyOf(form, forms::nthCopy(form, k));
}

}  // namespace calc
