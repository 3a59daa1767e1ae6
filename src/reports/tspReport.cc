#include "reports/tspReport.h"

#include "storage/slTmFile.h"

void writeTSPReport(std::ostream& out, const tspOptions& options, const slTmFile& team,
                    gameFileMgr& games, const schedList& gameSet, const playerNameList& players,
                    const ratingWeights& weights) {
  seasonFigures figures{team.getInnings(), weights};
  writeTSPHd(out, options, team, games);
  if (options[15] != 0) writeTSPHitStats(out, options, gameSet, players, games, figures);
  if (options[44] != 0) writeTSPFieldStats(out, options, gameSet, players, games, figures);
  if (options[61] != 0) writeTSPPitchStats(out, options, gameSet, players, games, figures);
  if (options[82] != 0) writeTSPAbbrKey(out, options);
}
