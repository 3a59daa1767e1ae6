/*
 * Builds the line-ups of both sides and carries them between typed text, roster names with
 * numbered positions, and the lineupCard of the records. Our side starts from a card
 * (lineupFromCard) or from the roster alone (lineupFromRoster), and cardOf makes a card of it
 * again. The other side goes from typed text to a card in opponentCard, with no roster behind it.
 * Both card makers add each new id to a list of taken ids before making the next.
 */
#include "entry/checks/lineupDefaults.h"

#include <algorithm>

#include "entry/scorebook/scoredFigures.h"
#include "scoring/eventNames.h"
#include "scoring/lineupRecords.h"
#include "scoring/playerIds.h"
#include "scoring/scorebookGame.h"

namespace {

// The positions a roster entry's bits allow, in the order they are filled.
std::vector<std::uint8_t> allowedPositions(std::uint16_t bits) {
  // The order here decides which position lineupFromRoster tries first: an entry with the pitcher
  // and infield bits gives 1, 3, 4, 5, 6. With none of the four bits set the list is empty and the
  // player waits for the second pass.
  std::vector<std::uint8_t> positions;
  if (bits & posPitcher) positions.push_back(1);
  if (bits & posCatcher) positions.push_back(2);
  if (bits & posInfield) positions.insert(positions.end(), {3, 4, 5, 6});
  if (bits & posOutfield) positions.insert(positions.end(), {7, 8, 9});
  return positions;
}

// Null means either an unknown name or an inactive player, so cardOf leaves both places empty
// alike.
const playerNmGr* activeNamed(const playerList& roster, const std::string& displayName) {
  const playerNmGr* entry = roster.findDisplayName(displayName);
  return entry != nullptr && entry->active != 0 ? entry : nullptr;
}

}  // namespace

rosterLineup lineupFromRoster(const playerList& roster) {
  rosterLineup lineup;
  std::vector<const playerNmGr*> players;
  for (std::size_t i = 0; i < roster.size() && players.size() < lineup.names.size(); ++i)
    if (roster[i].active != 0) players.push_back(&roster[i]);
  // Indexed by position number, 1 to 9; element 0 stays unused.
  std::array<bool, 10> taken{};
  for (std::size_t i = 0; i < players.size(); ++i) {
    lineup.names[i] = players[i]->getDisplayName();
    // Each player takes his first allowed position still free, and nobody is moved later. Of two
    // players with only the pitcher bit, the first gets 1 and the second keeps 0 for now.
    for (std::uint8_t p : allowedPositions(players[i]->positions))
      if (!taken[p]) {
        lineup.positions[i] = p;
        taken[p] = true;
        break;
      }
  }
  // A separate pass, so that a leftover player cannot take a position that someone further down
  // the roster is allowed to play.
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (lineup.positions[i] != 0) continue;
    // The search stops by 9 at the latest: there are at most nine players, so at most eight
    // positions are taken while one of them still has none.
    std::uint8_t p = 1;
    while (taken[p]) ++p;
    lineup.positions[i] = p;
    taken[p] = true;
  }
  return lineup;
}

std::optional<rosterLineup> lineupFromCard(const lineupCard& card, const playerList& roster) {
  rosterLineup lineup;
  // Goes from the name as the records write it to the roster's display name. One missing or
  // inactive player gives up the whole card, so no half-filled line-up is returned.
  const auto nameOf = [&roster](const lineupPlace& place) -> std::optional<std::string> {
    const playerNmGr* entry = rosterPlayerNamed(roster, place.name);
    if (entry == nullptr || entry->active == 0) return std::nullopt;
    return entry->getDisplayName();
  };
  for (std::size_t i = 0; i < card.batters.size(); ++i) {
    const std::optional<std::string> name = nameOf(card.batters[i]);
    if (!name) return std::nullopt;
    lineup.names[i] = *name;
    lineup.positions[i] = card.batters[i].position;
  }
  if (card.pitcher) {
    const std::optional<std::string> name = nameOf(*card.pitcher);
    if (!name) return std::nullopt;
    lineup.pitcher = *name;
  }
  return lineup;
}

lineupCard cardOf(const rosterLineup& lineup, const playerList& roster, std::vector<std::string>& taken) {
  // The same player twice keeps one id, so that the line-up's check names him.
  std::vector<std::pair<std::string, std::string>> made;
  // An empty or unknown name still returns a place with its position, but without name or id. A
  // name met before takes its id from `made`.
  const auto placeOf = [&](const std::string& displayName, std::uint8_t position) {
    lineupPlace place;
    place.position = position;
    const playerNmGr* entry = activeNamed(roster, displayName);
    if (entry == nullptr) return place;
    place.name = eventName(entry->getLastName(), entry->getFirstName());
    for (const auto& [name, id] : made)
      if (name == displayName) place.id = id;
    if (place.id.empty()) {
      place.id = makePlayerId(entry->getLastName(), entry->getFirstName(), taken).value_or("");
      taken.push_back(place.id);
      made.emplace_back(displayName, place.id);
    }
    return place;
  };
  lineupCard card;
  // The batters go first, so a pitcher who is also in the batting order gets the id already made
  // for him there.
  for (std::size_t i = 0; i < lineup.names.size(); ++i) card.batters[i] = placeOf(lineup.names[i], lineup.positions[i]);
  if (!lineup.pitcher.empty()) card.pitcher = placeOf(lineup.pitcher, 1);
  return card;
}

typedLineup unnamedLineup() {
  typedLineup lineup;
  for (std::size_t i = 0; i < lineup.positions.size(); ++i)
    lineup.positions[i] = std::string(positionName(static_cast<unsigned>(i + 1)));
  return lineup;
}

std::string positionFault(const typedLineup& lineup, const std::string& teamName) {
  for (std::size_t i = 0; i < lineup.positions.size(); ++i)
    if (positionNumber(lineup.positions[i]) == 0)
      return teamName + ": the position of slot " + std::to_string(i + 1) +
             " is none of P, C, 1B to SS, LF to RF or DH.";
  return {};
}

namespace {

bool hasDesignatedHitter(const typedLineup& lineup) {
  return std::any_of(lineup.positions.begin(), lineup.positions.end(),
                     [](const std::string& p) { return positionNumber(p) == 10; });
}

}  // namespace

// Text that names no position becomes 0 here, the same value positionFault looks for, so run that
// check first where real positions are needed.
rosterLineup rosterLineupOf(const typedLineup& lineup) {
  rosterLineup out;
  out.names = lineup.names;
  for (std::size_t i = 0; i < lineup.positions.size(); ++i) out.positions[i] = positionNumber(lineup.positions[i]);
  out.pitcher = lineup.pitcher;
  return out;
}

typedLineup typedLineupOf(const rosterLineup& lineup) {
  typedLineup out;
  out.names = lineup.names;
  for (std::size_t i = 0; i < lineup.positions.size(); ++i)
    out.positions[i] = std::string(positionName(lineup.positions[i]));
  out.pitcher = lineup.pitcher;
  return out;
}

lineupCard opponentCard(const typedLineup& lineup) {
  lineupCard card;
  std::vector<std::string> taken;
  const auto placeOf = [&taken](const std::string& name, std::uint8_t position) {
    lineupPlace place{opponentId(taken), name, position};
    taken.push_back(place.id);
    return place;
  };
  for (std::size_t i = 0; i < lineup.names.size(); ++i)
    card.batters[i] = placeOf(lineup.names[i], positionNumber(lineup.positions[i]));
  // A designated hitter calls for a pitcher's place even when nobody is named, and that place
  // still gets an id, the tenth. A named pitcher gets his place without a designated hitter too.
  if (hasDesignatedHitter(lineup) || !lineup.pitcher.empty()) card.pitcher = placeOf(lineup.pitcher, 1);
  return card;
}
