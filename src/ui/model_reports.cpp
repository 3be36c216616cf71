#include "ui/model_reports.h"

#include "ui/messages.h"

namespace ui {
namespace {

class MessageLineReports : public forms::Reports {
 public:
  void message(int number) override { showMessage(number); }
  // A message on the line stays until the next key: a short piece of work
  // (a layout read) neither covers it nor takes it away.
  void progress(const char* text) override {
    progressShown_ = !messageShown();
    if (progressShown_) showProgress(text);
  }
  void progressDone() override {
    if (progressShown_) clearMessageLine();
    progressShown_ = false;
  }

 private:
  bool progressShown_ = false;
};

}  // namespace

forms::Reports& messageLineReports() {
  static MessageLineReports reports;
  return reports;
}

}  // namespace ui
