#pragma once
// One help topic as the help window shows it: a title, the lines of its body
// exactly as written, and the cross references placed on those lines.

#include <cstdint>
#include <string>
#include <vector>

struct THelpCrossRef {
  uint16_t line = 0;    // index into THelpTopic::lines
  uint16_t column = 0;  // first character of the reference on that line
  uint16_t length = 0;  // characters shown
  uint16_t target = 0;  // the help context it leads to

  friend bool operator==(const THelpCrossRef&, const THelpCrossRef&) = default;
};

struct THelpTopic {
  std::string title;
  std::vector<std::string> lines;
  std::vector<THelpCrossRef> refs;  // in reading order: by line, then column

  friend bool operator==(const THelpTopic&, const THelpTopic&) = default;
};

// The widest body line and the longest title the help file holds.
inline constexpr int kHelpLineWidth = 76;
inline constexpr int kHelpTitleWidth = 60;
