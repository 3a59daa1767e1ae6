/*
 * Reads the tilde markup in captions, each function on its own and without shared state.
 */
#include "kit/hotKey.h"

#include <cctype>

char hotKey(std::string_view text) {
  auto p = text.find('~');
  // A final tilde has no letter after it, so "Save~" gives 0.
  if (p == std::string_view::npos || p + 1 >= text.size()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text[p + 1])));
}

int cstrLen(std::string_view text) {
  int n = 0;
  for (char c : text)
    if (c != '~') ++n;
  return n;
}

std::string stripTildes(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '~') out += c;
  return out;
}
