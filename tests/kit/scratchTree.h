#pragma once
// A temporary directory tree for change-directory tests; the working
// directory is put back and the tree removed when it goes.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/dirModel.h"

class ScratchTree {
 public:
  ScratchTree() : saved_(currentDirectory()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "k2treeXXXXXX").string();
    root_ = mkdtemp(tmpl.data());
    root_ = std::filesystem::canonical(root_).string();
  }
  ~ScratchTree() {
    if (chdir(saved_.c_str()) != 0) std::abort();
    std::error_code ec;
    std::filesystem::permissions(root_ + "/locked", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(root_, ec);
  }
  ScratchTree(const ScratchTree&) = delete;
  ScratchTree& operator=(const ScratchTree&) = delete;

  const std::string& root() const { return root_; }
  std::string dir(const std::string& rel) const {
    std::filesystem::create_directories(root_ + "/" + rel);
    return root_ + "/" + rel;
  }
  void file(const std::string& rel) const { std::filesystem::path p(root_ + "/" + rel); FILE* f = fopen(p.c_str(), "w"); if (f) fclose(f); }

 private:
  std::string saved_;
  std::string root_;
};
