#include "batch/importRoster.h"

#include <optional>

#include "records/textIo.h"
#include "scoring/eventNames.h"

namespace {

std::pair<std::string, std::string> key(const playerName& names) { return {names.getLastName(), names.getFirstName()}; }

}  // namespace

bool importRoster::taken(const playerName& names) const { return given.count(key(names)) != 0; }

bool importRoster::isNew(const playerName& names) const { return made.count(key(names)) != 0; }

const playerName& importRoster::namesFor(const std::string& id, const std::string& quoted) {
  const auto known = byId.find(id);
  if (known != byId.end()) return known->second;
  std::optional<playerName> chosen;
  for (std::size_t i = 0; i < roster.size() && !chosen; ++i) {
    const playerNmGr& entry = roster[i];
    if (eventName(entry.getLastName(), entry.getFirstName()) == quoted && !taken(entry)) chosen = entry;
  }
  if (!chosen) {
    splitName split = splitEventName(quoted);
    if (split.last.empty()) split.last = id;
    for (int n = 1; !chosen; ++n) {
      const std::string suffix = n == 1 ? "" : " (" + std::to_string(n) + ")";
      const playerName candidate(cutText(split.last, playerName::lastNameMax - suffix.size()) + suffix, split.first);
      if (taken(candidate)) continue;
      chosen = candidate;
      if (roster.find(candidate) == nullptr) made.insert(key(candidate));
    }
  }
  given.insert(key(*chosen));
  return byId.emplace(id, playerName(chosen->getLastName(), chosen->getFirstName())).first->second;
}
