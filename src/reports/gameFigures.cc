#include "reports/gameFigures.h"

#include <memory>

#include "records/playerRecordList.h"

gameFigures figuresOf(gameFile& game) {
  gameFigures out;
  out.item = game.getSchedItem();
  game.getScores(out.scores);
  out.opponent = game.getOpntRec().getStats();
  out.dataEntered = game.dataEntered() != 0;
  if (playerRecordList* records = game.getPlayerRecList())
    for (std::size_t i = 0; i < records->size(); ++i) {
      const playerName& names = (*records)[i].getName();
      playerFigures player{names.getLastName(), names.getFirstName(), names.getDisplayName(), {}};
      (*records)[i].getStatRecord(player.stats);
      out.players.push_back(player);
    }
  return out;
}

bool forEachSeasonGame(gameFileMgr& games, seasonHold hold, const std::function<void(gameFigures&&)>& use,
                       seasonFaults faults, const seasonGameWanted& wanted) {
  // The games the schedule scan already read: no file is read twice.
  gameFileMgr::reportScope report(games);
  const std::vector<scheduleItem>& schedule = games.getScheduleList();
  const std::size_t count = schedule.size();
  bool whole = true;
  for (std::size_t i = 0; i < count; ++i) {
    if (wanted && !wanted(i, schedule[i])) continue;
    std::shared_ptr<gameFile> game = hold == seasonHold::keep ? games.seasonGameAt(i) : games.takeSeasonGameAt(i);
    if (faults == seasonFaults::passOver && (!game || game->damaged())) {
      whole = false;
      continue;
    }
    if (!game) return false;
    gameFigures figures = figuresOf(*game);
    figures.number = static_cast<unsigned>(i + 1);
    use(std::move(figures));
  }
  return whole;
}

bool readSeasonFigures(gameFileMgr& games, std::vector<gameFigures>& season) {
  return forEachSeasonGame(games, seasonHold::keep, [&](gameFigures&& game) { season.push_back(std::move(game)); });
}
