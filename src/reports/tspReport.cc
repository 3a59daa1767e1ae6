#include "reports/tspReport.h"

#include "storage/slTmFile.h"

void writeTSPReport(std::ostream& out, const tspOptions& options, const slTmFile& team,
                    gameFileMgr& games, const schedList& gameSet, const playerNameList& players,
                    const ratingWeights& weights) {
  seasonFigures figures{team.getInnings(), weights};
  writeTSPHd(out, options, team, games);
  bool anySection = options[15] != 0 || options[44] != 0 || options[61] != 0;
  tspSeasonData data;
  if (anySection) data = gatherTSPData(gameSet, players, games, wantsTSPOpponents(options));
  if (options[15] != 0) writeTSPHitStats(out, options, data, figures);
  if (options[44] != 0) writeTSPFieldStats(out, options, data, figures);
  if (options[61] != 0) writeTSPPitchStats(out, options, data, figures);
  if (options[82] != 0) writeTSPAbbrKey(out, options);
}
