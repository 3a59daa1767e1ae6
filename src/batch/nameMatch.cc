#include "batch/nameMatch.h"

namespace {

unsigned char folded(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
  // À..Þ but the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  return c;
}

}  // namespace

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (folded(static_cast<unsigned char>(a[i])) != folded(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::optional<std::size_t> matchName(const std::vector<std::string>& names, std::string_view wanted) {
  std::optional<std::size_t> found;
  int alike = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == wanted) return i;
    if (sameLetters(names[i], wanted) && alike++ == 0) found = i;
  }
  if (alike == 1) return found;
  return std::nullopt;
}
