// The file-operations seam: every call that changes a file on disk goes
// through a FileOps, so a test can make any one of them fail.
//
// The calls mirror POSIX: they return what the system call returns (-1 on
// failure) and leave the reason in errno. realFileOps() is the system itself;
// FailingFileOps passes calls through to it until told to fail a chosen one.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

enum class FileCall { open, write, fsync, close, rename, link, unlink, stat, fchmod, openDir, fsyncDir };
constexpr int fileCallCount = 11;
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
};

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

// A FileOps for tests. Every call is counted by kind and logged; a call can be
// made to fail without touching the disk: the nth call of a kind (1-based),
// or every call of a kind from now on. Writes can also be cut short to at most
// a given number of bytes per call, to exercise write loops.
class FailingFileOps : public FileOps {
 public:
  explicit FailingFileOps(FileOps& inner = realFileOps()) : inner_(inner) {}

  void failNth(FileCall call, int n, int error = EIO);
  void failAll(FileCall call, int error = EIO);
  void limitWrites(std::size_t maxBytes) { writeLimit_ = maxBytes; }
  void reset();  // forgets failures, counts and the log

  int count(FileCall call) const { return counts_[static_cast<int>(call)]; }
  int totalCalls() const;
  int failuresInjected() const { return injected_; }
  // One line per call: "open /dir/name", "write 3", "rename a -> b", ...
  const std::vector<std::string>& log() const { return log_; }

  int open(const std::string& path, int flags, mode_t mode) override;
  ssize_t write(int fd, const void* data, std::size_t size) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int rename(const std::string& from, const std::string& to) override;
  int link(const std::string& from, const std::string& to) override;
  int unlink(const std::string& path) override;
  int stat(const std::string& path, struct ::stat* info) override;
  int fchmod(int fd, mode_t mode) override;
  int openDir(const std::string& path) override;
  int fsyncDir(int fd) override;

 private:
  // Counts the call, logs it and answers whether it must fail (errno set).
  bool shouldFail(FileCall call, const std::string& what);

  FileOps& inner_;
  int counts_[fileCallCount] = {};
  int failAt_[fileCallCount] = {};     // 0: none
  bool failAlways_[fileCallCount] = {};
  int failErrno_[fileCallCount] = {};
  std::size_t writeLimit_ = 0;          // 0: no limit
  int injected_ = 0;
  std::vector<std::string> log_;
};
