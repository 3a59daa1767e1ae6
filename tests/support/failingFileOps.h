#pragma once
// A FileOps for tests. Every call is counted by kind and logged; a call can be
// made to fail without touching the disk: the nth call of a kind (1-based),
// or every call of a kind from now on. Writes can also be cut short to at most
// a given number of bytes per call, to exercise write loops. The clock runs
// with the system's until it is frozen; then it moves only when told to.

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "storage/fileOps.h"

class FailingFileOps : public FileOps {
 public:
  explicit FailingFileOps(FileOps& inner = realFileOps()) : inner_(inner) {}

  void failNth(FileCall call, int n, int error = EIO);
  void failAll(FileCall call, int error = EIO);
  void limitWrites(std::size_t maxBytes) { writeLimit_ = maxBytes; }
  void reset();  // forgets failures, counts and the log; the clock runs again

  // Stops the clock at |at| (nanoseconds since the epoch), or at the present.
  void freezeClock(std::int64_t at);
  void freezeClock() { freezeClock(inner_.clockNow()); }
  // Freezes the clock (at the present, if it runs) and moves it on by |by|.
  void advanceClock(std::chrono::nanoseconds by);

  int count(FileCall call) const { return counts_[static_cast<int>(call)]; }
  int totalCalls() const;
  int failuresInjected() const { return injected_; }
  // One line per call: "open /dir/name", "write 3", "rename a -> b",
  // "read /dir/name", ...; the clock is not logged.
  const std::vector<std::string>& log() const { return log_; }
  // The bytes readFile has handed out from |path| in all.
  std::size_t bytesReadFrom(const std::string& path) const {
    auto found = bytesRead_.find(path);
    return found == bytesRead_.end() ? 0 : found->second;
  }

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
  int mkdir(const std::string& path, mode_t mode) override;
  int rmdir(const std::string& path) override;
  int syncFs(int fd) override;
  using FileOps::readFile;
  ssize_t readFile(const std::string& path, std::string& bytes, std::size_t limit, struct ::stat* info) override;
  std::int64_t clockNow() override;

 private:
  // Counts the call, logs it and answers whether it must fail (errno set).
  bool shouldFail(FileCall call, const std::string& what);

  FileOps& inner_;
  int counts_[fileCallCount] = {};
  int failAt_[fileCallCount] = {};  // 0: none
  bool failAlways_[fileCallCount] = {};
  int failErrno_[fileCallCount] = {};
  std::size_t writeLimit_ = 0;  // 0: no limit
  int injected_ = 0;
  std::vector<std::string> log_;
  std::optional<std::int64_t> frozenAt_;
  std::map<std::string, std::size_t> bytesRead_;
};
