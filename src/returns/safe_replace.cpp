/*
 * Keeps the old return file as a backup, by link or by copy, and renames a finished file into its
 * place.
 */
#include "common/message_list.h"
#include "returns/safe_replace.h"

#include "platform/dos_files.h"
#include "returns/return_messages.h"

namespace returns {
namespace {

namespace dos = platform::dos;

bool copyAndFlush(const std::string& from, const std::string& to) {
  const dos::Handle in = dos::open(from, dos::Access::Read);
  if (in < 0) return false;
  const dos::Handle out = dos::create(to);
  bool ok = out >= 0;
  char buffer[8192];
  while (ok) {
    const int got = dos::read(in, buffer, int(sizeof buffer));
    // Zero is the normal end of the file; a negative count is a read error.
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    ok = dos::write(out, buffer, got) == got;
  }
  ok = ok && dos::flush(out);
  if (out >= 0 && !dos::close(out)) ok = false;
  dos::close(in);
  // A partial copy must not remain under the backup's name.
  if (!ok && out >= 0) dos::remove(to);
  return ok;
}

}  // namespace

bool keepAsBackup(const std::string& path, const std::string& backup) {
  dos::remove(backup);
  return dos::link(path, backup) || copyAndFlush(path, backup);
}

bool readOnlyFile(const std::string& path) {
  // A missing file is ruled out first, so a failed open below can be taken to mean read-only.
  if (!dos::exists(path)) return false;
  const dos::Handle h = dos::open(path, dos::Access::ReadWrite);
  if (h < 0) return true;
  dos::close(h);
  return false;
}

int putInPlace(const std::string& complete, const std::string& path) {
  if (!dos::replace(complete, path)) return messages::kMessageCannotWrite;
  // On a failed flush the rename has already happened.
  return dos::flushDirectoryOf(path) ? 0 : messages::kMessageDiskFull;
}

}  // namespace returns
