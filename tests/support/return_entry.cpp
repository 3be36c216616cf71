/*
 * Drives the form editor with key presses from another thread and checks after a step that screen
 * and model stand where that step should have left them. press() queues keys in State, wakes the
 * editor and blocks until it asks for a key the queue no longer holds; only then are screen cells,
 * messages and model read. The shown_ stack mirrors the nested editors, the main form at the
 * bottom, and atRest() compares its top with the model. A return must be started before any line
 * step, and steps report failure with the journal of what went before.
 */
#include "support/return_entry.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>

#include "calc/arithmetic.h"
#include "calc/recalculation.h"
#include "editor/copy_list.h"
#include "editor/editor_commands.h"
#include "editor/entry_settings.h"
#include "editor/line_entry.h"
#include "ui/line_navigation.h"
#include "forms/catalogue.h"
#include "forms/copies.h"
#include "forms/form_pool.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/support_lines.h"
#include "forms/work_file.h"
#include "frame/new_return.h"
#include "platform/dos_files.h"
#include "platform/video.h"
#include "ui/attributes.h"
#include "ui/messages.h"
#include "ui/page_items.h"
#include "ui/screen.h"
#include "ui/screen_library.h"

namespace test_support {

using namespace platform::key;
using testing::AssertionResult;

namespace {

constexpr int kStatusRow = 24;
constexpr int kMessageEnd = 53;
constexpr int kPageColumn = 72;
// Masks the top bit off a line link; a link whose low seven bits are zero counts as a line without
// copies.
constexpr uint8_t kCopyBits = 0x7F;
constexpr int kMarkOffset = 3;  // a line's * or O mark stands three columns left of it
constexpr const char* kScreenLibrary = "SCREEN1.S91";

// A string of blanks comes back empty: find_last_not_of gives npos, npos + 1 wraps to 0, and the
// first erase then removes the whole string.
std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// Both column bounds are inclusive, so columns 72 to 73 give two characters.
std::string screenText(int row, int first, int last) {
  std::string s;
  for (int c = first; c <= last; ++c) s += char(ui::readScreenChar(row, c));
  return s;
}

// Relies on Alt1 to Alt9 having consecutive key codes: page 3 gives Alt1 + 2. Page 10 is Alt0,
// page 11 AltMinus, and a higher page falls to AltEquals.
platform::KeyCode altKeyOfPage(int page) {
  if (page <= 9) return Alt1 + page - 1;
  if (page == 10) return Alt0;
  return page == 11 ? AltMinus : AltEquals;
}

}  // namespace

// The hand-over between this side and the editor thread: the editor waits
// for keys in keyReady(); this side waits until it does so again with no key
// left. Only one of the two runs at a time.
struct ReturnEntry::State {
  std::mutex lock;
  std::condition_variable changed;
  std::deque<platform::KeyCode> keys;
  // Set while the editor blocks in keyReady(). It stays true for a moment after press() queues
  // keys, until the editor wakes, so it means "at rest" only together with an empty queue.
  bool waiting = false;
  // Set before the thread starts and cleared as its last act, so that a wait in press() or
  // newReturn() also ends when the editor returns instead of asking for a key.
  bool running = false;
  bool closing = false;
  std::vector<std::string> messages;  // row 24 at the key waits where a message stood
  int beeps = 0;
  std::thread editor;
  // Written by the editor thread itself before it enters the editor; HandedKeys compares against
  // it to tell which side is asking.
  std::thread::id editorThread;
  // Not owned: the lender keeps the object alive until it lends nullptr or another source.
  platform::KeySource* lent = nullptr;
};

namespace {

// Thrown into the editor thread when the entry ends: the editor is left
// wherever it stands (a rejected line would keep it forever) and the next
// entry starts from a cleared model.
struct EditorClosed {};

// One key source answers both threads: the editor's thread is served from the queue, any other
// thread from the lent source. It shares ownership of the state, so the state lasts as long as the
// source does.
class HandedKeys : public platform::KeySource {
 public:
  explicit HandedKeys(std::shared_ptr<ReturnEntry::State> s) : s_(std::move(s)) {}
  // On the editor's thread waitMs has no effect: the call blocks until a key is queued or the
  // entry closes, and it never returns false there.
  bool keyReady(int waitMs) override {
    // offEditor() and lentHere() take the lock themselves and the mutex is not recursive, so this
    // test must come before the lock below.
    if (offEditor()) return lentHere() ? lentHere()->keyReady(waitMs) : false;
    std::unique_lock<std::mutex> l(s_->lock);
    // Recorded on entry, before the queue is looked at, so a message that stands through several
    // key polls is listed once for each of them.
    if (ui::messageShown()) s_->messages.push_back(trimmed(screenText(kStatusRow, 1, kMessageEnd)));
    // The loop is needed because the one condition variable carries both directions and may also
    // wake without cause; only a key or closing ends the wait.
    while (s_->keys.empty() && !s_->closing) {
      s_->waiting = true;
      s_->changed.notify_all();
      s_->changed.wait(l);
    }
    s_->waiting = false;
    // Keys still queued at closing are handed out first. The throw then unwinds through the
    // editor's frames to the catch in newReturn(), releasing the lock on its way.
    if (s_->keys.empty()) throw EditorClosed{};
    return true;
  }
  platform::KeyCode readKey() override {
    // Off the editor's thread with no keys lent: Esc, never a wait for a
    // key only the editor's side hands over.
    if (offEditor()) return lentHere() ? lentHere()->readKey() : platform::key::Esc;
    std::lock_guard<std::mutex> l(s_->lock);
    // This call does not wait: on the editor's thread an empty queue ends the editor, so
    // keyReady() has to come first.
    if (s_->keys.empty()) throw EditorClosed{};
    const platform::KeyCode k = s_->keys.front();
    s_->keys.pop_front();
    return k;
  }

 private:
  bool offEditor() const {
    std::lock_guard<std::mutex> l(s_->lock);
    return std::this_thread::get_id() != s_->editorThread;
  }
  // The keys of this side, while the editor waits.
  platform::KeySource* lentHere() const {
    std::lock_guard<std::mutex> l(s_->lock);
    return s_->lent;
  }
  std::shared_ptr<ReturnEntry::State> s_;
};

// Frames are dropped, since the steps read characters through ui::readScreenChar; of the output
// only the bell is kept, as a count.
class CountingVideo : public platform::VideoBackend {
 public:
  explicit CountingVideo(std::shared_ptr<ReturnEntry::State> s) : s_(std::move(s)) {}
  void present(const platform::Cell*, int, int, bool) override {}
  void beep() override { ++s_->beeps; }  // on the editor thread, read after the hand-over
  bool monochrome() const override { return false; }

 private:
  std::shared_ptr<ReturnEntry::State> s_;
};

}  // namespace

// The program has one return, one screen and one keyboard.
namespace {
// A count rather than a flag, so that the destructor of a refused second entry can tell that the
// first one's set-up must be left alone.
int liveEntries = 0;
}  // namespace

// Points the program's global settings at this entry. A refused second entry returns early with
// ready_ still false, so newReturn() turns it down as well.
ReturnEntry::ReturnEntry() : state_(std::make_shared<State>()) {
  if (++liveEntries > 1) {
    ADD_FAILURE() << "one ReturnEntry at a time: the program has one return in memory";
    return;
  }
  setenv("KEV91_DRIVE_P", KEV91_DIST_DIR, 1);
  setenv("KEV91_MEMORY_KB", "1048576", 1);
  // The random suffix keeps the work directories of test processes running at the same time apart.
  workDir_ = (std::filesystem::temp_directory_path() / ("kev91-entry-" + std::to_string(std::random_device{}()))).string();
  std::filesystem::create_directories(workDir_);
  setenv("KEV91_DRIVE_W", workDir_.c_str(), 1);
  previousDrive_ = platform::dos::currentDrive();

  platform::setVideoBackend(std::make_unique<CountingVideo>(state_));
  platform::setKeySource(std::make_unique<HandedKeys>(state_));
  ui::setDisplayKind('C');
  ui::setAttributesFromColours(ui::defaultColours('C'));
  // A flag left over from earlier work would make the first key wait record a message that does
  // not belong to this entry.
  ui::messageShown() = false;

  // The option is global to the process, so its value is kept here for the destructor to put back.
  savedRounding_ = calc::roundingOption();
  calc::roundingOption() = 'N';
  // The editor is given the address of a member, which is why the destructor withdraws it with
  // nullptr.
  editor::useRoundToDollarsFlag(&rounding_);
  editor::useAutoAdvanceFlag(nullptr);
  editor::insertMode() = false;
  forms::model().returnSaved = false;
  editor::editorCommands() = {};

  workMode_ = forms::kWorkFileKeptOpen;
  // These settings also point into this object. workHandle_ starts at -1, so the destructor closes
  // a work file only when a handle has been stored through them.
  forms::workFileSettings() = {&workPath_, &workHandle_, &workMode_};
  forms::resetModel();
  // Order matters: drive and directory are made current before the files are read, and the first
  // failure skips the rest. The result is reported later, by newReturn(), because a constructor
  // has no AssertionResult to return.
  ready_ = platform::dos::setCurrentDrive('P') && platform::dos::setCurrentDirectory("\\") && forms::loadCatalogue() &&
           forms::initFormPool() && ui::selectScreenLibrary(kScreenLibrary);
}

ReturnEntry::~ReturnEntry() {
  if (liveEntries-- > 1) return;
  // Comes first: the thread must have ended before the work file is closed and the members that
  // the global settings point to go away.
  finish();
  if (workHandle_ >= 0) platform::dos::close(workHandle_);
  forms::workFileSettings() = {};
  editor::useRoundToDollarsFlag(nullptr);
  calc::roundingOption() = savedRounding_;
  platform::dos::setCurrentDrive(previousDrive_);
  unsetenv("KEV91_DRIVE_P");
  unsetenv("KEV91_DRIVE_W");
  unsetenv("KEV91_MEMORY_KB");
  // With an error_code, remove_all reports a failure there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(workDir_, ignored);
}

// Stops the editor thread and waits for its end; does nothing more than set the flag when no
// return was started.
void ReturnEntry::finish() {
  State& s = *state_;
  {
    // The lock is released before join(): the editor needs it to leave its wait and again to clear
    // running, so joining while holding it would hang.
    std::lock_guard<std::mutex> l(s.lock);
    s.closing = true;
    s.changed.notify_all();
  }
  if (s.editor.joinable()) s.editor.join();
}

// Returns at once when no editor runs, so the caller finds that out from atRest().
void ReturnEntry::press(const std::vector<platform::KeyCode>& keys) {
  State& s = *state_;
  std::unique_lock<std::mutex> l(s.lock);
  if (!s.running) return;
  s.keys.insert(s.keys.end(), keys.begin(), keys.end());
  s.changed.notify_all();
  // Both conditions are needed. After one Enter is queued, waiting is still true but the queue
  // holds 1 key; once the editor has taken it the queue is empty but waiting is false. Both hold
  // again only when the key has been worked off and the editor asks for the next.
  s.changed.wait(l, [&] { return (s.waiting && s.keys.empty()) || !s.running; });
}

void ReturnEntry::lendKeys(platform::KeySource* keys) {
  std::lock_guard<std::mutex> l(state_->lock);
  state_->lent = keys;
}

testing::AssertionResult ReturnEntry::newForm1040() { return newReturn(forms::kForm1040); }
testing::AssertionResult ReturnEntry::newForm1040A() { return newReturn(forms::kForm1040A); }

testing::AssertionResult ReturnEntry::newReturn(int mainForm) {
  if (!ready_) return failure("the shipped library or the screen library could not be read from P:");
  State& s = *state_;
  // The thread stays joinable after the editor has ended, until finish() joins it, so an entry can
  // start only one return.
  if (s.running || s.editor.joinable()) return failure("a return is already in the editor");
  note(std::string("new return on ") + forms::catalogEntry(mainForm).title);
  {
    // Held while the thread is created; the thread's first step needs the same lock and gets it
    // when the wait below lets go, so editorThread is set before the editor asks for a key.
    std::unique_lock<std::mutex> l(s.lock);
    s.running = true;
    s.editor = std::thread([state = state_, mainForm] {
      {
        std::lock_guard<std::mutex> started(state->lock);
        state->editorThread = std::this_thread::get_id();
      }
      try {
        // Runs for the whole life of the return. EditorClosed is the only exception caught here;
        // another one would leave the thread function and terminate the process.
        frame::startNewReturn(mainForm);
      } catch (const EditorClosed&) {
      }
      std::lock_guard<std::mutex> done(state->lock);
      state->running = false;
      state->changed.notify_all();
    });
    s.changed.wait(l, [&] { return s.waiting || !s.running; });
  }
  // The main form is the bottom of the stack and is not popped by leave().
  shown_ = {{mainForm, 1}};
  // Messages and bells from the start are thrown away so that the first step is not blamed for
  // them.
  takeMessages();
  takeBeeps();
  return atRest("starting the return");
}

// Tells a form from a list or question by the storage selection: currentLayout counts only while
// the selection points at the model's own form tables.
int ReturnEntry::shownForm() const {
  const forms::StorageSelection& sel = forms::selection();
  if (sel.tables != &forms::model().formTables) return 0;
  return forms::model().currentLayout;
}

std::string ReturnEntry::row(int r) const { return screenText(r, 1, 80); }

// Either main form passes whatever is shown; another form must be the one on screen. Otherwise the
// running test is marked failed and amount() or mark() returns its neutral value.
bool ReturnEntry::readable(int form) const {
  if (form == forms::kForm1040 || form == forms::kForm1040A || form == shownForm()) return true;
  ADD_FAILURE() << "line of form " << form << " read while the editor shows form " << shownForm() << "\n" << journal_;
  return false;
}

// Reads the page number from two screen cells; blank cells or other text give 0, which matches no
// requested page number from 1 up.
int ReturnEntry::shownPage() const {
  const std::string digits = screenText(kStatusRow, kPageColumn, kPageColumn + 1);
  return std::atoi(digits.c_str());
}

// The line whose start the cursor stands on: line entry puts it there when
// it begins.
int ReturnEntry::cursorLine() const {
  const int form = shownForm();
  if (form == 0) return -1;
  const ui::CursorPlace at = ui::readCursor();
  const ui::ItemRange range = ui::pageFields(form, shownPage());
  const forms::FieldDescriptor* fields = ui::layoutTablesOf(form).fields;
  // Only an exact hit on the first cell of an unprotected field counts. A cursor inside a field
  // gives -1, which goToLine() takes as "not there yet".
  for (int i = range.first; i < range.end; ++i)
    if (!(fields[i].typeCode & forms::kTypeProtected) && fields[i].row == at.row && fields[i].column == at.column)
      return i;
  return -1;
}

std::string ReturnEntry::lineName(int form, int line) const {
  const char* title = forms::catalogEntry(form).title;
  std::string name = std::string(title ? title : "form " + std::to_string(form)) + " field " + std::to_string(line);
  // The line's own words: the text of its row left of it, when it is shown.
  const forms::FieldDescriptor& d = ui::layoutTablesOf(form).fields[line];
  // The words can be read only from the page on screen, so for a line elsewhere the plain field
  // number has to do.
  if (shownForm() != form || shownPage() != ui::pageOfLine(form, line) || d.column <= kMarkOffset) return name;
  int from = 1;  // after the field to its left on the same row
  const ui::ItemRange range = ui::pageFields(form, shownPage());
  const forms::FieldDescriptor* fields = ui::layoutTablesOf(form).fields;
  for (int i = range.first; i < range.end; ++i)
    if (fields[i].row == d.row && fields[i].column < d.column && fields[i].width > 0)
      from = std::max(from, fields[i].column + fields[i].width);
  // The words lie between the end of the nearest field to the left and the mark. With this field
  // at column 60 and a left one at column 20, width 10, from is 30 and columns 30 to 56 are read;
  // column 57 holds the mark. No room between them leaves the plain name.
  if (from > d.column - kMarkOffset - 1) return name;
  std::string words = trimmed(screenText(d.row, from, d.column - kMarkOffset - 1));
  while (!words.empty() && (words.back() == '.' || words.back() == ' ')) words.pop_back();
  return words.empty() ? name : name + " \"" + words + "\"";
}

void ReturnEntry::note(const std::string& step) { journal_ += "  " + step + "\n"; }

// Empties the list as it reads it, so what a step finds afterwards was shown during that step.
std::vector<std::string> ReturnEntry::takeMessages() {
  std::lock_guard<std::mutex> l(state_->lock);
  std::vector<std::string> m;
  m.swap(state_->messages);
  return m;
}

int ReturnEntry::takeBeeps() {
  std::lock_guard<std::mutex> l(state_->lock);
  const int b = state_->beeps;
  state_->beeps = 0;
  return b;
}

testing::AssertionResult ReturnEntry::failure(const std::string& what) const {
  return testing::AssertionFailure() << what << "\nsteps so far:\n" << journal_ << "row 24: " << row(kStatusRow);
}

// The check that closes most steps: the editor still runs, shows a form, and that form is the top
// of shown_. The sequence is compared only for supporting copies.
testing::AssertionResult ReturnEntry::atRest(const char* step) const {
  if (!state_->running) return failure(std::string(step) + ": the editor has ended");
  if (shownForm() == 0) return failure(std::string(step) + ": the editor shows a list or a question, not a form");
  const Shown& top = shown_.back();
  const forms::Model& m = forms::model();
  const int active = m.catalog[top.form].activeCopy;
  if (shownForm() != top.form || (shown_.size() > 1 && m.copies[active].sequence != top.sequence))
    return failure(std::string(step) + ": the editor shows form " + std::to_string(shownForm()) + " where form " +
                   std::to_string(top.form) + " copy " + std::to_string(top.sequence) + " was expected");
  return testing::AssertionSuccess();
}

testing::AssertionResult ReturnEntry::goToLine(int form, int line) {
  if (auto rest = atRest("moving to a line"); !rest) return rest;
  if (shownForm() != form)
    return failure("a line of form " + std::to_string(form) + " asked while the editor shows " +
                   forms::catalogEntry(shownForm()).title);
  const forms::FieldDescriptor& d = ui::layoutTablesOf(form).fields[line];
  if (d.typeCode & forms::kTypeProtected) return failure(lineName(form, line) + " is protected: the cursor never stops there");
  // The page is changed first because Tab is then counted against the fields of that page alone.
  const int page = ui::pageOfLine(form, line);
  if (shownPage() != page) press({altKeyOfPage(page)});
  const int lines = ui::pageFields(form, page).end - ui::pageFields(form, page).first;
  // Presses no key when the cursor is already there. The bound is one more than the page's field
  // count, so 20 fields allow at most 21 Tabs before the line is reported as unreachable.
  for (int step = 0; step <= lines && cursorLine() != line; ++step) press({Tab});
  // Tab leaves lines on its way, and a message from one of them would otherwise be charged to the
  // next step.
  if (const auto messages = takeMessages(); !messages.empty())
    return failure("moving to " + lineName(form, line) + " a line check said: " + messages.front());
  if (cursorLine() != line) return failure("the cursor does not reach " + lineName(form, line));
  return testing::AssertionSuccess();
}

testing::AssertionResult ReturnEntry::typeLine(int form, int line, std::string_view text) {
  const AssertionResult at = goToLine(form, line);
  // Noted after the move, since lineName() can quote the line's words only once its page is shown.
  note("type \"" + std::string(text) + "\" into " + lineName(form, line));
  if (!at) return at;
  // Bells rung while moving are dropped, so the count below belongs to the typed characters.
  takeBeeps();
  std::vector<platform::KeyCode> keys(text.begin(), text.end());
  keys.push_back(Enter);
  press(keys);
  if (const auto messages = takeMessages(); !messages.empty())
    return failure("typing into " + lineName(form, line) + ": " + messages.front());
  if (const int beeps = takeBeeps()) return failure("the line refused a character of \"" + std::string(text) + "\"");
  return atRest("after typing");
}

// Opens a supporting copy and pushes it on shown_. A copy of 0 or more must be the one that opens;
// -1 takes the first free slot if a list appears.
testing::AssertionResult ReturnEntry::attachLine(int form, int line, int copy) {
  const AssertionResult at = goToLine(form, line);
  note("F6 on " + lineName(form, line));
  if (!at) return at;
  // Parent, form and link are read before F6, while the parent is still the copy shown.
  const int parent = shownCopy();
  const int supportForm = ui::layoutTablesOf(form).fields[line].supportForm;
  const int linked = forms::model().catalog[form].lineLinks[line] & kCopyBits;
  press({F6});
  if (const auto messages = takeMessages(); !messages.empty()) return failure("F6: " + messages.front());
  if (state_->running && shownForm() == 0 && linked) {
    // The line's copy list: its copies, then the free slots.
    const std::vector<int> copies = forms::copiesOfLine(supportForm, parent, line);
    // row is the number of Down presses. With copies {2, 5, 7}, copy 5 gives row 1: one Down, then
    // Enter, noted as row 2. A new copy gives row 3, the first row after the existing ones.
    size_t row = copies.size();
    if (copy >= 0) {
      row = size_t(std::find(copies.begin(), copies.end(), copy) - copies.begin());
      if (row == copies.size()) return failure("the copy list of the line does not show copy " + std::to_string(copy));
      note("copy list: row " + std::to_string(row + 1));
    } else {
      const forms::FormCatalogEntry& e = forms::catalogEntry(supportForm);
      // With the form's limit used up there is no free row, and the Down keys would end on an
      // existing copy.
      if (e.copiesInUse >= e.copyLimit) return failure("the copy list has no \"Unused\" row");
      note("copy list: the first \"Unused\" row");
    }
    std::vector<platform::KeyCode> keys(row, Down);
    keys.push_back(Enter);
    press(keys);
  }
  if (!state_->running || shownForm() != supportForm)
    return failure("F6 did not open " + std::string(forms::catalogEntry(supportForm).title));
  const forms::Model& m = forms::model();
  const int openedIndex = m.catalog[supportForm].activeCopy;
  const common::FormCopy& opened = m.copies[openedIndex];
  // The right form is not enough: the copy must name the parent shown before F6 as the one it
  // supports.
  if (opened.parentForm != form || opened.parentSequence != m.copies[parent].sequence)
    return failure("F6 opened a copy of " + std::string(forms::catalogEntry(supportForm).title) +
                   " that supports another form");
  if (copy >= 0 && openedIndex != copy)
    return failure("F6 opened copy " + std::to_string(openedIndex) + " where copy " + std::to_string(copy) +
                   " was asked");
  // Pushed only after the checks, because shownCopy(), open() and leave() trust the stack to match
  // the nested editors.
  shown_.push_back({supportForm, opened.sequence});
  note(std::string("  ") + forms::catalogEntry(supportForm).title + " copy " + std::to_string(opened.sequence));
  return atRest("after F6");
}

int ReturnEntry::shownCopy() const {
  if (shown_.size() <= 1) return 0;
  return forms::nthCopy(shown_.back().form, shown_.back().sequence);
}

testing::AssertionResult ReturnEntry::open(int copy) {
  const forms::Model& m = forms::model();
  if (copy < 0 || copy > m.lastCopyIndex) return failure("there is no copy " + std::to_string(copy));
  // The copies from the main form down to it.
  std::vector<int> path;
  // Walks from the copy up through its parents, putting each in front, and stops at the main form.
  // Copy 0 gives an empty path, so open(0) only leaves copies.
  for (int c = copy; c != 0;) {
    path.insert(path.begin(), c);
    const common::FormCopy& k = m.copies[c];
    const bool onMain = k.parentForm == m.copies[0].form;
    c = onMain ? 0 : forms::nthCopy(k.parentForm, k.parentSequence);
    // A parent that is not found, or a path longer than the number of copies because the links run
    // in a circle, ends the walk.
    if (c < 0 || path.size() > size_t(m.lastCopyIndex) + 1)
      return failure("copy " + std::to_string(copy) + " supports no line");
  }
  std::vector<int> shown;
  for (size_t i = 1; i < shown_.size(); ++i) shown.push_back(forms::nthCopy(shown_[i].form, shown_[i].sequence));
  // Finds how much of the open stack can stay. For path {3, 7} with {3, 5} shown, common is 1:
  // copy 5 is left and copy 7 is opened from copy 3.
  size_t common = 0;
  while (common < path.size() && common < shown.size() && path[common] == shown[common]) ++common;
  // shown_ also counts the main form, hence the extra 1.
  while (shown_.size() > common + 1)
    if (AssertionResult r = leave(); !r) return r;
  for (size_t i = common; i < path.size(); ++i) {
    const common::FormCopy& k = m.copies[path[i]];
    if (AssertionResult r = attachLine(k.parentForm, k.parentLine, path[i]); !r) return r;
  }
  return makeShownCurrent();
}

testing::AssertionResult ReturnEntry::attachTo(int parent, int line) {
  if (AssertionResult r = open(parent); !r) return r;
  // The parent's form is looked up by its index; open() has just made that copy the one shown, as
  // attachLine() requires.
  return attachLine(forms::model().copies[parent].form, line);
}

testing::AssertionResult ReturnEntry::deleteCopy(int copy) {
  // Going to the main form first means that no supporting copy is open when it might be deleted.
  if (AssertionResult r = open(0); !r) return r;
  return deleteCopyFromShown(copy);
}

testing::AssertionResult ReturnEntry::deleteCopyFromShown(int copy) {
  if (auto rest = atRest("Alt-D"); !rest) return rest;
  // Read before Alt-D to work out how far down the list the copy stands.
  const std::vector<uint8_t> order = editor::copyListOrder();
  const auto at = std::find(order.begin(), order.end(), uint8_t(copy));
  // Index 0 and below are refused: the main form is not deleted this way, and -1 cast to uint8_t
  // would be searched for as 255.
  if (copy <= 0 || at == order.end()) return failure("the copy list has no copy " + std::to_string(copy));
  note("Alt-D: copy " + std::to_string(copy) + " marked and deleted");
  std::vector<platform::KeyCode> keys = {AltD};
  // One Down for each row ahead of the copy: in the order {4, 2, 6}, copy 6 takes two. The mark,
  // Enter and the answer are queued in the same press, so the wait ends only after the whole
  // dialogue.
  keys.insert(keys.end(), size_t(at - order.begin()), Down);
  keys.insert(keys.end(), {'+', Enter, 'Y'});
  press(keys);
  if (const auto messages = takeMessages(); !messages.empty()) return failure("Alt-D: " + messages.front());
  return atRest("after deleting forms");
}

testing::AssertionResult ReturnEntry::overrideSwitch(int form, int line, char wanted) {
  const AssertionResult at = goToLine(form, line);
  note(std::string("F9 on ") + lineName(form, line) + " for '" + wanted + "'");
  if (!at) return at;
  const forms::FieldDescriptor& d = ui::layoutTablesOf(form).fields[line];
  // Reads the screen anew at each call, so the same lambda serves before and after F9; it depends
  // on goToLine() having brought up the line's page.
  const auto markShown = [&] { return char(ui::readScreenChar(d.row, d.column - kMarkOffset)); };
  // F9 is not pressed when the mark is already right, since it would switch it away again.
  if (markShown() == wanted) return testing::AssertionSuccess();
  if (markShown() != 'C' && markShown() != 'O')
    return failure(lineName(form, line) + " shows no C or O: it is not computed");
  press({F9});
  if (const auto messages = takeMessages(); !messages.empty()) return failure("F9: " + messages.front());
  if (markShown() != wanted) return failure(std::string("F9 left ") + markShown() + " at " + lineName(form, line));
  return atRest("after F9");
}

testing::AssertionResult ReturnEntry::typeOverLine(int form, int line, std::string_view text) {
  // The switch comes first so that the line is marked 'O' before the text reaches it.
  if (AssertionResult r = overrideSwitch(form, line, 'O'); !r) return r;
  return typeLine(form, line, text);
}

testing::AssertionResult ReturnEntry::leave() {
  if (auto rest = atRest("leaving a copy"); !rest) return rest;
  // Refused here because Esc on the main form would end the editor and with it every later step.
  if (shown_.size() < 2) return failure("Esc asked on the main form: leaving it ends the return");
  note(std::string("Esc from ") + forms::catalogEntry(shown_.back().form).title);
  press({Esc});
  // Popped before atRest() runs, which must now find the parent on top.
  shown_.pop_back();
  if (const auto messages = takeMessages(); !messages.empty()) return failure("Esc: " + messages.front());
  return atRest("after Esc");
}

testing::AssertionResult ReturnEntry::recalculate() {
  if (auto rest = atRest("F4"); !rest) return rest;
  note("F4");
  press({F4});
  if (const auto messages = takeMessages(); !messages.empty()) return failure("F4: " + messages.front());
  return atRest("after F4");
}

testing::AssertionResult ReturnEntry::recalculateReturn() {
  if (auto rest = atRest("the full recalculation"); !rest) return rest;
  note("full recalculation");
  // Called directly on this thread while the editor is blocked waiting for a key, unlike
  // recalculate(), which has the editor do the work.
  calc::RecalculateReturn();
  if (AssertionResult r = makeShownCurrent(); !r) return r;
  return atRest("after the full recalculation");
}

// The editor waits in line entry on the copy it shows: that copy's layout
// and values current again, as its repaint makes them.
testing::AssertionResult ReturnEntry::makeShownCurrent() {
  // Layout first, then storage, then the copy's values. atRest() afterwards confirms the result,
  // as it reads the same selection, layout and active copy.
  const Shown& top = shown_.back();
  if (!forms::makeFormCurrent(top.form)) return failure("the layout of the copy shown could not be loaded again");
  forms::selectFormStorage(top.form);
  forms::activateCopy(top.form, shownCopy());
  return atRest("the copy shown made current");
}

}  // namespace test_support
