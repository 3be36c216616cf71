// The messages and progress texts of saving and loading returns.
#pragma once

namespace returns {

constexpr const char* kSavingText = "Saving tax return...";

}  // namespace returns
