// Makes a directory the current one for the lifetime of the guard, and puts
// the previous current directory back afterwards (tests of one binary share
// one process).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

class InDirectory {
 public:
  explicit InDirectory(const std::string& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};
