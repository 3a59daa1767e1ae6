#include "storage/safeRewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>

#include "storage/fileBaseline.h"
#include "storage/fileChanges.h"
#include "storage/fileOps.h"

namespace {

constexpr int nameLetters = 6;
// A process id in a temporary file's name has at most this many digits.
constexpr std::size_t maxWriterDigits = 10;
// How long a save waits for another program's save in the same directory
// (which holds the lock for moments): about two seconds, in steps of a
// millisecond.
constexpr int lockAttempts = 2000;

std::string tempNameIn(const std::string& directory) {
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 generator{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
  std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
  std::string name = directory == "/" ? "/" : directory + "/";
  name += tempFilePrefix;
  name += std::to_string(::getpid());
  name += '.';
  for (int i = 0; i < nameLetters; ++i) name += letters[pick(generator)];
  return name;
}

// Creates a new temporary file in |directory| with O_EXCL (trying other
// names while the name is taken). Returns the descriptor or -1.
int createTempFile(FileOps& ops, const std::string& directory, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = tempNameIn(directory);
    int fd = ops.open(name, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes all of |bytes|, carrying on after short writes and interruptions.
bool writeAll(FileOps& ops, int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ops.write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes, sets the mode of and flushes a new file; the descriptor stays open.
bool fill(FileOps& ops, int fd, std::string_view bytes, mode_t mode) {
  return writeAll(ops, fd, bytes) && ops.fchmod(fd, mode) == 0 && ops.fsync(fd) == 0;
}

// Writes, sets the mode of, flushes and closes a new file. The descriptor is
// closed in every case.
bool fillAndClose(FileOps& ops, int fd, std::string_view bytes, mode_t mode) {
  if (!fill(ops, fd, bytes, mode)) {
    int saved = errno;
    ops.close(fd);
    errno = saved;
    return false;
  }
  return ops.close(fd) == 0;
}

// Flushes the directory entry changes of |directory| to disk. File systems
// that cannot flush a directory (EINVAL) count as flushed.
bool syncDirectory(FileOps& ops, const std::string& directory) {
  int fd = ops.openDir(directory);
  if (fd < 0) return false;
  bool ok = ops.fsyncDir(fd) == 0 || errno == EINVAL;
  ops.close(fd);  // nothing was written through it: its result does not matter
  return ok;
}

bool isSymbolicLink(const std::string& path) {
  struct ::stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// An exclusive lock on a directory for the lifetime of the guard, taken by
// every checked save while it compares its file and puts the new one in
// place. The lock is no read or write of a file and goes to the system
// directly. A directory that cannot be locked (no permission to read it, a
// network file system without locks) is saved in without it, on the
// comparison alone, and so is one whose lock is not released within
// lockAttempts (another program stopped in the middle of a save).
class directoryLock {
 public:
  explicit directoryLock(const std::string& directory)
      : fd_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    for (int attempt = 0; attempt < lockAttempts; ++attempt) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      if (errno != EWOULDBLOCK && errno != EINTR) return;
      struct ::timespec pause {0, 1'000'000};
      ::nanosleep(&pause, nullptr);
    }
  }
  // Closing the descriptor releases the lock.
  ~directoryLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  directoryLock(const directoryLock&) = delete;
  directoryLock& operator=(const directoryLock&) = delete;

 private:
  int fd_;
};

bool isAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the writer of the temporary file |path| is gone (see
// removeStaleTempFiles).
bool writerGone(FileOps& ops, const std::string& path, long writer) {
  if (writer == static_cast<long>(::getpid())) return true;
  if (writer > 0 && ::kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH) return true;
  struct ::stat info {};
  if (ops.stat(path, &info) != 0) return false;
  const std::int64_t changed = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
  return ops.clockNow() - changed >= std::chrono::nanoseconds(tempFileStaleAge).count();
}

}  // namespace

mode_t defaultFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int writeTempFile(const std::string& directory, std::string_view bytes, mode_t mode, std::string& temp) {
  FileOps& ops = currentFileOps();
  const int fd = createTempFile(ops, directory, temp);
  if (fd < 0) return -1;
  if (!fill(ops, fd, bytes, mode)) {
    const int saved = errno;
    ops.close(fd);
    ops.unlink(temp);
    errno = saved;
    return -1;
  }
  return fd;
}

bool syncDirectory(const std::string& directory) { return syncDirectory(currentFileOps(), directory); }

std::string fileNameOf(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string directoryOf(const std::string& path) {
  std::string::size_type slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string withExtension(const std::string& path, std::string_view extension) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  std::string named = hasExtension ? path.substr(0, dot) : path;
  return named.append(extension);
}

bool isTempFileName(std::string_view name) {
  if (name.size() < tempFilePrefix.size() + nameLetters) return false;
  if (name.substr(0, tempFilePrefix.size()) != tempFilePrefix) return false;
  std::string_view rest = name.substr(tempFilePrefix.size());
  const std::string_view letters = rest.substr(rest.size() - nameLetters);
  for (char c : letters)
    if (!isAlnum(c)) return false;
  rest.remove_suffix(nameLetters);
  // An earlier version's name: the letters alone.
  if (rest.empty()) return true;
  // The writer's process id and a dot.
  if (rest.size() < 2 || rest.size() > maxWriterDigits + 1 || rest.back() != '.') return false;
  rest.remove_suffix(1);
  for (char c : rest)
    if (!isDigit(c)) return false;
  return true;
}

long tempFileWriter(std::string_view name) {
  if (!isTempFileName(name)) return 0;
  std::string_view digits = name.substr(tempFilePrefix.size());
  digits.remove_suffix(nameLetters);
  if (digits.empty()) return 0;
  digits.remove_suffix(1);
  long writer = 0;
  for (char c : digits) {
    writer = writer * 10 + (c - '0');
    if (writer > INT_MAX) return 0;  // no process has such an id
  }
  return writer;
}

int removeStaleTempFiles(const std::string& directory) {
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return 0;
  FileOps& ops = currentFileOps();
  std::string prefix = directory == "/" ? "/" : directory + "/";
  int removed = 0;
  while (dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!isTempFileName(name)) continue;
    const std::string path = prefix + entry->d_name;
    if (writerGone(ops, path, tempFileWriter(name)) && ops.unlink(path) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

// The file a save of |path| replaces: for a symbolic link the file it
// finally names, so that the link itself stays a link, or nothing when the
// rule refuses links; any other path as it is. A link planted after this look
// is replaced by the save's rename, never written through: rename() does not
// follow links.
static std::optional<std::string> fileToReplace(const std::string& path, linkRule onLink) {
  if (!isSymbolicLink(path)) return path;
  if (onLink == linkRule::refuse) return std::nullopt;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string resolved = real;
  ::free(real);
  return resolved;
}

RewriteResult safeRewrite(const std::string& linkOrPath, std::string_view bytes, const fileBaseline* unchangedSince,
                          linkRule onLink) {
  const std::optional<std::string> target = fileToReplace(linkOrPath, onLink);
  if (!target) return RewriteResult::isLink;
  const std::string& path = *target;
  noteFileChange(linkOrPath);  // figures kept from the old contents must go
  if (path != linkOrPath) noteFileChange(path);
  FileOps& ops = currentFileOps();
  const std::string directory = directoryOf(path);
  removeStaleTempFiles(directory);

  struct ::stat info {};
  bool existed = ops.stat(path, &info) == 0;
  if (!existed && errno != ENOENT) return RewriteResult::writeFailed;
  // A file its owner made read-only is not ours to replace, though the
  // directory would let us rename over it.
  if (existed && ::access(path.c_str(), W_OK) != 0) return RewriteResult::writeFailed;
  mode_t mode = existed ? (info.st_mode & 07777) : defaultFileMode();

  std::string temp;
  int fd = createTempFile(ops, directory, temp);
  if (fd < 0) return RewriteResult::writeFailed;
  if (!fillAndClose(ops, fd, bytes, mode)) {
    ops.unlink(temp);
    return RewriteResult::writeFailed;
  }

  // From the comparison until the new file is in place for good, another
  // checked save in this directory waits.
  std::optional<directoryLock> lock;
  if (unchangedSince && unchangedSince->known()) {
    lock.emplace(directory);
    if (!unchangedSince->matches(path)) {
      ops.unlink(temp);
      return RewriteResult::changedElsewhere;
    }
  }

  // A second name for the old contents, so that they can be put back if the
  // directory cannot be flushed after the rename. File systems without hard
  // links go on without it.
  std::string backup;
  if (existed) {
    backup = tempNameIn(directory);
    if (ops.link(path, backup) != 0) backup.clear();
  }

  if (ops.rename(temp, path) != 0) {
    ops.unlink(temp);
    if (!backup.empty()) ops.unlink(backup);
    return RewriteResult::replaceFailed;
  }

  if (!syncDirectory(ops, directory)) {
    // The new file is in place but may not survive; go back to the old one,
    // which is still on disk under its second name.
    if (!backup.empty())
      ops.rename(backup, path);
    else if (!existed)
      ops.unlink(path);
    return RewriteResult::replaceFailed;
  }
  if (!backup.empty()) ops.unlink(backup);
  return RewriteResult::ok;
}

CreateResult createExclusive(const std::string& path, std::string_view bytes) {
  FileOps& ops = currentFileOps();
  const std::string directory = directoryOf(path);
  mode_t mode = defaultFileMode();

  // Quick answer for a name in use; link() below is what decides.
  struct ::stat info {};
  if (ops.stat(path, &info) == 0) return CreateResult::exists;
  noteFileChange(path);

  std::string temp;
  int fd = createTempFile(ops, directory, temp);
  if (fd < 0) return CreateResult::failed;
  if (!fillAndClose(ops, fd, bytes, mode)) {
    ops.unlink(temp);
    return CreateResult::failed;
  }
  // link() gives the whole file its name at once, and fails if the name is taken.
  int linked = ops.link(temp, path);
  int linkError = errno;
  ops.unlink(temp);
  if (linked == 0) {
    if (syncDirectory(ops, directory)) return CreateResult::created;
    ops.unlink(path);
    return CreateResult::failed;
  }
  if (linkError == EEXIST) return CreateResult::exists;
  if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP && linkError != EMLINK)
    return CreateResult::failed;

  // A file system without hard links: create the file itself exclusively.

  fd = ops.open(path, O_WRONLY | O_CREAT | O_EXCL, mode);
  if (fd < 0) return errno == EEXIST ? CreateResult::exists : CreateResult::failed;
  if (!fillAndClose(ops, fd, bytes, mode) || !syncDirectory(ops, directory)) {
    ops.unlink(path);
    return CreateResult::failed;
  }
  return CreateResult::created;
}
