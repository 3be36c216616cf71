// Capacity and free space of a drive, from the host file system, in the
// clusters of the DOS free-space query. Clusters grow in powers of two until
// the counts fit, so large host disks still give exact-enough byte totals.
#include <sys/statvfs.h>

#include <algorithm>
#include <cctype>

#include "platform/dos_files.h"
#include "platform/dos_internal.h"

namespace platform::dos {

bool diskSpace(char drive, DiskSpace& space) {
  space = DiskSpace{};
  const char letter = drive == 0 ? currentDrive() : char(std::toupper(static_cast<unsigned char>(drive)));
  auto host = hostPath(std::string(1, letter) + ":\\");
  if (!host) return false;
  struct statvfs fs;
  if (::statvfs(host->c_str(), &fs) != 0) {
    internal::recordCriticalError(kDriveNotReady);
    return false;
  }
  constexpr uint64_t kSector = 512;
  constexpr uint64_t kMaxCount = 0xFFFFFFFFu;
  const uint64_t unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
  const uint64_t totalBytes = uint64_t(fs.f_blocks) * unit;
  const uint64_t freeBytes = uint64_t(fs.f_bavail) * unit;
  uint64_t sectors = unit >= kSector ? unit / kSector : 1;
  while (totalBytes / (sectors * kSector) > kMaxCount && sectors < (uint64_t(1) << 22)) sectors *= 2;
  const uint64_t cluster = sectors * kSector;
  space.sectorsPerCluster = uint32_t(sectors);
  space.bytesPerSector = uint32_t(kSector);
  space.totalClusters = uint32_t(std::min(totalBytes / cluster, kMaxCount));
  space.freeClusters = uint32_t(std::min(freeBytes / cluster, kMaxCount));
  return true;
}

}  // namespace platform::dos
