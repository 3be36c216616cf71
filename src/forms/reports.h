// What the return model has to tell a user: numbered messages of the
// message table and progress texts of long steps. The model draws nothing
// itself; the program installs the message line, and a run without it (a
// recalculation over saved returns, a test) is silent.
#pragma once

namespace forms {

class Reports {
 public:
  virtual ~Reports() = default;
  // Message `number` of the message table.
  virtual void message(int number) = 0;
  // A step that awaits no key has begun ("Working...") ...
  virtual void progress(const char* text) = 0;
  // ... and has ended: its text goes.
  virtual void progressDone() = 0;
};

// Where the model's reports go from now on; nullptr makes it silent again.
void installReports(Reports* reports);

void reportMessage(int number);
void reportProgress(const char* text);
void reportProgressDone();

}  // namespace forms
