#include "entry/checks/playerChecks.h"

#include <ostream>

namespace {

const char* const kNoLastName = "A player cannot be added without a last name.";
const char* const kComma = "A player name cannot contain a comma.";
const char* const kOnRoster = "This player is already on the team roster.";

bool hasComma(std::string_view text) { return text.find(',') != std::string_view::npos; }

}  // namespace

playerRefusal checkPlayerEntry(std::string_view lastName, std::string_view firstName, const playerList& roster,
                               const playerName* editing) {
  if (lastName.empty()) return {kNoLastName, playerField::lastName};
  if (hasComma(lastName)) return {kComma, playerField::lastName};
  if (hasComma(firstName)) return {kComma, playerField::firstName};
  const playerName wanted(lastName, firstName);
  const bool ownNames = editing != nullptr && editing->sameNames(wanted);
  if (!ownNames && roster.find(wanted) != nullptr) return {kOnRoster, playerField::firstName};
  return {};
}

std::ostream& operator<<(std::ostream& os, const playerRefusal& refusal) {
  const char* field = refusal.field == playerField::lastName    ? "last name"
                      : refusal.field == playerField::firstName ? "first name"
                                                                : "none";
  return os << '"' << refusal.message << "\" (" << field << ')';
}
