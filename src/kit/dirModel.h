#pragma once
// What the change-directory dialog shows and does, without any view: the
// tree from the root down to a directory followed by that directory's
// subdirectories, the reading of a typed directory name, and the change of
// the working directory with the message the dialog shows when it fails.

#include <string>
#include <string_view>
#include <vector>

struct TDirItem {
  std::string name;   // shown: "/" for the root, else the last component
  std::string path;   // absolute
  int level = 0;      // 0 for the root
  bool current = false;  // the directory the tree was made for
  bool lastChild = false;  // the last subdirectory (for the tree lines)

  friend bool operator==(const TDirItem&, const TDirItem&) = default;
};

// The chain "/" ... `dir` (each one level deeper) and then the
// subdirectories of `dir` one level below it, sorted by name (names that
// start with a dot are left out). `dir` must be absolute; an unreadable
// directory simply has no subdirectories listed.
std::vector<TDirItem> directoryTree(const std::string& dir);

// The absolute, tidy form of `typed` read while `base` (absolute) is shown:
// a relative name is taken inside `base`; "." and ".." parts are resolved;
// repeated and trailing slashes are dropped; blanks around the name are
// ignored; an empty name is `base` itself.
std::string resolveDirName(std::string_view typed, const std::string& base);

// The working directory, or "/" when it cannot be read.
std::string currentDirectory();

// Makes `path` the working directory. Returns "" on success, else the
// message to show: "Invalid directory." when there is no such directory,
// "Access to that directory is denied." when it may not be entered.
std::string changeDirectory(const std::string& path);
// The same check without changing anything.
std::string checkDirectory(const std::string& path);
