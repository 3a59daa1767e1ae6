#include "reports/ui/reportTarget.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <cerrno>

#include "reports/ui/sigpipeIgnored.h"
#include "storage/fileOps.h"

reportTargetKind reportTargetOf(const std::string& name) {
  struct ::stat info {};
  if (currentFileOps().stat(name, &info) != 0) return reportTargetKind::missing;
  if (S_ISREG(info.st_mode)) return reportTargetKind::regular;
  if (S_ISCHR(info.st_mode)) return reportTargetKind::device;
  if (S_ISFIFO(info.st_mode)) return reportTargetKind::pipe;
  if (S_ISDIR(info.st_mode)) return reportTargetKind::directory;
  return reportTargetKind::other;
}

std::string notAReportFileText(const std::string& name) {
  return "Unable to write report to \"" + name + "\".  It is not a file, a device or a pipe.";
}

std::string noPipeReaderText(const std::string& name) {
  return "Unable to write report to \"" + name + "\".  No program is reading from that pipe.";
}

namespace {

// Writes all of `bytes`, waiting while a device or pipe is full; false at
// the first write that fails or when nothing is taken for the patience.
bool writeAll(FileOps& ops, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = ops.write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{fd, POLLOUT, 0};
      int n = ::poll(&ready, 1, kInPlacePatienceMs);
      if (n > 0 || (n < 0 && errno == EINTR)) continue;
      return false;
    }
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

}  // namespace

inPlaceResult writeInPlace(const std::string& path, std::string_view bytes, reportTargetKind kind) {
  FileOps& ops = currentFileOps();
  const bool regular = kind == reportTargetKind::regular;
  const int flags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (regular ? O_TRUNC : 0);
  int fd = ops.open(path, flags, 0);
  // A pipe opened without blocking and without a reader says ENXIO.
  if (fd < 0) return kind == reportTargetKind::pipe && errno == ENXIO ? inPlaceResult::noReader : inPlaceResult::failed;
  bool ok;
  {
    sigpipeIgnored quiet;
    ok = writeAll(ops, fd, bytes);
  }
  // Only a file on a disk can be flushed to it.
  if (ok && regular) ok = ops.fsync(fd) == 0;
  if (ops.close(fd) != 0) ok = false;
  return ok ? inPlaceResult::written : inPlaceResult::failed;
}
