#include "reports/pitcherAvailabilityReport.h"

#include <algorithm>
#include <ostream>

#include "reports/reportText.h"

namespace {

void writeOutingHeading(std::ostream& out) {
  putText(out, "  " + padRight("Date", 12) + "  " + padRight("Opponent", 26) + "  Pitches  Rest  Eligible on");
  lineEnd(out);
  putText(out, "  ------------  --------------------------  -------  ----  ------------");
  lineEnd(out);
}

void writeOuting(std::ostream& out, const gamePitching& game, const outingPitches& outing,
                 const outingVerdict& verdict) {
  putText(out, "  " + padRight(shortDate(outing.day), 12) + "  " + cutAndPad(game.item.getOpponent(), 26) +
                   countText(outing.pitches, 9) + countText(verdict.restDays, 6) + "  " +
                   shortDate(verdict.eligibleOn));
  lineEnd(out);
}

}  // namespace

void writeAvailabilityReport(std::ostream& out, const std::string& teamName, const pitchRules& rules,
                             const playerList& roster, const std::vector<gamePitching>& season, dayNumber on) {
  const dayNumber first = on - rules.lookBackDays();
  writeCentredLine(out, "Pitcher Availability");
  writeCentredLine(out, teamName);
  writeCentredLine(out, "on " + shortDate(on));
  writeCentredLine(out, "Rules: " + rules.name + ", looking back " + std::to_string(rules.lookBackDays()) +
                            (rules.lookBackDays() == 1 ? " day" : " days"));
  lineEnd(out);
  const std::vector<pitcherSeason> pitchers = ourPitchers(season, rules);
  bool any = false;
  for (std::size_t r = 0; r < roster.size(); ++r) {
    const std::string& name = roster[r].getDisplayName();
    const auto pitcher =
        std::find_if(pitchers.begin(), pitchers.end(), [&name](const pitcherSeason& p) { return p.name == name; });
    if (pitcher == pitchers.end()) continue;
    std::vector<outingPitches> upTo;
    std::vector<outingVerdict> judged;
    bool recent = false;
    for (std::size_t i = 0; i < pitcher->outings.size(); ++i) {
      if (pitcher->outings[i].day > on) continue;
      upTo.push_back(pitcher->outings[i]);
      judged.push_back(pitcher->verdicts[i]);
      recent = recent || pitcher->outings[i].day >= first;
    }
    if (!recent) continue;
    if (!any) writeOutingHeading(out);
    any = true;
    const availability answer = availableOn(rules, upTo, judged, on);
    putText(out,
            name + ": " + (answer.available ? std::string("available") : "available from " + shortDate(answer.from)));
    lineEnd(out);
    for (std::size_t i = 0; i < pitcher->outings.size(); ++i)
      if (pitcher->outings[i].day >= first && pitcher->outings[i].day <= on)
        writeOuting(out, season[pitcher->games[i]], pitcher->outings[i], pitcher->verdicts[i]);
  }
  if (!any) {
    putText(out, "No pitcher of the roster pitched from " + shortDate(first) + " to " + shortDate(on) + ".");
    lineEnd(out);
  }
}
