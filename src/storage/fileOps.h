// The file-operations seam: every call that reads or changes a file on disk,
// and the clock that file times are compared with, go through a FileOps, so a
// test can make any one of them fail or move time without waiting.
//
// The calls mirror POSIX (readFile stands for the open, reads and close of one
// file): they return what the system call returns (-1 on failure) and leave
// the reason in errno. realFileOps() is the system itself;
// the tests' double passes calls through to it until told to fail a chosen one.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

enum class FileCall {
  open,
  write,
  fsync,
  close,
  rename,
  link,
  unlink,
  stat,
  fchmod,
  openDir,
  fsyncDir,
  read,
  mkdir,
  rmdir,
  syncFs
};
constexpr int fileCallCount = 15;
const char* fileCallName(FileCall call);

class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int open(const std::string& path, int flags, mode_t mode) = 0;
  virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const std::string& from, const std::string& to) = 0;
  // Makes |to| a second name of |from|; fails with EEXIST when |to| exists.
  virtual int link(const std::string& from, const std::string& to) = 0;
  virtual int unlink(const std::string& path) = 0;
  virtual int stat(const std::string& path, struct ::stat* info) = 0;
  virtual int fchmod(int fd, mode_t mode) = 0;
  // Opens a directory for fsyncDir; returns a descriptor or -1.
  virtual int openDir(const std::string& path) = 0;
  virtual int fsyncDir(int fd) = 0;
  // Makes the directory |path|; fails with EEXIST when anything has the name.
  virtual int mkdir(const std::string& path, mode_t mode) = 0;
  // Removes the empty directory |path|.
  virtual int rmdir(const std::string& path) = 0;
  // Flushes to disk everything written to the file system that holds the
  // open file or directory |fd| (one flush for many new files).
  virtual int syncFs(int fd) = 0;
  // Puts the first |limit| bytes (or all, when shorter) of the regular file
  // |path| into |bytes| and returns how many; -1 with errno when the file
  // cannot be examined, opened or read, or is no regular file (EINVAL). A
  // directory, device or pipe is never opened, so a read cannot hang on one.
  // When |info| is not null it receives the status of the file opened, taken
  // before its bytes were read.
  virtual ssize_t readFile(const std::string& path, std::string& bytes, std::size_t limit,
                           struct ::stat* info) = 0;
  ssize_t readFile(const std::string& path, std::string& bytes, std::size_t limit) {
    return readFile(path, bytes, limit, nullptr);
  }
  // The wall clock, in nanoseconds since the epoch: the time that file
  // status-change times are compared with.
  virtual std::int64_t clockNow() = 0;
};

// Reads the whole regular file |path| into |bytes| through currentFileOps().
// False (and |bytes| empty) when it cannot be read or is larger than
// |maxBytes|.
// |info|, when not null, receives the file's status as readFile gives it.
bool readWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes,
                   struct ::stat* info = nullptr);
// Reads at most the first |limit| bytes of |path|, for a reader that needs only
// the start of a file; false (and |bytes| empty) when it cannot be read.
bool readFileStart(const std::string& path, std::size_t limit, std::string& bytes);

// The operating system's own calls.
FileOps& realFileOps();

// The seam in use: realFileOps() unless a test installed another.
FileOps& currentFileOps();
// Installs |ops| (nullptr goes back to the real calls); not owned. Returns the
// previous one.
FileOps* setFileOps(FileOps* ops);

class ScopedFileOps {
 public:
  explicit ScopedFileOps(FileOps& ops);
  ~ScopedFileOps();
  ScopedFileOps(const ScopedFileOps&) = delete;
  ScopedFileOps& operator=(const ScopedFileOps&) = delete;

 private:
  FileOps* previous_;
};
