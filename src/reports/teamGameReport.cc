#include "reports/teamGameReport.h"

#include "reports/optionWords.h"
#include "reports/tgTables.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/slTmFile.h"

playerRecordList teamGamePlayers(const slTmFile& team, gameFile& game, std::uint16_t which) {
  playerRecordList players;
  if (which == tgPlayedPlayers) {
    game.playersWhoPlayed(players);
  } else if (which == tgSelectPlayers) {
    const playerRecordList* all = game.getPlayerRecList();
    std::vector<std::string> names;
    team.getPlayerNames(names);
    for (const std::string& name : names)
      if (const playerRecord* record = all ? all->findPlayerRec(name) : nullptr)
        players.insert(*record);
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
  if (options[tgWord::hitting] != 0) writeHitStats(out, options, players, data);
  if (options[tgWord::fielding] != 0) writeFieldStats(out, options, players, data);
  if (options[tgWord::pitching] != 0) writePitchStats(out, options, players, data);
  if (options[tgWord::abbreviationKey] != 0) writeTGAbbrKey(out, options);
}
