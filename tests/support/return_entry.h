// A return entered the way a preparer builds it: the real form editor runs
// on its own thread, on the shipped library with a work file under a temp
// drive, and every step is a key the user would press. Lines are reached by
// moving the cursor, typed through line entry and its line check, supporting
// copies opened with F6 on their lines. The editor thread runs only while
// this side waits for it, so the model is read here between two keys. One
// entry at a time: the program has one return, one screen and one keyboard.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_handles.h"
#include "forms/form_values.h"
#include "platform/keyboard.h"

namespace test_support {

class ReturnEntry {
 public:
  ReturnEntry();
  // Ends the editor wherever it stands.
  ~ReturnEntry();
  ReturnEntry(const ReturnEntry&) = delete;
  ReturnEntry& operator=(const ReturnEntry&) = delete;

  // Return menu '1', '1': the work file made ready, the return cleared and
  // copy 0 of a new Form 1040 shown in the editor.
  testing::AssertionResult newForm1040();
  // The same with Form 1040A as the main form.
  testing::AssertionResult newForm1040A();

  // Moves the cursor to the line of the copy shown and types the text, then
  // Enter: line entry stores it, the line check must accept it.
  template <int Form, forms::Storage S>
  testing::AssertionResult type(forms::Field<Form, S> line, std::string_view text) {
    return typeLine(Form, line.index, text);
  }

  // F6 on the line: its supporting copy opens in a nested editor. When the
  // line already has copies of a form that takes several, the list's first
  // "Unused" row adds a new one.
  template <int Form, forms::Storage S>
  testing::AssertionResult attach(forms::Field<Form, S> line) {
    return attachLine(Form, line.index);
  }

  // F9 on a computed line of the copy shown, its mark turned to 'O', then
  // the text typed over the figure the calculation gave.
  template <int Form>
  testing::AssertionResult typeOver(forms::AmountField<Form> line, std::string_view text) {
    return typeOverLine(Form, line.index, text);
  }
  // The editor brought to copy `copy` of the model: Esc out of the copies
  // shown that do not lead to it, then F6 on each line down to it, its row
  // chosen where a copy list comes.
  testing::AssertionResult open(int copy);
  // F6 on line `line` (the model's index of the line, as the copies record
  // it) of copy `parent`, which is opened first: a new copy of the line's
  // form when it takes several, as attach.
  testing::AssertionResult attachTo(int parent, int line);
  // Alt-D on the main form: copy `copy` marked in the copy list ('+'),
  // Enter, and the question answered Y; the editor deletes it (and the
  // copies below it) and recalculates the return.
  testing::AssertionResult deleteCopy(int copy);
  // The same Alt-D pressed on the copy shown; the copy marked is not one
  // the shown copy leans on, so the editor goes on showing it.
  testing::AssertionResult deleteCopyFromShown(int copy);
  // The model's index of the copy shown (0 for the main form).
  int shownCopy() const;
  // How many copies are open, the main form being the first.
  int depth() const { return int(shown_.size()); }

  // Esc on a supporting copy: back to the copy it supports.
  testing::AssertionResult leave();

  // F4: the repaint's recalculation of the copy shown and its parents.
  testing::AssertionResult recalculate();
  // The full two-pass recalculation of the return, then the copy shown made
  // current again as the editor's repaint does.
  testing::AssertionResult recalculateReturn();

  // Keys as the user presses them, the editor running until it waits for
  // the next one.
  void press(const std::vector<platform::KeyCode>& keys);
  // Keys asked for on this side while the editor waits (a print run polls
  // for Esc) come from `keys`; nullptr: none.
  void lendKeys(platform::KeySource* keys);
  // The copy shown made current again after work on this side (a print
  // run) brought other copies in.
  testing::AssertionResult makeShownCurrent();

  // A line of the main form (always resident) or of the copy shown.
  template <int Form>
  int32_t amount(forms::AmountField<Form> line) const {
    return readable(Form) ? forms::FormValues<Form>{}.amount(line) : 0;
  }
  template <int Form>
  char mark(forms::MarkField<Form> line) const {
    return readable(Form) ? forms::FormValues<Form>{}.mark(line) : ' ';
  }

  // The form of the copy the editor shows, 0 while it shows none.
  int shownForm() const;
  // Row r (from 1) of the screen.
  std::string row(int r) const;
  // Every step so far, one per line, for failure reports.
  const std::string& journal() const { return journal_; }

  struct State;

 private:
  struct Shown {
    int form;
    int sequence;
  };

  testing::AssertionResult newReturn(int mainForm);
  testing::AssertionResult typeLine(int form, int line, std::string_view text);
  testing::AssertionResult typeOverLine(int form, int line, std::string_view text);
  testing::AssertionResult overrideSwitch(int form, int line, char wanted);
  // `copy` -1: a new copy when the line lists several.
  testing::AssertionResult attachLine(int form, int line, int copy = -1);
  testing::AssertionResult goToLine(int form, int line);
  testing::AssertionResult atRest(const char* step) const;
  testing::AssertionResult failure(const std::string& what) const;
  bool readable(int form) const;
  int shownPage() const;
  int cursorLine() const;
  std::string lineName(int form, int line) const;
  void note(const std::string& step);
  // Messages and bells since the last call.
  std::vector<std::string> takeMessages();
  int takeBeeps();
  void finish();

  std::shared_ptr<State> state_;
  std::vector<Shown> shown_;
  std::string journal_;
  std::string workDir_;
  std::string workPath_ = "W:\\TEMP!.S91";
  int workHandle_ = -1;
  int workMode_ = 0;
  char rounding_ = 'N';
  char savedRounding_ = 'N';
  char previousDrive_ = 0;
  bool ready_ = false;
};

}  // namespace test_support
