// Date and time: the host clock, or the fixed time of KEV91_CLOCK
// ("1992-04-10T09:30:00"), which then stands still.
#pragma once

namespace platform {

struct DateTime {
  int year = 1992, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
DateTime now();

}  // namespace platform
