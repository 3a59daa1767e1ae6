#pragma once
// The lines of a text held in memory, one at a time: each without its line
// end ("\n" or "\r\n"), with its number from 1. The data files and event
// files read their text through it.

#include <cstddef>
#include <cstdint>
#include <string_view>

class textLines {
 public:
  explicit textLines(std::string_view text) : rest_(text) {}

  // The next line into `line` (a view into the text); false at the end.
  bool next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return true;
  }

  // The number of the line `next` gave last (0 before the first).
  [[nodiscard]] std::uint32_t number() const { return number_; }

  // Takes the rest of the text: true when it held only blank lines.
  bool onlyBlankLeft();

 private:
  std::string_view rest_;
  std::uint32_t number_ = 0;
};

// Whether `line` holds nothing but blanks and tabs.
[[nodiscard]] inline bool blankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}
