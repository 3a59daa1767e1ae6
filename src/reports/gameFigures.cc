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

bool readSeasonFigures(gameFileMgr& games, std::vector<gameFigures>& season) {
  // The games the schedule scan already read: no file is read twice.
  gameFileMgr::reportScope report(games);
  const std::size_t count = games.getScheduleList().size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<gameFile> game = games.seasonGameAt(i);
    if (!game) return false;
    season.push_back(figuresOf(*game));
  }
  return true;
}
