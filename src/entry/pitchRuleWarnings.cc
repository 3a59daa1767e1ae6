#include "entry/pitchRuleWarnings.h"

#include <algorithm>
#include <vector>

#include "pitching/seasonPitching.h"
#include "records/pitchSeason.h"
#include "storage/messageSink.h"

void warnOfPitchRules(const teamFile& team, gameFileMgr& games, const pitchCountFile& counts, std::uint16_t game,
                      const std::string& pitcher, MessageSink& messages) {
  const std::optional<pitchRules>& rules = counts.getRules();
  if (!rules) return;
  std::vector<gamePitching> season;
  readSeasonPitching(team, games, counts, season);
  const auto here =
      std::find_if(season.begin(), season.end(), [game](const gamePitching& g) { return g.game == game; });
  if (here == season.end()) return;
  const std::vector<pitcherSeason> pitchers = ourPitchers(season, *rules);
  for (const std::string& finding :
       pitchFindings(season, pitchers, *rules, static_cast<std::size_t>(here - season.begin()), pitcher))
    messages.show("Stored.  " + finding, MessageKind::warning, mbOK);
}
