#include "scoring/playerIds.h"

#include <algorithm>

namespace {

// The plain lower-case letter of a Latin-1 letter, or 0 for anything else.
char plainLetter(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  // Latin-1 0xC0 to 0xFF, upper and lower case alike; 0 where no letter.
  static constexpr char accented[] =
      "aaaaaaaceeeeiiii"
      "dnooooo\0ouuuuyts"
      "aaaaaaaceeeeiiii"
      "dnooooo\0ouuuuyty";
  if (c >= 0xC0) return accented[c - 0xC0];
  return 0;
}

std::string letters(std::string_view name, std::size_t most) {
  std::string out;
  for (char c : name) {
    const char letter = plainLetter(static_cast<unsigned char>(c));
    if (letter != 0 && out.size() < most) out += letter;
  }
  return out;
}

}  // namespace

std::optional<std::string> makePlayerId(std::string_view last, std::string_view first,
                                        std::span<const std::string> taken) {
  std::string stem = letters(last, 4);
  stem.resize(4, '-');
  const std::string initial = letters(first, 1);
  stem += initial.empty() ? "-" : initial;
  for (int number = 1; number <= 999; ++number) {
    std::string id = stem;
    id += static_cast<char>('0' + number / 100);
    id += static_cast<char>('0' + number / 10 % 10);
    id += static_cast<char>('0' + number % 10);
    if (std::find(taken.begin(), taken.end(), id) == taken.end()) return id;
  }
  return std::nullopt;
}
