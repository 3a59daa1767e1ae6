#include "storage/fileOps.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

const char* fileCallName(FileCall call) {
  switch (call) {
    case FileCall::open: return "open";
    case FileCall::write: return "write";
    case FileCall::fsync: return "fsync";
    case FileCall::close: return "close";
    case FileCall::rename: return "rename";
    case FileCall::link: return "link";
    case FileCall::unlink: return "unlink";
    case FileCall::stat: return "stat";
    case FileCall::fchmod: return "fchmod";
    case FileCall::openDir: return "openDir";
    case FileCall::fsyncDir: return "fsyncDir";
    case FileCall::read: return "read";
    case FileCall::mkdir: return "mkdir";
    case FileCall::rmdir: return "rmdir";
    case FileCall::syncFs: return "syncFs";
  }
  return "?";
}

namespace {

class PosixFileOps : public FileOps {
 public:
  int open(const std::string& path, int flags, mode_t mode) override {
    return ::open(path.c_str(), flags | O_CLOEXEC, mode);
  }
  ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
  int fsync(int fd) override { return ::fsync(fd); }
  int close(int fd) override { return ::close(fd); }
  int rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str());
  }
  int link(const std::string& from, const std::string& to) override {
    return ::link(from.c_str(), to.c_str());
  }
  int unlink(const std::string& path) override { return ::unlink(path.c_str()); }
  int stat(const std::string& path, struct ::stat* info) override { return ::stat(path.c_str(), info); }
  int fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int openDir(const std::string& path) override {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  int fsyncDir(int fd) override { return ::fsync(fd); }
  int mkdir(const std::string& path, mode_t mode) override { return ::mkdir(path.c_str(), mode); }
  int rmdir(const std::string& path) override { return ::rmdir(path.c_str()); }
  int syncFs(int fd) override { return ::syncfs(fd); }
  ssize_t readFile(const std::string& path, std::string& bytes, std::size_t limit, struct ::stat* info) override;
  std::int64_t clockNow() override {
    struct ::timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  }
};

bool isRegularFile(const struct ::stat& info) { return S_ISREG(info.st_mode); }

ssize_t PosixFileOps::readFile(const std::string& path, std::string& bytes, std::size_t limit,
                               struct ::stat* opened) {
  bytes.clear();
  // Examined before it is opened: opening a pipe or a device could block.
  struct ::stat info {};
  if (::stat(path.c_str(), &info) != 0) return -1;
  if (!isRegularFile(info)) {
    errno = EINVAL;
    return -1;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  // The name may have been given to something else in between.
  if (::fstat(fd, &info) != 0 || !isRegularFile(info)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  if (opened != nullptr) *opened = info;
  // Room for what the file announced, then for whatever it grew by since;
  // read through a block of its own, so that the room is never filled
  // with zeros first.
  const std::size_t announced = static_cast<std::size_t>(info.st_size);
  bytes.reserve(announced < limit ? announced : limit);
  char block[16384];
  while (bytes.size() < limit) {
    const std::size_t want = std::min(sizeof block, limit - bytes.size());
    const ssize_t got = ::read(fd, block, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int saved = errno;
      ::close(fd);
      bytes.clear();
      errno = saved;
      return -1;
    }
    if (got == 0) break;
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return static_cast<ssize_t>(bytes.size());
}

PosixFileOps posixOps;
FileOps* installedOps = &posixOps;

}  // namespace

FileOps& realFileOps() { return posixOps; }
FileOps& currentFileOps() { return *installedOps; }

FileOps* setFileOps(FileOps* ops) {
  FileOps* previous = installedOps;
  installedOps = ops ? ops : &posixOps;
  return previous;
}

ScopedFileOps::ScopedFileOps(FileOps& ops) : previous_(setFileOps(&ops)) {}
ScopedFileOps::~ScopedFileOps() { setFileOps(previous_); }

bool readWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes, struct ::stat* info) {
  // One byte more than allowed tells a file that is too large.
  const std::size_t limit = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
  if (currentFileOps().readFile(path, bytes, limit, info) < 0 || bytes.size() > maxBytes) {
    bytes.clear();
    return false;
  }
  return true;
}

bool readFileStart(const std::string& path, std::size_t limit, std::string& bytes) {
  if (currentFileOps().readFile(path, bytes, limit, nullptr) < 0) {
    bytes.clear();
    return false;
  }
  return true;
}
