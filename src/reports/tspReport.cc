#include "reports/tspReport.h"

#include "reports/optionWords.h"
#include "storage/slTmFile.h"

void writeTSPReport(std::ostream& out, const tspOptions& options, const slTmFile& team,
                    gameFileMgr& games, const schedList& gameSet, const playerNameList& players,
                    const ratingWeights& weights) {
  seasonFigures figures{team.getInnings(), weights};
  writeTSPHd(out, options, team, games);
  bool anySection =
      options[tspWord::hitting] != 0 || options[tspWord::fielding] != 0 || options[tspWord::pitching] != 0;
  tspSeasonData data;
  if (anySection) data = gatherTSPData(gameSet, players, games, wantsTSPOpponents(options));
  if (options[tspWord::hitting] != 0) writeTSPHitStats(out, options, data, figures);
  if (options[tspWord::fielding] != 0) writeTSPFieldStats(out, options, data, figures);
  if (options[tspWord::pitching] != 0) writeTSPPitchStats(out, options, data, figures);
  if (options[tspWord::abbreviationKey] != 0) writeTSPAbbrKey(out, options);
}
