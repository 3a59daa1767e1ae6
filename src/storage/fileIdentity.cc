#include "storage/fileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>

void identityFromStat(const struct ::stat& info, fileIdentity& identity) {
  identity.deviceMajor = major(info.st_dev);
  identity.deviceMinor = minor(info.st_dev);
  identity.inode = info.st_ino;
  identity.mode = info.st_mode;
  identity.size = static_cast<std::uint64_t>(info.st_size);
  identity.modifiedSeconds = info.st_mtim.tv_sec;
  identity.modifiedNanoseconds = static_cast<std::uint32_t>(info.st_mtim.tv_nsec);
  identity.changedSeconds = info.st_ctim.tv_sec;
  identity.changedNanoseconds = static_cast<std::uint32_t>(info.st_ctim.tv_nsec);
}

namespace {

// For a system without statx (an old kernel, or a sandbox that refuses it).
bool identifyByStat(const std::string& path, fileIdentity& identity) {
  struct ::stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  identityFromStat(info, identity);
  return true;
}

}  // namespace

std::int64_t fileIdentity::changedAt() const {
  return changedSeconds * 1'000'000'000 + changedNanoseconds;
}

bool identifyFile(const std::string& path, fileIdentity& identity) {
  struct ::statx info {};
  // AT_STATX_FORCE_SYNC: an NFS client would otherwise answer from
  // attributes it may have cached for a minute, and miss a change made on
  // another machine; local file systems ignore the flag.
  const unsigned wanted = STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_CTIME;
  if (::statx(AT_FDCWD, path.c_str(), AT_STATX_FORCE_SYNC, wanted, &info) != 0)
    return errno == ENOSYS && identifyByStat(path, identity);
  // A file system that cannot give all of these gives no identity to trust.
  if ((info.stx_mask & wanted) != wanted) return false;
  identity.deviceMajor = info.stx_dev_major;
  identity.deviceMinor = info.stx_dev_minor;
  identity.inode = info.stx_ino;
  identity.mode = info.stx_mode;
  identity.size = info.stx_size;
  identity.modifiedSeconds = info.stx_mtime.tv_sec;
  identity.modifiedNanoseconds = info.stx_mtime.tv_nsec;
  identity.changedSeconds = info.stx_ctime.tv_sec;
  identity.changedNanoseconds = info.stx_ctime.tv_nsec;
  return true;
}
