#include "entry/scorebook/scoredFigures.h"

#include <algorithm>

#include "scoring/eventNames.h"
#include "scoring/replayedSlots.h"

namespace {

// The figures a game gives only once it is over.
constexpr std::size_t kDecidedAtTheEnd[] = {statSlot::win, statSlot::loss, statSlot::save, statSlot::completeGame,
                                            statSlot::gameWinningHit};

bool anyFigure(const statRecord& slots) {
  return std::any_of(slots.begin(), slots.end(), [](std::uint16_t n) { return n != 0; });
}

}  // namespace

const playerNmGr* rosterPlayerNamed(const playerList& roster, std::string_view named) {
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (eventName(roster[i].getLastName(), roster[i].getFirstName()) == named) return &roster[i];
  return nullptr;
}

gameFigureSet scoredFigures(const gameBox& box, side ours, const playerList& roster, const playerRecordList* records,
                            bool finished) {
  gameFigureSet figures;
  figures.scores = scoresFor(box, ours);
  figures.opponent = opponentFigures(box.at(otherSide(ours)).totals);
  // The plays' figures of each roster player they name (a player who came
  // back in the records twice is added up).
  std::vector<std::pair<const playerNmGr*, statRecord>> played;
  for (const boxPlayer& player : box.at(ours).players) {
    const playerNmGr* entry = rosterPlayerNamed(roster, player.name);
    if (entry == nullptr) continue;
    statRecord stats = player.stats;
    if (!finished)
      for (std::size_t slot : kDecidedAtTheEnd) stats[slot] = 0;
    played.emplace_back(entry, stats);
  }
  const auto replayedOf = [&played](const playerName& names) {
    statRecord sum{};
    for (const auto& [entry, stats] : played)
      if (entry->sameNames(names))
        for (std::size_t slot = 0; slot < sum.size(); ++slot)
          sum[slot] = static_cast<std::uint16_t>(sum[slot] + stats[slot]);
    return sum;
  };
  if (records != nullptr) {
    for (std::size_t i = 0; i < records->size(); ++i) {
      const playerRecord& record = (*records)[i];
      const playerName names(record.getName().getLastName(), record.getName().getFirstName());
      figures.players.push_back({names, mergeReplayed(record.getStats(), replayedOf(names))});
    }
  }
  // A roster player the game has no record of yet gets one.
  for (const auto& [entry, stats] : played) {
    const bool held = std::any_of(figures.players.begin(), figures.players.end(),
                                  [entry = entry](const playerFigureSlots& p) { return entry->sameNames(p.names); });
    if (!held)
      figures.players.push_back(
          {playerName(entry->getLastName(), entry->getFirstName()), mergeReplayed(statRecord{}, replayedOf(*entry))});
  }
  return figures;
}

std::vector<playerName> playersWithFigures(const gameFigureSet& figures) {
  std::vector<playerName> names;
  for (const playerFigureSlots& player : figures.players)
    if (anyFigure(player.slots)) names.push_back(player.names);
  return names;
}
