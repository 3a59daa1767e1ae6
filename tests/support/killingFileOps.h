#pragma once
// A FileOps that stops the process at a chosen call, as a kill would: the
// nth call of any kind (1-based; the clock is no call) ends the process with
// killedStatus before it is made. Calls before it go to |inner|. With n 0 it
// only counts. For a forked child that makes a change while its parent
// watches what the files hold after each possible death.

#include <unistd.h>

#include "storage/fileOps.h"

class KillingFileOps : public FileOps {
 public:
  static constexpr int killedStatus = 137;

  KillingFileOps(FileOps& inner, int killAt) : inner_(inner), killAt_(killAt) {}

  int calls() const { return calls_; }

  int open(const std::string& path, int flags, mode_t mode) override {
    call();
    return inner_.open(path, flags, mode);
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    call();
    return inner_.write(fd, data, size);
  }
  int fsync(int fd) override {
    call();
    return inner_.fsync(fd);
  }
  int close(int fd) override {
    call();
    return inner_.close(fd);
  }
  int rename(const std::string& from, const std::string& to) override {
    call();
    return inner_.rename(from, to);
  }
  int link(const std::string& from, const std::string& to) override {
    call();
    return inner_.link(from, to);
  }
  int unlink(const std::string& path) override {
    call();
    return inner_.unlink(path);
  }
  int stat(const std::string& path, struct ::stat* info) override {
    call();
    return inner_.stat(path, info);
  }
  int fchmod(int fd, mode_t mode) override {
    call();
    return inner_.fchmod(fd, mode);
  }
  int openDir(const std::string& path) override {
    call();
    return inner_.openDir(path);
  }
  int fsyncDir(int fd) override {
    call();
    return inner_.fsyncDir(fd);
  }
  int mkdir(const std::string& path, mode_t mode) override {
    call();
    return inner_.mkdir(path, mode);
  }
  int rmdir(const std::string& path) override {
    call();
    return inner_.rmdir(path);
  }
  int syncFs(int fd) override {
    call();
    return inner_.syncFs(fd);
  }
  using FileOps::readFile;
  ssize_t readFile(const std::string& path, std::string& bytes, std::size_t limit, struct ::stat* info) override {
    call();
    return inner_.readFile(path, bytes, limit, info);
  }
  std::int64_t clockNow() override { return inner_.clockNow(); }

 private:
  void call() {
    if (++calls_ == killAt_) ::_exit(killedStatus);
  }

  FileOps& inner_;
  int killAt_;
  int calls_ = 0;
};
