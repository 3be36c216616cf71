// Numbers of the messages the entry checks show.
#pragma once

namespace editor {

constexpr int kMessageInvalidValue = 2;
constexpr int kMessageNotFilingJoint = 21;
constexpr int kMessageBadDateFormat = 31;
constexpr int kMessageDateBefore1991 = 35;
constexpr int kMessageDateBefore1992 = 36;

}  // namespace editor
