/*
 * Runs the program without a screen. The argument list is parsed into one record, start-up is done
 * headless, and then saved returns are recalculated in worker processes, one return is exported as
 * JSON, or one is built from JSON. Each of these jobs claims a numbered work file before a return
 * is loaded or built. A recalculated return is not reported as soon as its figures are known: it
 * waits in a batch that is flushed and renamed over the old files, and only then is its line told.
 */
#include "frame/batch_modes.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "calc/recalculation.h"
#include "common/message_list.h"
#include "fields/f1040.h"
#include "fields/f1040A.h"
#include "forms/form_values.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "frame/fatal.h"
#include "frame/program_options.h"
#include "frame/program_state.h"
#include "frame/startup.h"
#include "platform/dos_files.h"
#include "platform/host_files.h"
#include "platform/session.h"
#include "platform/worker_processes.h"
#include "returns/json_values.h"
#include "returns/return_json.h"
#include "returns/return_loader.h"
#include "returns/return_messages.h"
#include "returns/save_return.h"
#include "ui/message_table.h"

namespace frame {
namespace {

namespace dos = platform::dos;

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// Three digits after TEMP! make eight characters, the longest base name DOS allows.
constexpr int kHighestWorkFileNumber = 999;

constexpr const char* kHelp =
    "Usage:\n"
    "  KEV91 [KEY]                 the preparation program on this terminal; the first\n"
    "                              character of KEY is taken as the first main-menu key\n"
    "  KEV91 --keys FILE [--screen OUT] [KEY]\n"
    "                              the program without a terminal: keys are read from FILE\n"
    "                              (characters as they stand, <ENTER>, <F1>, <A-x>, <DUMP> ...)\n"
    "                              and the screen is appended to OUT at each <DUMP>, when the\n"
    "                              script ends and when the program ends\n"
    "  KEV91 --recalc [--jobs N] FILE.R91...\n"
    "                              loads each return, recalculates it whole and saves it in\n"
    "                              place (written beside it, then renamed over it); one line\n"
    "                              per return: name, filing status, adjusted gross income,\n"
    "                              taxable income, total tax, refund or amount owed. N worker\n"
    "                              processes share the returns (default: one per processor)\n"
    "  KEV91 --export FILE.R91 [--output FILE.json]\n"
    "                              the return as JSON (docs/return-json.md) on standard output\n"
    "                              or in FILE.json\n"
    "  KEV91 --import FILE.json NAME.R91\n"
    "                              builds the return from JSON and saves it as NAME.R91; a\n"
    "                              text that does not describe a return is refused with the\n"
    "                              JSON path of the bad value, and nothing is written\n"
    "  KEV91 --help                this text\n"
    "\n"
    "The modes --recalc, --export and --import use no screen and read no keys; they use\n"
    "the options (KEV91.OPT) and the forms of the program directory.\n"
    "Exit codes: 0 done, 1 some return failed, 2 bad arguments, 8 the program cannot start.\n";

struct Arguments {
  std::string mode;                 // recalc, export, import, help
  std::vector<std::string> files;
  std::string output;
  // Zero also marks the option as absent: parse refuses a typed 0, so a nonzero count proves that
  // --jobs was given.
  int jobs = 0;                     // 0: one per processor
};

// Does not return, so the checks in parse can call it and carry on as if the condition had been
// met.
[[noreturn]] void usage(const std::string& problem) {
  platform::writeStandardError("KEV91: " + problem + "\nKEV91 --help describes every mode.\n");
  platform::exitProgram(kExitUsage);
}

// Shared by batchModeRequested and parse, so that both recognise the same words as modes.
bool isMode(const char* arg) {
  return std::strcmp(arg, "--recalc") == 0 || std::strcmp(arg, "--export") == 0 ||
         std::strcmp(arg, "--import") == 0 || std::strcmp(arg, "--help") == 0;
}

// Options and file names may come in any order, because which of them belong together is checked
// only after the loop. Repeating the same mode is accepted; two different modes are refused.
Arguments parse(int argc, char** argv) {
  Arguments a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Advances the loop's own index, so the value is consumed here and is not taken for a file
    // name on the next pass.
    auto value = [&](const std::string& name) {
      if (i + 1 >= argc) usage(name + " needs a value");
      return std::string(argv[++i]);
    };
    if (isMode(argv[i])) {
      if (!a.mode.empty() && a.mode != arg.substr(2)) usage("give one mode: " + a.mode + " or " + arg.substr(2));
      a.mode = arg.substr(2);
    } else if (arg == "--jobs") {
      const std::string n = value(arg);
      char* end = nullptr;
      const long jobs = std::strtol(n.c_str(), &end, 10);
      // strtol stops at the first character it cannot use, so for "8x" end points at the x and the
      // text is refused. A number too big for a long comes back as the largest long and fails the
      // upper bound.
      if (n.empty() || *end || jobs < 1 || jobs > 1024) usage("--jobs needs a number of processes from 1 to 1024");
      a.jobs = int(jobs);
    } else if (arg == "--output") {
      a.output = value(arg);
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      usage("unknown option " + arg);
    } else {
      // An argument with a single leading hyphen lands here too and counts as a file name.
      a.files.push_back(arg);
    }
  }
  if (a.jobs && a.mode != "recalc") usage("--jobs belongs to --recalc");
  if (!a.output.empty() && a.mode != "export") usage("--output belongs to --export");
  if (a.mode == "recalc" && a.files.empty()) usage("--recalc needs the return files to recalculate");
  if (a.mode == "export" && a.files.size() != 1) usage("--export takes one return file");
  if (a.mode == "import" && a.files.size() != 2) usage("--import takes a JSON file and the name of the return file");
  return a;
}

// Gives the table's text without its first character. A number outside the table, or an entry with
// no text, becomes "message 12" for 12, so a failure line still says something.
std::string messageText(int number) {
  const char* text = number >= 0 && number < ui::kMessageCount ? ui::MessageTable[number] : nullptr;
  return text && *text ? text + 1 : "message " + std::to_string(number);
}

// "/data/SMITH.R91" gives "SMITH.R91"; a path without a slash is returned whole.
std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The DOS path of a file the caller named on the command line.
bool dosPathOfArgument(const std::string& file, std::string& dosPath) {
  // No result means that no DOS path can stand for this host file; dosPath then keeps its old
  // value.
  const auto path = dos::dosPathOf(platform::absoluteHostPath(file));
  if (!path) return false;
  dosPath = *path;
  return true;
}

// Each worker process has a work file of its own, TEMP!<n>.S91 beside the
// interactive program's; a number another run holds is passed over.
bool useOwnWorkFile(int worker, int workers, std::string& error) {
  // Set once this process has a work file. Later returns of the same worker only reset that file,
  // whose path stays in the program state.
  static bool ready = false;
  if (ready) {
    if (forms::resetWorkFile('2') == 1) return true;
    error = "the work file failed";
    return false;
  }
  const std::string plain = buildWorkFilePath(options().workDir);
  // The path must end in TEMP!.S91; those nine characters are cut off to leave the directory part.
  const std::string stem = plain.substr(0, plain.size() - std::strlen("TEMP!.S91"));
  // Stepping by the number of workers keeps the workers of one run off each other's numbers:
  // worker 1 of 4 tries 2, 6, 10 and so on up to 998.
  for (int n = worker + 1; n <= kHighestWorkFileNumber; n += workers) {
    state().workFilePath = stem + "TEMP!" + std::to_string(n) + ".S91";
    if (forms::resetWorkFile('2') == 1) {
      ready = true;
      return true;
    }
  }
  error = "no work file can be made in " + std::string(options().workDir);
  return false;
}

// The line of a recalculated return: its figures from the main form.
std::string figuresOf(const std::string& name) {
  using returns::json::decimalOf;
  namespace f1040 = forms::f1040;
  namespace f1040A = forms::f1040A;
  char status;
  int32_t agi, taxable, tax, overpaid, owed;
  // The first copy in the model is the main form. Both forms carry the same five figures on
  // different lines, and whatever is not a 1040A is read as a 1040.
  if (forms::model().copies[0].form == f1040A::kFormNumber) {
    const f1040A::Values form;
    status = form.mark(f1040A::filingStatus);
    agi = form.amount(f1040A::line16);
    taxable = form.amount(f1040A::line21);
    tax = form.amount(f1040A::line26);
    overpaid = form.amount(f1040A::line28);
    owed = form.amount(f1040A::line31);
  } else {
    const f1040::Values form;
    status = form.mark(f1040::filingStatus);
    agi = form.amount(f1040::line31);
    taxable = form.amount(f1040::line37);
    tax = form.amount(f1040::line53);
    overpaid = form.amount(f1040::line61);
    owed = form.amount(f1040::line64);
  }
  // A blank mark means that no filing status was chosen, and is shown as a hyphen.
  std::string line = name + ": filing status " + (status == ' ' ? std::string("-") : std::string(1, status));
  line += ", AGI " + decimalOf(agi) + ", taxable income " + decimalOf(taxable) + ", tax " + decimalOf(tax);
  // With nothing overpaid the line gives the amount owed, even when that is zero.
  line += overpaid > 0 ? ", refund " + decimalOf(overpaid) : ", amount owed " + decimalOf(owed);
  return line;
}

// The recalculated returns of one worker on their way to the disk: each
// saved beside its file, then a batch at a time flushed together, renamed
// over the files and their directories flushed, one batch on the disk
// while the next is recalculated. A return's line is told once it is saved.
class PendingReturns {
 public:
  // With 600 returns in one worker, the 256th starts the first flush, the 512th puts the first
  // batch in place and starts the second flush, and the last 88 wait for finish.
  static constexpr size_t kBatchReturns = 256;

  void add(int job, const std::string& name, const dos::FoundPath& path, const std::string& description,
           std::string figures, const platform::JobReport& report) {
    // The latest callback serves all waiting returns, since each carries its own job number, and
    // finish is called without a callback.
    report_ = report;
    // The same file twice: the first must be in place before the second is written.
    if (filling().paths.count(path.host) || flushing().paths.count(path.host)) finish();
    const int failure = returns::addToReplaceBatch(path, description, filling().files);
    if (failure) {
      // Told at once and kept out of the waiting list, because this return will have no outcome at
      // the commit.
      report(job, {false, name + ": not saved: " + messageText(failure)});
      return;
    }
    filling().paths.insert(path.host);
    filling().waiting.push_back({job, name, std::move(figures)});
    if (filling().waiting.size() >= kBatchReturns) {
      // The older batch must be in place before the roles change, because its slot is the one
      // filled next.
      putInPlace(flushing());
      filling().files.startFlush();
      current_ = 1 - current_;
    }
  }

  // Must be called after the last add, or the returns still waiting are neither renamed nor
  // reported. The flushing batch goes first because it is the older.
  void finish() {
    putInPlace(flushing());
    putInPlace(filling());
  }

 private:
  struct Waiting {
    int job;
    std::string name, figures;
  };
  // The parts go in step: waiting[i] belongs to outcome i of files, and paths holds the host path
  // of each waiting return so that a repeated file is noticed.
  struct Batch {
    dos::ReplaceBatch files;
    std::vector<Waiting> waiting;
    std::set<std::string> paths;
  };
  // The two batches swap roles when current_ flips between 0 and 1; nothing is moved.
  Batch& filling() { return batches_[current_]; }
  Batch& flushing() { return batches_[1 - current_]; }

  void putInPlace(Batch& batch) {
    // Lets the first full batch, and finish, call this when nothing is in flight.
    if (batch.waiting.empty()) return;
    const std::vector<dos::ReplaceBatch::Outcome> outcomes = batch.files.commit();
    for (size_t i = 0; i < batch.waiting.size(); ++i) {
      const Waiting& w = batch.waiting[i];
      // If the commit gives fewer outcomes than there are returns, the rest are reported as a full
      // disk rather than as saved.
      const int failure =
          i < outcomes.size() ? returns::batchOutcomeMessage(outcomes[i]) : messages::kMessageDiskFull;
      if (failure) report_(w.job, {false, w.name + ": not saved: " + messageText(failure)});
      else report_(w.job, {true, w.figures});
    }
    batch.waiting.clear();
    batch.paths.clear();
  }

  Batch batches_[2];
  int current_ = 0;
  platform::JobReport report_;
};

// One object for each worker process, shared by recalculateOne, which fills it, and the
// end-of-worker callback in recalculate, which empties it.
PendingReturns& pendingReturns() {
  static PendingReturns pending;
  return pending;
}

// Reports directly only when it fails before the hand-over to the pending batch. From there on
// PendingReturns reports the job, possibly many returns later.
void recalculateOne(int job, const std::string& file, int worker, int workers, const platform::JobReport& report) {
  const std::string name = baseName(file);
  auto fail = [&](const std::string& why) { report(job, {false, name + ": " + why}); };
  std::string error;
  // Found once: the load, the save and the rename use the same file.
  const auto path = dos::placeHostFile(platform::absoluteHostPath(file));
  if (!path) return fail("no such place for a return file");
  // Has to come before the load, which also means that the previous return's work file contents
  // are gone from here on.
  if (!useOwnWorkFile(worker, workers, error)) return fail(error);
  std::vector<uint8_t> bytes;
  dos::clearCriticalError();
  if (!dos::readWholeFile(*path, bytes)) return fail("cannot be read (" + messageText(messages::kMessageDriveError) + ")");
  returns::LoadedReturn loaded;
  std::string problem;
  if (const int failure = returns::readReturnImage(bytes, loaded, &problem))
    return fail("cannot be loaded: " + messageText(failure) + (problem.empty() ? "" : ": " + problem));
  calc::RecalculateReturn();
  // Asked after the recalculation, so that a return with lost form values is not written over its
  // good file.
  if (forms::copyValuesLost()) return fail("not saved: " + messageText(messages::kMessageWorkFileError));
  // The line is made now because the model will hold another return by the time this one is in
  // place.
  pendingReturns().add(job, name, *path, loaded.description, figuresOf(name), report);
}

int recalculate(const Arguments& a) {
  const int count = int(a.files.size());
  const int workers = a.jobs > 0 ? a.jobs : platform::processorCount();
  // No more workers than returns: 3 files on 8 processors use 3. The same number is the step
  // between work file numbers, so the workers must be given this one and not the count asked for.
  const int used = workers < count ? workers : count;
  int failed = 0;
  platform::runInWorkers(
      count, used,
      [&](int job, int worker, const platform::JobReport& report) {
        recalculateOne(job, a.files[size_t(job)], worker, used, report);
      },
      [&](int, const platform::JobResult& r) {
        if (r.ok) {
          platform::writeStandardOutput(r.text + "\n");
        } else {
          // One failed return does not stop the others; it only turns the final exit code into 1.
          ++failed;
          platform::writeStandardError("KEV91: " + r.text + "\n");
        }
      },
      [](int, const platform::JobReport&) {
        // The last batch is usually not full, so it has to be put in place here, before the worker
        // ends.
        pendingReturns().finish();
        forms::discardWorkFile();
      });
  return failed ? kExitFailed : kExitDone;
}

int exportJson(const Arguments& a) {
  const std::string& file = a.files[0];
  std::string path, error;
  // Still an argument error with exit code 2; no work file has been claimed yet, so none needs
  // discarding.
  if (!dosPathOfArgument(file, path)) usage(file + ": no such place for a return file");
  auto fail = [&](const std::string& why) {
    platform::writeStandardError("KEV91: " + file + ": " + why + "\n");
    forms::discardWorkFile();
    return kExitFailed;
  };
  // As worker 0 of 1 it tries 1, 2, 3 and so on until a number is free.
  if (!useOwnWorkFile(0, 1, error)) return fail(error);
  std::vector<uint8_t> bytes;
  dos::clearCriticalError();
  if (!dos::readWholeFile(path, bytes)) return fail("cannot be read (" + messageText(messages::kMessageDriveError) + ")");
  std::string text, problem;
  if (const int failure = returns::exportReturnJson(bytes, text, problem))
    return fail("cannot be loaded: " + messageText(failure) + (problem.empty() ? "" : ": " + problem));
  // The text is complete, so the work file can go before the output is written. That is why the
  // write failure below returns by itself instead of through fail.
  forms::discardWorkFile();
  if (a.output.empty()) {
    platform::writeStandardOutput(text);
  } else if (!platform::replaceHostFile(a.output, text, error)) {
    platform::writeStandardError("KEV91: " + a.output + ": cannot be written: " + error + "\n");
    return kExitFailed;
  }
  return kExitDone;
}

int importJson(const Arguments& a) {
  const std::string& source = a.files[0];
  std::string target = a.files[1];
  // Only the last part of the path is searched for a dot: "old.d/SMITH" becomes "old.d/SMITH.R91",
  // while "SMITH.X" stays as it is.
  if (baseName(target).find('.') == std::string::npos) target += ".R91";
  std::string text, error, path;
  if (!platform::readHostFile(source, text, error)) {
    platform::writeStandardError("KEV91: " + source + ": cannot be read: " + error + "\n");
    return kExitFailed;
  }
  if (!dosPathOfArgument(target, path)) usage(target + ": no such place for a return file");
  auto fail = [&](const std::string& why) {
    platform::writeStandardError("KEV91: " + why + "\n");
    forms::discardWorkFile();
    return kExitFailed;
  };
  if (!useOwnWorkFile(0, 1, error)) return fail(error);
  std::vector<uint8_t> image;
  returns::JsonRefusal refusal;
  // The whole image is built in memory first, so a refused text leaves an existing target file
  // untouched.
  if (!returns::importReturnJson(text, image, refusal))
    return fail(source + (refusal.path.empty() ? "" : ": " + refusal.path) + ": " + refusal.reason +
                " (nothing written)");
  if (const int failure = returns::replaceReturnFile(path, image))
    return fail(baseName(target) + ": not saved: " + messageText(failure));
  forms::discardWorkFile();
  return kExitDone;
}

}  // namespace

// Looks at every argument, not just the first, so that "--jobs 4 --recalc A.R91" is recognised as
// well.
bool batchModeRequested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (isMode(argv[i])) return true;
  return false;
}

void runBatchMode(int argc, char** argv) {
  // The session comes before parsing because a usage error already writes to standard error and
  // ends the program through the platform layer.
  platform::startHeadlessSession(argc, argv);
  const Arguments a = parse(argc, argv);
  // Answered before start-up, so the help text does not depend on start-up succeeding.
  if (a.mode == "help") {
    platform::writeStandardOutput(kHelp);
    platform::exitProgram(kExitDone);
  }
  // Must precede start-up, whose fatal messages would otherwise go to a screen that is not there.
  reportFatalOnStandardError();
  startUpWithoutScreen();
  int code = kExitDone;
  if (a.mode == "recalc") code = recalculate(a);
  else if (a.mode == "export") code = exportJson(a);
  else code = importJson(a);
  platform::exitProgram(code);
}

}  // namespace frame
