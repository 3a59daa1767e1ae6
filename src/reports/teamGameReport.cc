#include "reports/teamGameReport.h"

#include "reports/tgTables.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/slTmFile.h"

playerRecordList teamGamePlayers(gameFile& game, std::uint16_t which) {
  playerRecordList players;
  if (which == 1) {
    game.playersWhoPlayed(players);
  } else if (const playerRecordList* all = game.getPlayerRecList()) {
    players = *all;
  }
  return players;
}

void writeTGReport(std::ostream& out, const tgOptions& options, const slTmFile& team,
                   gameFile& game, gameFileMgr& games, const playerRecordList& players,
                   const ratingWeights& weights) {
  writeTGHd(out, options, gatherTGHeading(team, game, games));
  teamGameTableData data;
  data.teamName = team.getTeamName();
  data.opponentName = game.getSchedItem().getOpponent();
  data.opponent = game.getOpntRec().getStats();
  data.inningsPerGame = team.getInnings();
  data.weights = weights;
  if (options[13] != 0) writeHitStats(out, options, players, data);
  if (options[42] != 0) writeFieldStats(out, options, players, data);
  if (options[59] != 0) writePitchStats(out, options, players, data);
  if (options[78] != 0) writeTGAbbrKey(out, options);
}
