/*
 * Brings up the model the fuzz targets work on and gives them files to work with. The first call
 * of prepareModel sets the drives through environment variables, loads the shipped data and
 * installs a keyboard; later calls return at once, so the inputs of one run share this state.
 * Input files go to R:, and a set-up step that fails ends the process through fail.
 */
#include "model_environment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "forms/catalogue.h"
#include "forms/form_pool.h"
#include "forms/layout_check.h"
#include "forms/model.h"
#include "forms/work_file.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "ui/screen_library.h"

namespace fuzz {
namespace {

namespace dos = platform::dos;

// A key is ready at each poll, so code that waits for one gets Esc instead of stalling the run.
class EscapeKeys : public platform::KeySource {
 public:
  bool keyReady(int) override { return true; }
  platform::KeyCode readKey() override { return platform::key::Esc; }
};

// These stand at file scope because the work file settings are given their addresses, which must
// stay valid after prepareModel returns.
std::string workPath = "R:\\TEMP!.S91";
int workHandle = -1;
int workMode = 2;

}  // namespace

void fail(const char* what) {
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

std::string onScratch(const std::string& name) { return "R:\\" + name; }

bool writeDosFile(const std::string& dosPath, const uint8_t* data, size_t size) {
  const dos::Handle h = dos::create(dosPath);
  if (h < 0) return false;
  const bool written = dos::write(h, data, int(size)) == int(size);
  // The close is evaluated first, so a short write still releases the handle.
  return dos::close(h) && written;
}

void prepareModel() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  static char scratch[] = "/tmp/kev91-fuzz-XXXXXX";
  if (!mkdtemp(scratch)) fail("no scratch directory");
  // Each fuzzing run has its own scratch drive; it goes when the run ends.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  });
  setenv("KEV91_DRIVE_P", KEV91_DIST_DIR, 1);
  setenv("KEV91_DRIVE_R", scratch, 1);
  setenv("KEV91_MEMORY_KB", "1048576", 1);
  if (!dos::setCurrentDrive('P') || !dos::setCurrentDirectory("\\")) fail("no program directory");
  forms::resetModel();
  if (!forms::loadCatalogue() || !forms::librariesAsCompiled() || !forms::initFormPool())
    fail("the shipped data files do not load");
  if (!ui::selectScreenLibrary("SCREEN1.S91")) fail("no screen library");
  platform::setKeySource(std::make_unique<EscapeKeys>());
  forms::workFileSettings() = {&workPath, &workHandle, &workMode};
}

}  // namespace fuzz
