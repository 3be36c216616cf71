#include "forms/form_storage.h"

#include <string>

#include "forms/catalogue.h"
#include "forms/layout_cache.h"
#include "forms/layout_reader.h"
#include "forms/model.h"
#include "forms/value_blocks.h"

namespace forms {
namespace {

constexpr int kLastStorageForm = 61;

bool isMainForm(int form) { return form == kForm1040 || form == kForm1040A; }

int makeScreenFormCurrent() {
  Model& m = model();
  FormCatalogEntry& screen = m.catalog[kScreenForm];
  if (screen.copiesInUse) return 1;
  const std::string name = m.currentScreenLibrary;
  int result = readLayout(kScreenForm, name);
  // Only a file found on B: sends the later reads there: a screen file
  // missing from the installation must not hide the form library.
  if (!result && (result = readLayout(kScreenForm, kDriveB + name))) m.libraryLocation = 'B';
  if (result) screen.copiesInUse = 1;
  return result;
}

}  // namespace

void selectFormStorage(int form) {
  if (form < 0 || form > kLastStorageForm) return;
  Model& m = model();
  StorageSelection& s = selection();
  FormCatalogEntry& e = m.catalog[form];
  s.entry = &e;
  s.lineLinks = e.lineLinks;
  s.valueSize = e.valueSize;
  if (form == kScreenForm) {
    s.tables = &m.screenTables;
    s.valueBlock = nullptr;   // the screen's own code binds its fields
    return;
  }
  s.tables = &m.formTables;
  if (isMainForm(form)) {
    s.valueBlock = m.mainBlock;
    return;
  }
  swapValueBlock(form);
  s.valueBlock = m.workingArea;
}

int makeFormCurrent(int form) {
  if (form < 0 || form >= kCatalogSize) return 0;
  selectFormStorage(form);
  if (form == kScreenForm) return makeScreenFormCurrent();

  Model& m = model();
  if (isMainForm(form)) m.catalog[form].copiesInUse = 1;
  if (m.currentLayout == form) return 1;
  if (m.currentLayout > 0) cacheLayout(m.currentLayout);
  if (restoreCachedLayout(form)) {
    m.currentLayout = form;
    return 1;
  }
  // A form outside the library has nothing to read, on this drive or on B:.
  if (m.catalog[form].libraryOffset == 0) return 0;
  m.currentTextsInCache = false;
  const std::string library = kLibraryFile;
  int result = 0;
  if (m.libraryLocation != 'B') result = readLayout(form, library);
  if (!result && (result = readLayout(form, kDriveB + library))) m.libraryLocation = 'B';
  if (result) m.currentLayout = form;
  return result;
}

}  // namespace forms
