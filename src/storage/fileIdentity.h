#pragma once
// What tells one state of a file from another without reading it: its device
// and inode, its type and permission bits, its size, and its modification and
// status-change times to the nanosecond.
//
// The status-change time cannot be set by any program (unlike the
// modification time, which a copy or an unpacked backup may carry over), and
// every write, rename into place or permission change moves it on; but it
// comes from a coarse clock, so two changes within one tick of it (a few
// milliseconds on most Linux file systems, two seconds on FAT) can leave the
// whole identity the same. See seasonCache.h for how that is allowed for.

#include <sys/stat.h>

#include <cstdint>
#include <string>

struct fileIdentity {
  std::uint32_t deviceMajor = 0;
  std::uint32_t deviceMinor = 0;
  std::uint64_t inode = 0;
  std::uint32_t mode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::uint32_t modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;
  std::uint32_t changedNanoseconds = 0;

  bool operator==(const fileIdentity&) const = default;

  // The status-change time in nanoseconds since the epoch.
  std::int64_t changedAt() const;
};

// The identity of the file |path| names (a symbolic link is followed, as a
// read of the file would). On a network file system the attributes are asked
// of the server rather than taken from the client's cache. False when the file
// cannot be examined.
bool identifyFile(const std::string& path, fileIdentity& identity);
// The identity that a status of the file (stat or fstat) gives.
void identityFromStat(const struct ::stat& info, fileIdentity& identity);
