#pragma once
// The system's own file calls, except that the flushes to disk (fsync of a
// file, a directory or a file system) answer at once without flushing. For the tests that
// make hundreds of changes to check what each leaves in the files, which a
// flush does not decide: a killed process loses nothing the system has
// taken, only a power cut would. Wrap it in a FailingFileOps to fail calls.

#include "storage/fileOps.h"

class UnflushedFileOps : public FileOps {
 public:
  int open(const std::string& path, int flags, mode_t mode) override { return real().open(path, flags, mode); }
  ssize_t write(int fd, const void* data, std::size_t size) override { return real().write(fd, data, size); }
  int fsync(int) override { return 0; }
  int close(int fd) override { return real().close(fd); }
  int rename(const std::string& from, const std::string& to) override { return real().rename(from, to); }
  int link(const std::string& from, const std::string& to) override { return real().link(from, to); }
  int unlink(const std::string& path) override { return real().unlink(path); }
  int stat(const std::string& path, struct ::stat* info) override { return real().stat(path, info); }
  int fchmod(int fd, mode_t mode) override { return real().fchmod(fd, mode); }
  int openDir(const std::string& path) override { return real().openDir(path); }
  int fsyncDir(int) override { return 0; }
  int mkdir(const std::string& path, mode_t mode) override { return real().mkdir(path, mode); }
  int rmdir(const std::string& path) override { return real().rmdir(path); }
  int syncFs(int) override { return 0; }
  using FileOps::readFile;
  ssize_t readFile(const std::string& path, std::string& bytes, std::size_t limit, struct ::stat* info) override {
    return real().readFile(path, bytes, limit, info);
  }
  std::int64_t clockNow() override { return real().clockNow(); }

 private:
  static FileOps& real() { return realFileOps(); }
};
