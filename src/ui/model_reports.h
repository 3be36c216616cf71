// The return model's reports on the message line: its numbered messages as
// showMessage shows them, its progress texts as showProgress, cleared when
// the step ends.
#pragma once
#include "forms/reports.h"

namespace ui {

forms::Reports& messageLineReports();

}  // namespace ui
