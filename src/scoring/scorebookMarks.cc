#include "scoring/scorebookMarks.h"

#include <cstddef>

namespace {

bool isFielder(char c) { return c >= '1' && c <= '9'; }

// "6-4-3" or "643" at the start of `text`: the fielders, and how many
// characters they took. Empty when the text does not start with a fielder.
std::string fieldersAt(std::string_view text, std::size_t& used) {
  std::string fielders;
  used = 0;
  while (used < text.size()) {
    const char c = text[used];
    if (isFielder(c)) {
      fielders += c;
    } else if (c != '-' || fielders.empty() || used + 1 >= text.size() || !isFielder(text[used + 1])) {
      break;
    }
    ++used;
  }
  return fielders;
}

// A scorebook mark for a play, and its notation. `fielders` says what may
// follow the mark: none, one fielder (a hit's location, kept), or a chain.
enum class follows { nothing, optionalFielder, fielders };
struct mark {
  std::string_view scorebook;
  std::string_view notation;
  follows after;
  std::string_view modifier;  // put after the fielders: "/F"
};
// Longer marks first, so that "IBB" is tried before "BB".
constexpr mark kMarks[] = {
    {"IBB", "IW", follows::nothing, ""},       {"HBP", "HP", follows::nothing, ""},
    {"ROE", "E", follows::fielders, ""},       {"SAC", "", follows::fielders, "/SH"},
    {"1B", "S", follows::optionalFielder, ""}, {"2B", "D", follows::optionalFielder, ""},
    {"3B", "T", follows::optionalFielder, ""}, {"BB", "W", follows::nothing, ""},
    {"KS", "K", follows::nothing, ""},         {"KC", "K", follows::nothing, ""},
    {"SH", "", follows::fielders, "/SH"},      {"SF", "", follows::fielders, "/SF"},
    {"F", "", follows::fielders, "/F"},        {"L", "", follows::fielders, "/L"},
    {"P", "", follows::fielders, "/P"},        {"G", "", follows::fielders, "/G"},
};

// The play part of the notation for a scorebook mark at the start of
// `head`, or nothing when `head` starts with none.
bool rewrite(std::string_view head, std::string& out) {
  for (const mark& m : kMarks) {
    if (!head.starts_with(m.scorebook)) continue;
    const std::string_view rest = head.substr(m.scorebook.size());
    std::size_t used = 0;
    const std::string fielders = fieldersAt(rest, used);
    if (used != rest.size()) continue;  // something else follows: not this mark
    if (m.after == follows::nothing && !fielders.empty()) continue;
    if (m.after == follows::fielders && fielders.empty()) continue;
    if (m.after == follows::optionalFielder && fielders.size() > 1) continue;
    out = std::string(m.notation) + fielders + std::string(m.modifier);
    return true;
  }
  // "6-3", "4-6-3": a chain of fielders written with dashes.
  std::size_t used = 0;
  std::string fielders = fieldersAt(head, used);
  if (!fielders.empty() && used == head.size() && head.find('-') != std::string_view::npos) {
    out = fielders;
    return true;
  }
  // "6-4-3DP": the force at second and the batter at first.
  if (fielders.size() == 3 && head.substr(used) == "DP") {
    out = fielders.substr(0, 2) + "(1)" + fielders.substr(2) + "/GDP";
    return true;
  }
  return false;
}

}  // namespace

std::string standardForm(std::string_view typed) {
  std::string text;
  for (char c : typed) {
    if (c == ' ' || c == '\t') continue;
    text += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  // The play is everything before the first modifier or advance.
  const std::size_t end = text.find_first_of("/.+");
  const std::string_view head = std::string_view(text).substr(0, end);
  std::string play;
  if (!rewrite(head, play)) return text;
  return play + (end == std::string::npos ? std::string() : text.substr(end));
}
