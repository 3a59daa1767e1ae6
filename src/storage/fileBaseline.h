#pragma once
// What this program last read from a data file or wrote to it, so that a
// save can tell whether another program has changed the file since.
//
// The bytes themselves are kept and compared, not the file's identity and
// times: a file replaced twice within one tick of the file system's clock
// can keep every field of its identity (fileIdentity.h), while touching a
// file or rewriting the same bytes changes its identity and loses nothing.

#include <optional>
#include <string>
#include <string_view>

class fileBaseline {
 public:
  // Nothing known: matches() holds whatever the file holds.
  fileBaseline() = default;

  // The file holds |bytes| (they were just read from it or written to it).
  void remember(std::string_view bytes);
  // There is no file of that name.
  void rememberMissing();
  // Back to knowing nothing.
  void forget();
  bool known() const { return state != unknown; }
  // What was remembered: the bytes, or nullopt when there was no file (or
  // nothing is known).
  std::optional<std::string_view> remembered() const {
    if (state == holds) return std::string_view(bytes);
    return std::nullopt;
  }
  // Whether the file was remembered to hold exactly |bytes|.
  bool remembers(std::string_view candidate) const { return state == holds && bytes == candidate; }

  // Whether |path| still holds what was remembered (or still does not
  // exist). Reads at most one byte more than was remembered, through the
  // file seam; a file that cannot be read no longer matches, and nor does
  // one that has appeared since it was missing.
  bool matches(const std::string& path) const;

 private:
  enum { unknown, missing, holds } state = unknown;
  std::string bytes;
};
