#include "ui/model_reports.h"

#include "ui/messages.h"

namespace ui {
namespace {

class MessageLineReports : public forms::Reports {
 public:
  void message(int number) override { showMessage(number); }
  void progress(const char* text) override { showProgress(text); }
  void progressDone() override { clearMessageLine(); }
};

}  // namespace

forms::Reports& messageLineReports() {
  static MessageLineReports reports;
  return reports;
}

}  // namespace ui
