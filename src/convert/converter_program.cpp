/*
 * Takes a run from its command line to its exit code: it starts the session, parses and checks the
 * options, shows the banner, then converts the matching prior-year files one by one. Converted
 * files gather in PendingFiles, which is advanced when a batch is full and must be finished after
 * the last file, before the program exits. A stage that fails ends the run there.
 */
#include "convert/converter_program.h"

#include <string>
#include <vector>

#include "convert/command_line.h"
#include "convert/console.h"
#include "convert/conversion.h"
#include "convert/form_table.h"
#include "convert/syntax_screen.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/session.h"
#include "platform/video.h"

namespace convert {

namespace dos = platform::dos;

namespace {

constexpr int kSyntaxExit = 255;
constexpr int kNoFileExit = 6;
// A run that cannot start (an unreadable key script, a screen file that
// cannot be written) has a code of its own, the one the option checks leave
// free: 2 would say the -A directory is missing.
constexpr int kSessionExit = 5;
constexpr int kKeyPollMs = 100;

// The key that ends the wait is read too, so it does not stay behind for a later read.
void waitForKey() {
  platform::refreshScreen();
  platform::KeySource& keys = platform::keySource();
  while (!keys.keyReady(kKeyPollMs)) {
  }
  keys.readKey();
}

void showBanner(Console& console) {
  console.line();
  console.line("Fennick(tm) Conversion Utility (1988 -> 1991)");
  console.line("Carries client data of 1990 returns forward into 1991 returns.");
  console.line();
  console.line("Press any key when your 1990 data disk is ready......");
  console.line();
  waitForKey();
}

}  // namespace

void runConverter(int argc, char** argv) {
  std::string error;
  if (!platform::startSession(argc, argv, error)) platform::failSession("KEV91CV", error, kSessionExit);
  const std::string currentPath = currentDrivePath();
  Console console;

  // The program name is left out; with argc 0 the range is empty instead of starting past its end.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const ConversionOptions options = parseCommandLine(arguments, currentPath);
  if (options.syntaxError) {
    showSyntaxScreen();
    platform::exitProgram(kSyntaxExit);
  }
  const OptionProblem problem = checkOptions(options);
  if (problem.exitCode != 0) {
    for (const std::string& line : problem.lines) console.line(line);
    platform::exitProgram(problem.exitCode);
  }
  // A silent run skips the banner and with it the wait for a key.
  if (!options.silent) showBanner(console);

  const ConversionTables tables;
  const Progress progress{options.silent, options.progressAttribute};
  dos::Finder finder;
  dos::FindData found;
  if (!finder.first(joinPath(options.path90, options.file90), 0, found)) {
    console.line("1990 tax return file not found.");
    platform::exitProgram(kNoFileExit);
  }
  // The result of the last file, known once it is in place.
  int result = kConverted;
  PendingFiles pending;
  do {
    FileJob job = fileJob(joinPath(options.path90, found.name), options.path91,
                          options.file91Given ? options.file91 : found.name);
    job.inputHost = found.host;
    result = convertReturnFile(job, options.level, progress, tables, console, pending);
    if (pending.full()) pending.advance(console);
  } while (finder.next(found));
  const int last = pending.finish(console);
  // kPending means the last file was still waiting, so its outcome comes from finish. If the last
  // file failed at once, say with 7, that code stands even when finish returns 0 for files before
  // it.
  if (result == kPending) result = last;
  platform::exitProgram(result);
}

}  // namespace convert
