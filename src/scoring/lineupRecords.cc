#include "scoring/lineupRecords.h"

#include <algorithm>

#include "scoring/scorebookGame.h"
#include "scoring/typedWords.h"

namespace {

constexpr std::uint8_t kPitcher = 1, kDesignatedHitter = 10, kPinchHitter = 11, kPinchRunner = 12;

std::string sideField(side team) { return team == side::home ? "1" : "0"; }

void addStarts(std::vector<eventRecord>& records, const lineupCard& card, side team) {
  for (std::size_t i = 0; i < card.batters.size(); ++i) {
    const lineupPlace& place = card.batters[i];
    records.push_back(makeRecord(recordType::start, {place.id, place.name, sideField(team), std::to_string(i + 1),
                                                     std::to_string(place.position)}));
  }
  if (card.pitcher)
    records.push_back(makeRecord(recordType::start, {card.pitcher->id, card.pitcher->name, sideField(team), "0", "1"}));
}

std::string placeName(const lineupPlace& place, std::size_t slot) {
  return !place.name.empty() ? place.name : "the player in slot " + std::to_string(slot);
}

bool inFielders(const sideState& team, playerIndex who) {
  for (std::size_t p = 1; p < team.fielders.size(); ++p)
    if (team.fielders[p] == who) return true;
  return false;
}

std::string baseWords(std::uint8_t base) { return std::string(base == 1 ? "first" : base == 2 ? "second" : "third"); }

}  // namespace

std::vector<eventRecord> headRecords(const gameHead& head, const lineupCard& visitors, const lineupCard& home) {
  std::vector<eventRecord> records = {
      makeRecord(recordType::id, {head.gameId}),
      makeRecord(recordType::version, {"2"}),
      makeRecord(recordType::info, {"visteam", head.visitors}),
      makeRecord(recordType::info, {"hometeam", head.home}),
      makeRecord(recordType::info, {"date", head.date}),
      makeRecord(recordType::info, {"number", "0"}),
      makeRecord(recordType::info, {"innings", std::to_string(head.innings)}),
  };
  addStarts(records, visitors, side::visitors);
  addStarts(records, home, side::home);
  return records;
}

lineupCard startingLineup(const std::vector<eventRecord>& records, side team) {
  lineupCard card;
  for (const eventRecord& record : records) {
    if (record.type != recordType::start || record.number(2) != static_cast<unsigned>(team)) continue;
    lineupPlace place{record.field(0), record.field(1), static_cast<std::uint8_t>(record.number(4))};
    const unsigned slot = record.number(3);
    if (slot >= 1 && slot <= 9) card.batters[slot - 1] = std::move(place);
    else card.pitcher = std::move(place);
  }
  return card;
}

namespace {

// The places of a card, the pitcher who does not bat last; or why a place
// has nobody or somebody twice.
std::string placesFault(const lineupCard& card, const std::string& teamName, std::vector<const lineupPlace*>& players) {
  for (std::size_t i = 0; i < card.batters.size(); ++i) {
    if (card.batters[i].id.empty()) return teamName + ": batting slot " + std::to_string(i + 1) + " has no player.";
    players.push_back(&card.batters[i]);
  }
  if (card.pitcher) players.push_back(&*card.pitcher);
  for (std::size_t i = 0; i < players.size(); ++i)
    for (std::size_t j = i + 1; j < players.size(); ++j)
      if (players[i]->id == players[j]->id)
        return teamName + ": " + placeName(*players[i], i + 1) + " is in the line-up twice.";
  return {};
}

// Why the players' positions do not make a team in the field.
std::string positionsFault(const lineupCard& card, const std::string& teamName,
                           const std::vector<const lineupPlace*>& players) {
  std::array<int, 11> atPosition{};
  for (const lineupPlace* place : players) {
    if (place->position < 1 || place->position > kDesignatedHitter)
      return teamName + ": each player needs a position from P to RF, or DH.";
    ++atPosition[place->position];
  }
  const bool designated = atPosition[kDesignatedHitter] > 0;
  if (designated && !card.pitcher) return teamName + ": the designated hitter needs a pitcher who does not bat.";
  if (!designated && card.pitcher) return teamName + ": a pitcher who does not bat goes with a designated hitter.";
  if (card.pitcher && card.pitcher->position != kPitcher) return teamName + ": the player who does not bat pitches.";
  for (std::uint8_t p = 1; p <= kDesignatedHitter; ++p)
    if (atPosition[p] > 1) return teamName + ": only one player can start at " + std::string(positionName(p)) + ".";
  for (std::uint8_t p = 1; p <= 9; ++p)
    if (atPosition[p] == 0) return teamName + ": nobody plays " + std::string(positionName(p)) + ".";
  return {};
}

}  // namespace

std::string lineupFault(const lineupCard& card, const std::string& teamName) {
  std::vector<const lineupPlace*> players;
  std::string fault = placesFault(card, teamName, players);
  return fault.empty() ? positionsFault(card, teamName, players) : fault;
}

std::uint8_t positionNumber(std::string_view text) {
  std::string word;
  for (char c : upperCase(text))
    if (c != ' ') word += c;
  for (std::uint8_t p = 1; p <= kDesignatedHitter; ++p)
    if (word == positionName(p) || word == std::to_string(p)) return p;
  return 0;
}

std::string opponentId(std::span<const std::string> taken) {
  for (int n = 1; n <= 9999; ++n) {
    const std::string digits = std::to_string(n);
    std::string id = "opnt";
    id.append(4 - digits.size(), '0');
    id += digits;
    if (std::find(taken.begin(), taken.end(), id) == taken.end()) return id;
  }
  return "opnt0000";
}

std::vector<std::string> takenIds(const std::vector<eventRecord>& records) {
  std::vector<std::string> ids;
  for (const eventRecord& record : records)
    if ((record.type == recordType::start || record.type == recordType::sub) &&
        std::find(ids.begin(), ids.end(), record.field(0)) == ids.end())
      ids.push_back(record.field(0));
  return ids;
}

int slotForFielder(const gameState& state, side team, std::uint8_t position) {
  const sideState& players = state.at(team);
  if (position >= 1 && position <= kDesignatedHitter && players.fielders[position] != nobody)
    return players.players[players.fielders[position]].slot;
  if (position == kPitcher && players.fielders[kDesignatedHitter] != nobody) return 0;
  int found = -1;
  for (std::uint8_t slot = 1; slot <= 9; ++slot) {
    const playerIndex who = players.lineup[slot - 1];
    if (who == nobody || inFielders(players, who)) continue;
    if (found != -1) return -1;
    found = slot;
  }
  return found;
}

namespace {

// Where a substitute comes in: his batting slot and position, or why he
// cannot.
struct entrance {
  std::uint8_t slot = 0, position = 0;
  std::string refusal;
};

entrance batterEntrance(const gameState& state, const substitution& change, playerIndex who, const std::string& name) {
  const sideState& team = state.at(change.team);
  if (change.team != state.batting())
    return {0, 0,
            change.kind == substitutionKind::pinchHitter ? "Only the side at bat sends up a pinch hitter."
                                                         : "Only the side at bat has runners to run for."};
  if (change.kind == substitutionKind::pinchRunner &&
      (change.base < 1 || change.base > 3 || state.bases[change.base].empty()))
    return {0, 0, "There is no runner on " + baseWords(change.base) + "."};
  if (who != nobody) return {0, 0, name + " is in the game already."};
  if (change.kind == substitutionKind::pinchHitter) return {static_cast<std::uint8_t>(team.due + 1), kPinchHitter, {}};
  return {team.players[state.bases[change.base].player].slot, kPinchRunner, {}};
}

entrance fielderEntrance(const gameState& state, const substitution& change, playerIndex who, const std::string& name) {
  const sideState& team = state.at(change.team);
  const std::uint8_t position = change.position;
  if (position < 1 || position > kDesignatedHitter) return {0, 0, "A fielder plays a position from P to RF, or DH."};
  if (who != nobody && team.fielders[position] == who)
    return {0, 0, name + " plays " + std::string(positionName(position)) + " already."};
  if (who != nobody) return {team.players[who].slot, position, {}};
  const int slot = change.slot != 0 ? change.slot : slotForFielder(state, change.team, position);
  if (slot < 0)
    return {
        0, 0,
        "Choose the batting slot " + name + " takes: nobody plays " + std::string(positionName(position)) + " now."};
  return {static_cast<std::uint8_t>(slot), position, {}};
}

}  // namespace

composedRecord substitutionRecord(const gameState& state, const substitution& change) {
  const sideState& team = state.at(change.team);
  const playerIndex who = team.find(change.id);
  const std::string name = change.name.empty() ? change.id : change.name;
  if (who != nobody && !team.players[who].inGame) return {{}, name + " has left the game and cannot come back."};
  const entrance in = change.kind == substitutionKind::fielder ? fielderEntrance(state, change, who, name)
                                                               : batterEntrance(state, change, who, name);
  if (!in.refusal.empty()) return {{}, in.refusal};
  return {makeRecord(recordType::sub, {change.id, change.name, sideField(change.team), std::to_string(in.slot),
                                       std::to_string(in.position)}),
          {}};
}
