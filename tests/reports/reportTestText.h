#pragma once
// Helpers for comparing report text: expected texts are written with plain
// newlines in raw string literals and turned into the report stream's
// CR LF line ends.

#include <string>
#include <string_view>

// `text` with every "\n" made "\r\n".
inline std::string crlf(std::string_view text) {
  std::string result;
  result.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}
