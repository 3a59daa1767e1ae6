#include "support/failingFileOps.h"

#include <cerrno>

void FailingFileOps::failNth(FileCall call, int n, int error) {
  failAt_[static_cast<int>(call)] = n;
  failErrno_[static_cast<int>(call)] = error;
}

void FailingFileOps::failAll(FileCall call, int error) {
  failAlways_[static_cast<int>(call)] = true;
  failErrno_[static_cast<int>(call)] = error;
}

void FailingFileOps::reset() {
  for (int i = 0; i < fileCallCount; ++i) {
    counts_[i] = 0;
    failAt_[i] = 0;
    failAlways_[i] = false;
    failErrno_[i] = 0;
  }
  writeLimit_ = 0;
  injected_ = 0;
  log_.clear();
  frozenAt_.reset();
  bytesRead_.clear();
}

int FailingFileOps::totalCalls() const {
  int total = 0;
  for (int c : counts_) total += c;
  return total;
}

bool FailingFileOps::shouldFail(FileCall call, const std::string& what) {
  int i = static_cast<int>(call);
  ++counts_[i];
  log_.push_back(std::string(fileCallName(call)) + " " + what);
  if (failAlways_[i] || failAt_[i] == counts_[i]) {
    ++injected_;
    log_.back() += " (failed)";
    errno = failErrno_[i];
    return true;
  }
  return false;
}

int FailingFileOps::open(const std::string& path, int flags, mode_t mode) {
  if (shouldFail(FileCall::open, path)) return -1;
  return inner_.open(path, flags, mode);
}

ssize_t FailingFileOps::write(int fd, const void* data, std::size_t size) {
  if (shouldFail(FileCall::write, std::to_string(fd))) return -1;
  if (writeLimit_ != 0 && size > writeLimit_) size = writeLimit_;
  return inner_.write(fd, data, size);
}

int FailingFileOps::fsync(int fd) {
  if (shouldFail(FileCall::fsync, std::to_string(fd))) return -1;
  return inner_.fsync(fd);
}

int FailingFileOps::close(int fd) {
  // A failed close still releases the descriptor, as the system call does.
  if (shouldFail(FileCall::close, std::to_string(fd))) {
    int saved = errno;
    inner_.close(fd);
    errno = saved;
    return -1;
  }
  return inner_.close(fd);
}

int FailingFileOps::rename(const std::string& from, const std::string& to) {
  if (shouldFail(FileCall::rename, from + " -> " + to)) return -1;
  return inner_.rename(from, to);
}

int FailingFileOps::link(const std::string& from, const std::string& to) {
  if (shouldFail(FileCall::link, from + " -> " + to)) return -1;
  return inner_.link(from, to);
}

int FailingFileOps::unlink(const std::string& path) {
  if (shouldFail(FileCall::unlink, path)) return -1;
  return inner_.unlink(path);
}

int FailingFileOps::stat(const std::string& path, struct ::stat* info) {
  if (shouldFail(FileCall::stat, path)) return -1;
  return inner_.stat(path, info);
}

int FailingFileOps::fchmod(int fd, mode_t mode) {
  if (shouldFail(FileCall::fchmod, std::to_string(fd))) return -1;
  return inner_.fchmod(fd, mode);
}

int FailingFileOps::openDir(const std::string& path) {
  if (shouldFail(FileCall::openDir, path)) return -1;
  return inner_.openDir(path);
}

int FailingFileOps::fsyncDir(int fd) {
  if (shouldFail(FileCall::fsyncDir, std::to_string(fd))) return -1;
  return inner_.fsyncDir(fd);
}

int FailingFileOps::mkdir(const std::string& path, mode_t mode) {
  if (shouldFail(FileCall::mkdir, path)) return -1;
  return inner_.mkdir(path, mode);
}

int FailingFileOps::rmdir(const std::string& path) {
  if (shouldFail(FileCall::rmdir, path)) return -1;
  return inner_.rmdir(path);
}

int FailingFileOps::syncFs(int fd) {
  if (shouldFail(FileCall::syncFs, std::to_string(fd))) return -1;
  return inner_.syncFs(fd);
}

ssize_t FailingFileOps::readFile(const std::string& path, std::string& bytes, std::size_t limit,
                                 struct ::stat* info) {
  if (shouldFail(FileCall::read, path)) {
    bytes.clear();
    return -1;
  }
  const ssize_t got = inner_.readFile(path, bytes, limit, info);
  if (got > 0) bytesRead_[path] += static_cast<std::size_t>(got);
  return got;
}

void FailingFileOps::freezeClock(std::int64_t at) { frozenAt_ = at; }

void FailingFileOps::advanceClock(std::chrono::nanoseconds by) {
  if (!frozenAt_) frozenAt_ = inner_.clockNow();
  *frozenAt_ += by.count();
}

std::int64_t FailingFileOps::clockNow() { return frozenAt_ ? *frozenAt_ : inner_.clockNow(); }
