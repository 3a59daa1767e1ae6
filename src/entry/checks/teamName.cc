#include "entry/checks/teamName.h"

#include <algorithm>

std::string teamNameRefusal(std::string_view name, const std::vector<std::string>& names, std::string_view ownName) {
  if (name.find_first_not_of(' ') == std::string_view::npos) return "Enter a team name or Cancel.";
  if (!ownName.empty() && name == ownName) return {};
  if (std::find(names.begin(), names.end(), name) != names.end())
    return "The team name \"" + std::string(name) + "\" already exists.  Use a different team name.";
  return {};
}
