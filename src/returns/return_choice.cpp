/*
 * Joins the directory screen to the loader: one function turns the user's marks into a name, the
 * other loads the file of that name.
 */
#include "returns/return_choice.h"

#include "returns/directory_list.h"
#include "returns/directory_settings.h"
#include "returns/return_directory.h"
#include "returns/return_path.h"
#include "ui/messages.h"

namespace returns {

constexpr const char* kLoadingText = "Loading tax return...";

int pickReturnToLoad(std::string& name) {
  const int picked = pickReturns(dataDirectory(), ".R91", 'C');
  if (picked != kPicked) return picked;
  // Several entries may be marked; only the first in list order is loaded.
  const int entry = firstMarkedEntry();
  if (entry < 0) return kLeft;
  name = directoryList().entries[entry].name;
  return kPicked;
}

int loadChosenReturn(const std::string& name, LoadedReturn& loaded) {
  ui::showProgress(kLoadingText);
  if (!loadReturnFile(returnFilePath(dataDirectory(), name, ".R91"), loaded)) return kLeft;
  ui::clearMessageLine();
  return kPicked;
}

}  // namespace returns
