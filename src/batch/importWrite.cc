#include "batch/importWrite.h"

#include <map>

#include "scoring/gameBox.h"
#include "scoring/replayedSlots.h"
#include "storage/eventFile.h"

namespace {

// The game's figures: the replay's score and opponent, and for each record
// of the game (and each of our players without one) the typed figures with
// the replay's in every slot it gives.
gameFigureSet figuresOf(const plannedGame& planned, const playerRecordList* records) {
  const eventGame& game = *planned.game;
  gameFigureSet figures;
  figures.scores = scoresFor(game.box, game.ours);
  figures.opponent = opponentFigures(game.box.at(otherSide(game.ours)).totals);
  std::map<std::pair<std::string, std::string>, statRecord> replayed;
  for (const plannedPlayer& player : planned.ours)
    replayed[{player.names.getLastName(), player.names.getFirstName()}] = player.replayed;
  if (records != nullptr) {
    for (std::size_t i = 0; i < records->size(); ++i) {
      const playerRecord& record = (*records)[i];
      const playerName& names = record.getName();
      const auto found = replayed.find({names.getLastName(), names.getFirstName()});
      const statRecord none{};
      figures.players.push_back({playerName(names.getLastName(), names.getFirstName()),
                                 mergeReplayed(record.getStats(), found == replayed.end() ? none : found->second)});
      if (found != replayed.end()) replayed.erase(found);
    }
  }
  for (const auto& [names, slots] : replayed)
    figures.players.push_back({playerName(names.first, names.second), mergeReplayed(statRecord{}, slots)});
  return figures;
}

// A game of the schedule imported again; `changed` tells whether its file
// had to be written.
bool updateGame(const plannedGame& planned, bool& changed) {
  gameFile game(planned.place.path);
  if (game.needsRead()) return false;
  const std::string before = game.fileText();
  if (game.setGameFigures(figuresOf(planned, game.getPlayerRecList())) != StoreResult::ok) return false;
  changed = game.fileText() != before;
  return true;
}

}  // namespace

bool writeImport(const importPlan& plan, slTmFile& team, gameFileMgr& games, std::unique_ptr<gameFile>& currentGame,
                 importCounts& counts) {
  std::vector<playerName> newNames(plan.newPlayers.begin(), plan.newPlayers.end());
  if (team.addPlayers(plan.newPlayers) != StoreResult::ok) return false;
  counts.players = plan.newPlayers.size();
  if (team.setDataEntered(plan.withFigures) != StoreResult::ok) return false;
  if (!newNames.empty() && games.addPlayers(newNames) != StoreResult::ok) return false;
  for (const plannedGame& planned : plan.games) {
    std::string path = planned.place.path;
    bool changed = true;
    if (path.empty()) {
      if (games.addGame(planned.place.item, figuresOf(planned, nullptr)) != StoreResult::ok) return false;
      path = currentGame->getPath();
    } else if (!updateGame(planned, changed)) {
      return false;
    }
    eventFile plays(path);
    if (plays.read() != StoreResult::ok) return false;
    const bool playsChanged = !plays.exists() || plays.getLines() != planned.lines;
    if (plays.write(planned.lines) != StoreResult::ok) return false;
    if (planned.place.path.empty()) ++counts.added;
    else if (changed || playsChanged) ++counts.changed;
    else ++counts.unchanged;
  }
  return true;
}
