#pragma once
// A fresh directory under the system's temporary directory for one test,
// removed with everything in it when the test ends (also what a test made
// unreadable or unwritable inside it). Its path is canonical, so it compares
// equal with what getcwd() answers once it is the working directory.

#include <string>
#include <vector>

class ScratchDir {
 public:
  // |tag| starts the directory's name, so that a leftover one tells whose it
  // is; it is made in |parent|, or in the system's temporary directory.
  explicit ScratchDir(const std::string& tag = "sl-test", const std::string& parent = {});
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // False when no directory could be made; path() is then empty.
  bool made() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // The path of |name| inside the directory (nothing is made).
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Makes the directory |relative| (and its parents) inside; returns its path.
  std::string makeDir(const std::string& relative) const;
  // Makes an empty file |relative| inside (its folder must exist).
  void touch(const std::string& relative) const;
  // Every name directly in the directory, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
};

// Makes |directory| the working directory for the guard's lifetime and then
// goes back to the one it found.
class ScopedWorkingDir {
 public:
  explicit ScopedWorkingDir(const std::string& directory);
  // Only goes back at the end, for a test whose code changes directory.
  ScopedWorkingDir();
  ~ScopedWorkingDir();
  ScopedWorkingDir(const ScopedWorkingDir&) = delete;
  ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

  // False when the directory could not be entered (the working directory is
  // then unchanged).
  bool entered() const { return entered_; }

 private:
  std::string previous_;
  bool entered_ = false;
};

// The bytes of the file |path| ("" when it cannot be read).
std::string readBytes(const std::string& path);
// Replaces the file |path| with |bytes|.
void writeBytes(const std::string& path, const std::string& bytes);
// Whether anything has the name |path|.
bool fileExists(const std::string& path);
