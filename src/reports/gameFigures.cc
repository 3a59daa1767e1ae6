#include "reports/gameFigures.h"

#include <algorithm>

#include "records/playerRecordList.h"

gameFigures figuresOf(gameFile& game) {
  gameFigures out;
  out.item = game.getSchedItem();
  game.getScores(out.scores);
  out.opponent = game.getOpntRec().getStats();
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
  for (const gameEntry& entry : games.getDFList()) {
    gameFile game(entry.path);
    if (game.needsRead()) return false;
    season.push_back(figuresOf(game));
  }
  std::stable_sort(season.begin(), season.end(),
                   [](const gameFigures& a, const gameFigures& b) { return isEarlier(a.item, b.item); });
  return true;
}
