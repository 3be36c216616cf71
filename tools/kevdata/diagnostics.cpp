/*
 * Appends errors in the order they are reported, with a known position written in front as
 * file:line.
 */
#include "kevdata/diagnostics.h"

namespace kevdata {

void Diagnostics::error(const SourcePos& pos, const std::string& message) {
  messages_.push_back(pos.file + ":" + std::to_string(pos.line) + ": " + message);
}

void Diagnostics::error(const std::string& message) { messages_.push_back(message); }

}  // namespace kevdata
