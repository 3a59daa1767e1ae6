#include "entry/scorebook/typedSubstitution.h"

#include <charconv>

#include "entry/scorebook/scoredFigures.h"
#include "scoring/eventNames.h"
#include "scoring/playerIds.h"
#include "scoring/scorebookGame.h"
#include "scoring/typedWords.h"

namespace {

bool sameText(std::string_view a, std::string_view b) { return upperCase(a) == upperCase(b); }

// "#12": a uniform number.
bool uniformNumber(std::string_view text, unsigned& number) {
  if (text.size() < 2 || text[0] != '#') return false;
  const auto [end, status] = std::from_chars(text.data() + 1, text.data() + text.size(), number);
  return status == std::errc() && end == text.data() + text.size();
}

// The ways a player is named, tried in turn until one names somebody.
enum class naming { uniform, displayName, fullName, lastName };

bool names(const playerNmGr& entry, std::string_view text, naming way, unsigned number) {
  switch (way) {
    case naming::uniform: return entry.uniformNumber == number;
    case naming::displayName: return sameText(entry.getDisplayName(), text);
    case naming::fullName: return sameText(eventName(entry.getLastName(), entry.getFirstName()), text);
    case naming::lastName: return sameText(entry.getLastName(), text);
  }
  return false;
}

// Why `text` names no single player: nobody, or `first` and others.
std::string namesNobody(const std::string& text, bool byNumber, const playerNmGr* first) {
  if (first == nullptr)
    return byNumber ? "No player of the roster wears " + text + "." : "The roster has no player called " + text + ".";
  return byNumber
             ? "More than one player of the roster wears " + text + "; name him."
             : "The roster has more than one " + text + "; give the first name too (" + first->getDisplayName() + ").";
}

// The active roster entry `text` names, or why none.
const playerNmGr* rosterEntryNamed(std::string_view text, const playerList& roster, std::string& refusal) {
  unsigned number = 0;
  const bool byNumber = uniformNumber(text, number);
  const std::vector<naming> ways = byNumber
                                       ? std::vector<naming>{naming::uniform}
                                       : std::vector<naming>{naming::displayName, naming::fullName, naming::lastName};
  std::vector<const playerNmGr*> found;
  for (naming way : ways) {
    for (std::size_t i = 0; i < roster.size(); ++i)
      if (roster[i].active != 0 && names(roster[i], text, way, number)) found.push_back(&roster[i]);
    if (!found.empty()) break;
  }
  if (found.size() == 1) return found.front();
  refusal = namesNobody(std::string(text), byNumber, found.empty() ? nullptr : found.front());
  return nullptr;
}

// The base a pinch runner's word names: "PR2", or "PR" then "2" or "2B".
std::uint8_t runnerBase(std::string_view word) {
  if (word == "1" || word == "1B") return 1;
  if (word == "2" || word == "2B") return 2;
  if (word == "3" || word == "3B") return 3;
  return 0;
}

}  // namespace

namedPlayer playerNamed(std::string_view text, side team, side ours, const gameState& state, const playerList& roster,
                        const std::vector<eventRecord>& records) {
  const sideState& players = state.at(team);
  std::vector<std::string> taken = takenIds(records);
  if (team == ours) {
    namedPlayer named;
    const playerNmGr* entry = rosterEntryNamed(text, roster, named.refusal);
    if (entry == nullptr) return named;
    named.name = eventName(entry->getLastName(), entry->getFirstName());
    for (const gamePlayer& player : players.players)
      if (player.name == named.name) named.id = player.id;
    if (named.id.empty()) named.id = makePlayerId(entry->getLastName(), entry->getFirstName(), taken).value_or("");
    if (named.id.empty()) named.refusal = "No more ids can be made from the names of " + named.name + ".";
    return named;
  }
  for (const gamePlayer& player : players.players)
    if (!text.empty() && sameText(player.name, text)) return {player.id, player.name, {}};
  return {opponentId(taken), std::string(text), {}};
}

typedChange readTypedSubstitution(std::string_view typed, const gameState& state, side ours, const playerList& roster,
                                  const std::vector<eventRecord>& records) {
  const std::vector<std::string_view> words = typedWords(typed);
  typedChange typedChange;
  if (words.size() < 2) return typedChange;
  const std::string role = upperCase(words[0]);
  substitution& change = typedChange.change;
  std::size_t playerFrom = 1;
  if (role == "PH") {
    change.kind = substitutionKind::pinchHitter;
    change.team = state.batting();
  } else if (role.starts_with("PR") && (role.size() > 2 || words.size() > 2)) {
    change.kind = substitutionKind::pinchRunner;
    change.team = state.batting();
    change.base = runnerBase(role.size() > 2 ? std::string_view(role).substr(2) : upperCase(words[1]));
    if (role.size() == 2) playerFrom = 2;
    if (change.base == 0) return typedChange;
  } else if (const std::uint8_t position = positionNumber(role); position != 0) {
    change.kind = substitutionKind::fielder;
    change.team = state.fielding();
    change.position = position;
  } else {
    return typedChange;
  }
  const std::string playerText = joinedWords(words, playerFrom);
  if (playerText.empty()) return typedChange;
  typedChange.isOne = true;
  const namedPlayer player = playerNamed(playerText, change.team, ours, state, roster, records);
  typedChange.refusal = player.refusal;
  change.id = player.id;
  change.name = player.name;
  return typedChange;
}

std::string typedFormOfSub(const gameState& state, const eventRecord& record, side ours, const playerList& roster) {
  const side team = record.number(2) == 1 ? side::home : side::visitors;
  std::string who = record.field(1);
  if (team == ours)
    if (const playerNmGr* entry = rosterPlayerNamed(roster, record.field(1))) who = entry->getDisplayName();
  if (who.empty()) who = record.field(0);
  const unsigned position = record.number(4);
  if (position == 11) return "PH " + who;
  if (position == 12) {
    const sideState& players = state.at(team);
    const unsigned slot = record.number(3);
    const playerIndex replaced = slot >= 1 && slot <= 9 ? players.lineup[slot - 1] : nobody;
    for (std::uint8_t base = 1; base <= 3; ++base)
      if (replaced != nobody && state.bases[base].player == replaced) return "PR" + std::to_string(base) + " " + who;
    return "PR " + who;
  }
  return std::string(positionName(position)) + " " + who;
}
