#include "common/message_list.h"
#include "forms/work_file.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "common/little_endian.h"
#include "forms/form_storage.h"
#include "forms/model.h"
#include "forms/reports.h"
#include "forms/value_blocks.h"
#include "platform/run_identity.h"

namespace forms {
namespace {

namespace dos = platform::dos;
constexpr uint32_t kSpaceForNewReturn = 20000;
constexpr uint32_t kSpaceOtherwise = 12000;
constexpr uint8_t kMagic[4] = {'W', 'F', '9', '1'};

// The slots' bytes this run last wrote are kept, up to this many in all: a
// copy fetched back while its slot is unchanged since then needs no read,
// and a push of values the slot already holds needs no write.
constexpr size_t kKeptSlotBytes = 1 << 20;

// What this run last wrote into the slot at one place.
struct Slot {
  uint8_t form = 0;
  uint8_t sequence = 0;         // the copy's sequence number now
  uint8_t pushedSequence = 0;   // and when it was pushed (a deletion may renumber it)
  uint16_t length = 0;          // value block and line links, without the head
  uint32_t stamp = 0;
  std::vector<uint8_t> bytes;   // head and contents as written; empty when not kept
};

struct WorkFileState {
  std::string heldPath;        // where the held handle was locked
  std::string heldHost;        // and the host file that path led to
  uint32_t returnNumber = 0;   // counts the resets of this run
  int32_t end = 0;             // end of the last slot
  uint32_t lastStamp = 0;
  std::map<int32_t, Slot> slots;
  size_t keptBytes = 0;        // bytes of the slots kept in memory
  // The file as this run's last write left it. While it is unchanged the
  // kept bytes are what the file holds; any other change, by another
  // program or a diskette change, makes every later fetch read and check.
  platform::dos::FileStamp written;
  bool haveStamp = false;
  std::vector<uint8_t> scratch;
  bool lost = false;
  // Per form type: the variables do not hold the active copy's values (a
  // push or fetch failed). Such values are never pushed into a slot.
  bool unknown[kCatalogSize] = {};
};

WorkFileState& state() {
  static WorkFileState s;
  return s;
}

bool reopenedMode() {
  const int* mode = workFileSettings().mode;
  return mode && *mode == kWorkFileReopened;
}

bool havePath() {
  const std::string* path = workFileSettings().path;
  return path && !path->empty();
}

dos::Handle heldHandle() {
  const int* handle = workFileSettings().handle;
  return handle ? *handle : -1;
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

void showCreateFailure(dos::LockResult lock) {
  reportMessage(lock == dos::LockResult::Busy ? messages::kMessageWorkFileInUse
                  : dos::lastCriticalError()    ? messages::kMessageWorkDriveNotReady
                                                : messages::kMessageInvalidWorkDrive);
}

void encodeFileHeader(uint8_t (&out)[kWorkFileHeaderBytes]) {
  const uint64_t run = platform::runIdentity();
  std::memcpy(out, kMagic, sizeof kMagic);
  common::storeU32(out + 4, state().returnNumber);
  common::storeU32(out + 8, uint32_t(run));
  common::storeU32(out + 12, uint32_t(run >> 32));
}

void encodeSlotHead(uint8_t* out, const Slot& slot, int32_t at) {
  out[0] = slot.form;
  out[1] = slot.pushedSequence;
  common::storeU16(out + 2, slot.length);
  common::storeI32(out + 4, at);
  common::storeU32(out + 8, slot.stamp);
  common::storeU32(out + 12, state().returnNumber);
}

// The file behind the handle is this run's file of this return, with every
// slot written so far still inside it.
bool fileIsOurs(dos::Handle h) {
  uint8_t expected[kWorkFileHeaderBytes], found[kWorkFileHeaderBytes];
  encodeFileHeader(expected);
  return dos::readAt(h, 0, found, kWorkFileHeaderBytes) == kWorkFileHeaderBytes &&
         std::memcmp(expected, found, sizeof expected) == 0 && dos::fileSize(h) >= state().end;
}

void endAccess(dos::Handle h) {
  if (h >= 0 && h != heldHandle()) dos::close(h);
}

// The handle for one access. In reopened mode the file is opened now by
// its name, and never created: a missing file has lost every slot.
dos::Handle openForAccess() {
  const dos::Handle h = heldHandle();
  if (h < 0 || !reopenedMode()) return h;
  return havePath() ? dos::open(*workFileSettings().path, dos::Access::ReadWrite) : -1;
}

// As openForAccess, and the file checked to be this run's, with every slot
// in it: before a slot is read, and before every write in reopened mode.
// The kept-open handle is the file this run made and locked: a write to it
// is checked only when the file changed behind this run's back.
dos::Handle beginAccess(bool reading) {
  const dos::Handle h = openForAccess();
  if (h < 0 || (!reading && !reopenedMode())) return h;
  if (!fileIsOurs(h)) {
    endAccess(h);
    return -1;
  }
  return h;
}

int lineLinkCount(int form) { return uint8_t(model().catalog[form].lastField + 1); }

bool validCopy(int copy) { return copy >= 0 && copy < kMaxCopies; }

// Length of the current layout's slot contents: value block, then links.
int contentLength(int form) { return selection().valueSize + lineLinkCount(form); }

// Forgets the slot's kept bytes: the next fetch reads the file.
void dropKept(Slot& slot) {
  state().keptBytes -= slot.bytes.size();
  slot.bytes.clear();
  slot.bytes.shrink_to_fit();
}

void forgetKept() {
  for (auto& [at, slot] : state().slots) dropKept(slot);
  state().keptBytes = 0;
}

void recordWrite(dos::Handle h) { state().haveStamp = dos::fileStamp(h, state().written); }

// The file is as this run's last write left it; otherwise nothing kept is
// trusted any more.
bool fileUnchanged(dos::Handle h) {
  dos::FileStamp now;
  if (state().haveStamp && dos::fileStamp(h, now) && now == state().written) return true;
  state().haveStamp = false;
  forgetKept();
  return false;
}

// The slot the copy owns, as this run last wrote it; nullptr when the
// copy has none or the slot is not the copy's.
Slot* ownSlot(const common::FormCopy& copy) {
  if (copy.workOffset < 0) return nullptr;
  const auto known = state().slots.find(copy.workOffset);
  if (known == state().slots.end() || known->second.form != copy.form || known->second.sequence != copy.sequence)
    return nullptr;
  return &known->second;
}

// The current values of the copy's form type as slot contents (value block,
// then line links) after room for the head, in the scratch buffer.
bool gatherValues(const common::FormCopy& copy, std::vector<uint8_t>& bytes) {
  const StorageSelection& s = selection();
  const int length = contentLength(copy.form);
  if (length > 0xFFFF || (s.valueSize > 0 && !s.valueBlock)) return false;
  bytes.resize(size_t(kSlotHeadBytes + length));
  if (s.valueSize > 0) std::memcpy(bytes.data() + kSlotHeadBytes, s.valueBlock, s.valueSize);
  std::memcpy(bytes.data() + kSlotHeadBytes + s.valueSize, s.lineLinks, size_t(lineLinkCount(copy.form)));
  return true;
}

// True when the slot already holds these contents: nothing to write.
bool slotHolds(const Slot* slot, const std::vector<uint8_t>& bytes) {
  return slot && slot->bytes.size() == bytes.size() &&
         std::memcmp(slot->bytes.data() + kSlotHeadBytes, bytes.data() + kSlotHeadBytes,
                     bytes.size() - kSlotHeadBytes) == 0;
}

// Writes the gathered values into the copy's slot, head and contents in one
// positioned write.
bool pushValues(dos::Handle h, common::FormCopy& copy, std::vector<uint8_t>& bytes) {
  WorkFileState& st = state();
  const int length = int(bytes.size()) - kSlotHeadBytes;
  const bool newSlot = copy.workOffset < 0;
  const int32_t at = newSlot ? st.end : copy.workOffset;
  Slot* known = newSlot ? nullptr : ownSlot(copy);
  if (!newSlot && (!known || known->length != length)) return false;
  const Slot slot{copy.form, copy.sequence, copy.sequence, uint16_t(length), st.lastStamp + 1, {}};
  encodeSlotHead(bytes.data(), slot, at);
  const int size = int(bytes.size());
  if (dos::writeAt(h, at, bytes.data(), size) != size) {
    // What the file holds there now is not known: only its checks may tell.
    if (known) dropKept(*known);
    return false;
  }
  // Only a complete slot is recorded.
  st.lastStamp = slot.stamp;
  Slot& recorded = st.slots[at];
  dropKept(recorded);
  recorded = slot;
  if (st.keptBytes + bytes.size() <= kKeptSlotBytes) {
    recorded.bytes = bytes;
    st.keptBytes += bytes.size();
  }
  if (newSlot) {
    copy.workOffset = at;
    st.end = at + size;
  }
  return true;
}

// Puts slot contents (after the head) into the form type's variables.
void placeValues(const common::FormCopy& copy, const uint8_t* bytes) {
  const StorageSelection& s = selection();
  if (s.valueSize > 0) std::memcpy(s.valueBlock, bytes + kSlotHeadBytes, s.valueSize);
  std::memcpy(s.lineLinks, bytes + kSlotHeadBytes + s.valueSize, size_t(lineLinkCount(copy.form)));
}

// The copy's slot as this run last wrote it, when its bytes are kept.
const Slot* keptSlot(const common::FormCopy& copy) {
  const Slot* slot = ownSlot(copy);
  const int length = contentLength(copy.form);
  const StorageSelection& s = selection();
  if (!slot || slot->length != length || slot->bytes.size() != size_t(kSlotHeadBytes + length) ||
      (s.valueSize > 0 && !s.valueBlock))
    return nullptr;
  return slot;
}

// Reads the copy's slot whole and checks its head against what this run
// wrote there before anything reaches the variables.
bool fetchValues(dos::Handle h, const common::FormCopy& copy) {
  const Slot* known = ownSlot(copy);
  if (!known) return false;
  const StorageSelection& s = selection();
  const int length = contentLength(copy.form);
  if (known->length != length || (s.valueSize > 0 && !s.valueBlock)) return false;
  std::vector<uint8_t>& bytes = state().scratch;
  bytes.resize(size_t(kSlotHeadBytes + length));
  const int size = int(bytes.size());
  if (dos::readAt(h, copy.workOffset, bytes.data(), size) != size) return false;
  uint8_t expected[kSlotHeadBytes];
  encodeSlotHead(expected, *known, copy.workOffset);
  if (std::memcmp(bytes.data(), expected, sizeof expected) != 0) return false;
  placeValues(copy, bytes.data());
  return true;
}

int failure() {
  state().lost = true;
  reportMessage(messages::kMessageWorkFileError);
  return 0;
}

// The held file's DOS path, and the host file it leads to: while that host
// name still leads to the held file, so does the path.
void holdAt(const std::string& path) {
  WorkFileState& st = state();
  st.heldPath = path;
  const auto found = dos::findPath(path);
  st.heldHost = found ? found->host : std::string();
}

// Lets go of the held file, deleting it while the path still names it.
void releaseHeld() {
  WorkFileSettings& s = workFileSettings();
  WorkFileState& st = state();
  const dos::Handle held = heldHandle();
  if (held >= 0) {
    if (!st.heldPath.empty() && dos::isOpenFile(held, st.heldPath)) dos::remove(st.heldPath);
    dos::close(held);
  }
  if (s.handle) *s.handle = -1;
  st.heldPath.clear();
  st.heldHost.clear();
}

bool copyContents(dos::Handle from, dos::Handle to, int32_t length) {
  uint8_t buffer[4096];
  for (int32_t done = 0; done < length;) {
    const int want = length - done < int32_t(sizeof buffer) ? int(length - done) : int(sizeof buffer);
    if (dos::readAt(from, done, buffer, want) != want || dos::writeAt(to, done, buffer, want) != want) return false;
    done += want;
  }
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

bool copyValuesLost() { return state().lost; }

void copyRenumbered(const common::FormCopy& copy) {
  const auto known = state().slots.find(copy.workOffset);
  if (known != state().slots.end() && known->second.form == copy.form) known->second.sequence = copy.sequence;
}

int saveCopyValues(int copy) {
  if (!validCopy(copy)) {
    reportMessage(messages::kMessageWorkFileError);
    return 0;
  }
  common::FormCopy& c = model().copies[copy];
  if (state().unknown[c.form]) return failure();
  std::vector<uint8_t>& bytes = state().scratch;
  if (!makeFormCurrent(c.form) || !gatherValues(c, bytes)) return failure();
  if (slotHolds(ownSlot(c), bytes)) return 1;
  dos::Handle h = beginAccess(false);
  // A file changed behind this run's back is checked before it is written.
  if (h >= 0 && !fileUnchanged(h) && !reopenedMode() && !fileIsOurs(h)) h = -1;
  const bool ok = h >= 0 && (!reopenedMode() || workDriveHasRoom('1')) && pushValues(h, c, bytes);
  if (ok) recordWrite(h);
  endAccess(h);
  return ok ? 1 : failure();
}

int loadCopyValues(int copy) {
  if (!validCopy(copy)) {
    reportMessage(messages::kMessageWorkFileError);
    return 0;
  }
  const common::FormCopy& c = model().copies[copy];
  if (c.workOffset < 0 || !makeFormCurrent(c.form)) return failure();
  // Kept bytes serve while the file is as this run left it; in reopened
  // mode it is opened all the same, so that a diskette change shows.
  if (const Slot* kept = keptSlot(c)) {
    const dos::Handle h = openForAccess();
    const bool unchanged = h >= 0 && fileUnchanged(h);
    if (unchanged) placeValues(c, kept->bytes.data());
    endAccess(h);
    if (unchanged) return 1;
  }
  const dos::Handle h = beginAccess(true);
  const bool ok = h >= 0 && fetchValues(h, c);
  endAccess(h);
  return ok ? 1 : failure();
}

int activateCopy(int form, int copy) {
  if (form < 0 || form >= kCatalogSize || !validCopy(copy)) return 0;
  FormCatalogEntry& entry = model().catalog[form];
  bool& unknown = state().unknown[form];
  const int active = entry.activeCopy;
  entry.activeCopy = uint8_t(copy);
  if (entry.copyLimit < 2 || active == 0) return 1;
  if (active == copy) return unknown ? failure() : 1;
  // Nothing replaces the active copy's values before they are safe in the
  // work file; values that are not the active copy's are never pushed.
  if (!unknown && !saveCopyValues(active)) {
    unknown = true;
    return 0;
  }
  if (model().copies[copy].workOffset >= 0) {
    unknown = !loadCopyValues(copy);
  } else if (!unknown && makeFormCurrent(form)) {
    // A copy never pushed out starts empty. Clearing goes through the
    // current layout's descriptors, so only this form's layout may be
    // current.
    clearFormValues(form);
  } else {
    // A copy without a slot once values were lost may be one whose values
    // were in the variables: it cannot be told from a new one.
    failure();
    unknown = true;
  }
  return unknown ? 0 : 1;
}

int resetWorkFile(char purpose) {
  WorkFileSettings& s = workFileSettings();
  WorkFileState& st = state();
  st.slots.clear();
  st.keptBytes = 0;
  st.haveStamp = false;
  st.end = 0;
  st.lost = false;
  for (bool& unknown : st.unknown) unknown = false;
  ++st.returnNumber;
  dos::clearCriticalError();
  if (!havePath() || !s.handle) {
    reportMessage(messages::kMessageInvalidWorkDrive);
    return 0;
  }
  // The file held for the previous return is used again, unless the path
  // no longer leads to it (moved, deleted or replaced meanwhile).
  if (heldHandle() >= 0 &&
      !(st.heldPath == *s.path && dos::isOpenFile(heldHandle(), dos::FoundPath{st.heldPath, st.heldHost})))
    releaseHeld();
  if (heldHandle() < 0) {
    dos::LockResult lock = dos::LockResult::Failed;
    const dos::Handle h = dos::openLocked(*s.path, lock);
    if (h < 0) {
      showCreateFailure(lock);
      return 0;
    }
    *s.handle = h;
    holdAt(*s.path);
  }
  // The previous return's slots are of no use to the next one.
  uint8_t header[kWorkFileHeaderBytes];
  encodeFileHeader(header);
  const dos::Handle h = heldHandle();
  if (!dos::setSize(h, 0) || dos::writeAt(h, 0, header, kWorkFileHeaderBytes) != kWorkFileHeaderBytes) {
    st.lost = true;
    reportMessage(messages::kMessageNotEnoughWorkSpace);
    return 0;
  }
  st.end = kWorkFileHeaderBytes;
  recordWrite(h);
  // In reopened mode each push checks the room it needs.
  if (!reopenedMode() && !workDriveHasRoom(purpose)) {
    reportMessage(messages::kMessageNotEnoughWorkSpace);
    return 0;
  }
  return 1;
}

int moveWorkFile(const std::string& newPath) {
  WorkFileSettings& s = workFileSettings();
  WorkFileState& st = state();
  const dos::Handle held = heldHandle();
  if (held < 0) return 1;
  if (dos::isOpenFile(held, newPath)) {
    holdAt(newPath);
    return 1;
  }
  dos::clearCriticalError();
  dos::LockResult lock = dos::LockResult::Failed;
  const dos::Handle moved = dos::openLocked(newPath, lock);
  if (moved < 0) {
    showCreateFailure(lock);
    return 0;
  }
  if (!dos::setSize(moved, 0) || !copyContents(held, moved, st.end)) {
    dos::remove(newPath);
    dos::close(moved);
    reportMessage(messages::kMessageWorkFileError);
    return 0;
  }
  releaseHeld();
  *s.handle = moved;
  holdAt(newPath);
  recordWrite(moved);
  return 1;
}

void discardWorkFile() {
  releaseHeld();
  WorkFileState& st = state();
  st.slots.clear();
  st.keptBytes = 0;
  st.end = 0;
}

}  // namespace forms
