#include "scoring/eventNames.h"

namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string eventName(std::string_view last, std::string_view first) {
  if (first.empty()) return std::string(last);
  std::string name(first);
  name += ' ';
  name += last;
  return name;
}

splitName splitEventName(std::string_view quoted) {
  const std::string_view name = trimmed(quoted);
  const std::size_t blank = name.find(' ');
  if (blank == std::string_view::npos) return {std::string(name), {}};
  return {std::string(trimmed(name.substr(blank + 1))), std::string(name.substr(0, blank))};
}
