#include "reports/tsgReport.h"

#include "reports/optionWords.h"
#include "storage/slTmFile.h"

void writeTSGReport(std::ostream& out, const tsgOptions& options, const slTmFile& team,
                    gameFileMgr& games, const schedList& gameSet, const ratingWeights& weights) {
  seasonFigures figures{team.getInnings(), weights};
  writeTSGHd(out, options, team, games);
  bool anySection =
      options[tsgWord::hitting] != 0 || options[tsgWord::fielding] != 0 || options[tsgWord::pitching] != 0;
  tsgSeasonData data;
  if (anySection) data = gatherTSGData(gameSet, games, wantsTSGOpponents(options));
  if (options[tsgWord::hitting] != 0) writeTSGHitStats(out, options, data, figures);
  if (options[tsgWord::fielding] != 0) writeTSGFieldStats(out, options, data, figures);
  if (options[tsgWord::pitching] != 0) writeTSGPitchStats(out, options, data, figures);
  if (options[tsgWord::abbreviationKey] != 0) writeTSGAbbrKey(out, options);
}
