// A fresh directory under the system's temporary directory for one test,
// removed with everything in it when the test ends.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp writes the final name over the X's in its argument, so it needs the writable buffer
    // that data() gives on a non-const string.
    std::string pattern = (std::filesystem::temp_directory_path() / "sl-storage-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? made : "";
  }
  ~ScratchDir() {
    std::error_code ignored;
    // Owner rights are restored first because remove_all cannot delete entries from a directory
    // that was left read-only. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the directory in its own destructor while the original still uses it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Every name in the directory, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      out.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so sorting lets tests compare against a literal
    // list.
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::string path_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  // Opening with trunc rewrites an existing file in place, so its inode stays the same.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline bool fileExists(const std::string& path) {
  struct ::stat info {};
  return ::stat(path.c_str(), &info) == 0;
}
