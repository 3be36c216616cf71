/*
 * Lets the user pick prior-year files and runs the converter on them one after another. The picker
 * leaves its result in the shared directory list and mark buffer, which the loop reads side by
 * side by index. Each chosen file becomes one argument vector and one child run.
 */
#include "common/message_list.h"
#include "returns/conversion_start.h"

#include "platform/child_programs.h"
#include "platform/dos_files.h"
#include "returns/directory_list.h"
#include "returns/directory_messages.h"
#include "returns/directory_settings.h"
#include "returns/return_directory.h"
#include "ui/attributes.h"
#include "ui/messages.h"

namespace returns {
namespace {

constexpr unsigned char kIntensity = 0x08;

}  // namespace

// For level '1' and name SMITH this gives "-1" and "-BSMITH.R90". The first element stands in the
// program name's place.
std::vector<std::string> conversionArguments(char level, const std::string& name, const std::string& path90,
                                             const std::string& path91, unsigned char attribute) {
  return {" ",
          "-!!",
          std::string("-") + level,
          "-A" + path90,
          "-B" + name + ".R90",
          "-C" + path91,
          std::string("-Z") + char(attribute | kIntensity)};
}

int convertPriorYear() {
  const std::string path90 = priorYearDirectory();
  markDirectoryStale();
  const int picked = pickReturns(path90, ".R90", 'T');
  // The shared list now holds prior-year files, so the next directory read must go to disk. The
  // mark does not empty the list, and the loop below still walks its entries.
  markDirectoryStale();
  if (picked != kPicked) return picked;

  const std::string path91 = dataDirectory();
  const DirectoryList& list = directoryList();
  int started = 0;
  for (int i = 0; i < list.count; ++i) {
    const char level = markBuffer()[i];
    if (level != '1' && level != '2') continue;
    const auto arguments = conversionArguments(level, list.entries[i].name, path90, path91, ui::attributes().attrMessage);
    platform::ChildResult run = platform::loadAndExecute(kConverterProgram, arguments);
    if (run.status == platform::ChildResult::NotFound) run = platform::loadAndExecute(kConverterOnB, arguments);
    // An unreachable B: is only a place the utility is not.
    platform::dos::clearCriticalError();
    // A missing converter would fail for the remaining files too, so the whole run ends here.
    if (run.status == platform::ChildResult::NotFound) {
      ui::showMessage(messages::kMessageNoConverter);
      return picked;
    }
    if (run.status == platform::ChildResult::NoMemory) {
      ui::showMessage(messages::kMessageNoConvertMemory);
      return picked;
    }
    // Only a run with exit code 0 counts towards the notice; after another exit code the loop goes
    // on.
    if (run.status == platform::ChildResult::Ran && run.exitCode == 0) ++started;
  }
  ui::clearMessageLine();
  if (started) ui::showNotice(returnCount(started) + " converted to " + path91);
  return picked;
}

}  // namespace returns
