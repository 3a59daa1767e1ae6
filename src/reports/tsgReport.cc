#include "reports/tsgReport.h"

#include "storage/slTmFile.h"

void writeTSGReport(std::ostream& out, const tsgOptions& options, const slTmFile& team,
                    gameFileMgr& games, const schedList& gameSet, const ratingWeights& weights) {
  seasonFigures figures{team.getInnings(), weights};
  writeTSGHd(out, options, team, games);
  bool anySection = options[14] != 0 || options[43] != 0 || options[60] != 0;
  tsgSeasonData data;
  if (anySection) data = gatherTSGData(gameSet, games, wantsTSGOpponents(options));
  if (options[14] != 0) writeTSGHitStats(out, options, data, figures);
  if (options[43] != 0) writeTSGFieldStats(out, options, data, figures);
  if (options[60] != 0) writeTSGPitchStats(out, options, data, figures);
  if (options[81] != 0) writeTSGAbbrKey(out, options);
}
