#include "forms/work_file.h"

#include <cstdint>

#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/value_blocks.h"
#include "ui/messages.h"

namespace forms {
namespace {

namespace dos = platform::dos;

constexpr int kMessageInvalidWorkDrive = 1;
constexpr int kMessageNotEnoughWorkSpace = 3;
constexpr int kMessageWorkDriveNotReady = 7;
constexpr int kMessageWorkFileError = 19;
constexpr uint32_t kSpaceForNewReturn = 20000;
constexpr uint32_t kSpaceOtherwise = 12000;

bool reopenedMode() {
  const int* mode = workFileSettings().mode;
  return mode && *mode == kWorkFileReopened;
}

bool havePath() {
  const std::string* path = workFileSettings().path;
  return path && !path->empty();
}

// The work drive is the drive letter of the work directory; a path without
// one lies on the current drive.
char workDrive() {
  const std::string& path = *workFileSettings().path;
  return path.size() >= 2 && path[1] == ':' ? path[0] : 0;
}

bool workDriveHasRoom(char purpose) {
  dos::DiskSpace space;
  return dos::diskSpace(workDrive(), space) && workSpaceSuffices(space, purpose);
}

// The handle for one access. In reopened mode the file is opened now, and
// created only when missing: truncating an existing file would lose every
// slot in it.
dos::Handle beginAccess() {
  WorkFileSettings& s = workFileSettings();
  if (!s.handle) return -1;
  if (!reopenedMode()) return *s.handle;
  if (!havePath()) return -1;
  *s.handle = dos::exists(*s.path) ? dos::open(*s.path, dos::Access::ReadWrite) : dos::create(*s.path);
  return *s.handle;
}

void endAccess() {
  WorkFileSettings& s = workFileSettings();
  if (!reopenedMode() || !s.handle || *s.handle < 0) return;
  dos::close(*s.handle);
  *s.handle = -1;
}

int lineLinkCount(int form) { return uint8_t(model().catalog[form].lastField + 1); }

bool validCopy(int copy) { return copy >= 0 && copy < kMaxCopies; }

bool writeAll(dos::Handle h, const uint8_t* bytes, int count) {
  return count == 0 || (bytes && dos::write(h, bytes, count) == count);
}

bool readAll(dos::Handle h, uint8_t* bytes, int count) {
  return count == 0 || (bytes && dos::read(h, bytes, count) == count);
}

// Writes the current values of the copy's form type into its slot.
bool pushValues(dos::Handle h, common::FormCopy& copy) {
  const StorageSelection& s = selection();
  const bool newSlot = copy.workOffset < 0;
  const long at = newSlot ? dos::seek(h, 0, dos::Origin::End) : dos::seek(h, copy.workOffset, dos::Origin::Start);
  if (at < 0 || at > INT32_MAX) return false;
  if (!writeAll(h, s.valueBlock, s.valueSize) || !writeAll(h, s.lineLinks, lineLinkCount(copy.form)))
    return false;
  // Only a complete slot is recorded: a torn one at the end of the file
  // would let a later slot be read as part of it.
  if (newSlot) copy.workOffset = int32_t(at);
  return true;
}

}  // namespace

WorkFileSettings& workFileSettings() {
  static WorkFileSettings settings;
  return settings;
}

uint32_t workSpaceNeeded(char purpose) { return purpose == '1' ? kSpaceForNewReturn : kSpaceOtherwise; }

bool workSpaceSuffices(const dos::DiskSpace& space, char purpose) {
  return space.freeBytes() >= workSpaceNeeded(purpose);
}

int saveCopyValues(int copy) {
  bool ok = false;
  if (validCopy(copy)) {
    common::FormCopy& c = model().copies[copy];
    const dos::Handle h = beginAccess();
    ok = h >= 0 && (!reopenedMode() || workDriveHasRoom('1')) && makeFormCurrent(c.form) && pushValues(h, c);
    endAccess();
  }
  if (!ok) ui::showMessage(kMessageWorkFileError);
  return ok ? 1 : 0;
}

int loadCopyValues(int copy) {
  bool ok = false;
  if (validCopy(copy)) {
    const common::FormCopy& c = model().copies[copy];
    const dos::Handle h = beginAccess();
    ok = h >= 0 && c.workOffset >= 0 && dos::seek(h, c.workOffset, dos::Origin::Start) == c.workOffset &&
         makeFormCurrent(c.form);
    if (ok) {
      const StorageSelection& s = selection();
      // A short read leaves part of another copy's values in place.
      ok = readAll(h, s.valueBlock, s.valueSize) && readAll(h, s.lineLinks, lineLinkCount(c.form));
    }
    endAccess();
  }
  if (!ok) ui::showMessage(kMessageWorkFileError);
  return ok ? 1 : 0;
}

int activateCopy(int form, int copy) {
  if (form < 0 || form >= kCatalogSize || !validCopy(copy)) return 0;
  FormCatalogEntry& entry = model().catalog[form];
  const int active = entry.activeCopy;
  int result = 1;
  if (entry.copyLimit >= 2 && active != 0 && active != copy) {
    // A failed push is not hidden by a successful fetch: the pushed-out
    // copy's values are lost and the caller must stop.
    const int saved = saveCopyValues(active);
    int fetched = 1;
    if (model().copies[copy].workOffset >= 0) {
      fetched = loadCopyValues(copy);
    } else if (makeFormCurrent(form)) {
      // Clearing goes through the current layout's descriptors, so only
      // this form's layout may be current.
      clearFormValues(form);
    }
    result = saved && fetched ? 1 : 0;
  }
  entry.activeCopy = uint8_t(copy);
  return result;
}

int resetWorkFile(char purpose) {
  WorkFileSettings& s = workFileSettings();
  if (s.handle && *s.handle >= 0) {
    dos::close(*s.handle);
    *s.handle = -1;
  }
  // The previous return's slots are of no use to the next one, in either
  // mode: a reopened-mode file would otherwise grow on the diskette from
  // return to return.
  if (havePath() && dos::exists(*s.path)) dos::remove(*s.path);
  dos::clearCriticalError();
  if (reopenedMode()) return 1;

  const dos::Handle h = havePath() && s.handle ? dos::create(*s.path) : -1;
  if (h < 0) {
    ui::showMessage(dos::lastCriticalError() ? kMessageWorkDriveNotReady : kMessageInvalidWorkDrive);
    return 0;
  }
  *s.handle = h;
  if (!workDriveHasRoom(purpose)) {
    ui::showMessage(kMessageNotEnoughWorkSpace);
    return 0;
  }
  return 1;
}

}  // namespace forms
