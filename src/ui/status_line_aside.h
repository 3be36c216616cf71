// While a menu of its own is open over the form editor, the editor's tax
// status and page counter on row 24 say nothing about it: the row is
// cleared for the menu's lifetime and the editor draws it again after.
#pragma once
#include "ui/key_wait.h"
#include "ui/messages.h"

namespace ui {

class StatusLineAside {
 public:
  StatusLineAside() : before_(statusLineDrawer()) {
    statusLineDrawer() = nullptr;
    clearStatusLine();
    updateLockIndicators(true);
  }
  ~StatusLineAside() { statusLineDrawer() = before_; }
  StatusLineAside(const StatusLineAside&) = delete;
  StatusLineAside& operator=(const StatusLineAside&) = delete;

 private:
  StatusLineDrawer before_;
};

}  // namespace ui
