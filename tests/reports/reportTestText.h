#pragma once
// Helpers for comparing report text: expected texts are written with plain
// newlines in raw string literals and turned into the report stream's line
// ends.

#include <string>
#include <string_view>

#include "reports/reportText.h"

// `text` with every "\n" made the report stream's line end (kReportLineEnd).
inline std::string reportEnds(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') result += kReportLineEnd;
    else result += c;
  }
  return result;
}
