#include "records/pitchSeason.h"

#include <algorithm>
#include <map>

#include "records/yearWindow.h"

namespace {

std::string daysText(unsigned days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }

std::string tooSoonText(const pitcherSeason& pitcher, const outingVerdict& verdict, const pitchRules& rules) {
  const outingPitches& earlier = pitcher.outings[verdict.restingAfter];
  const outingVerdict& rested = pitcher.verdicts[verdict.restingAfter];
  std::string why;
  if (rested.restOfRow)
    why = "pitching on " + std::to_string(rules.daysInARow) + " days in a row to " + shortDate(earlier.day) +
          " calls for " + daysText(rested.restDays) + " of rest";
  else
    why = std::to_string(rested.dayPitches) + (rested.dayPitches == 1 ? " pitch on " : " pitches on ") +
          shortDate(earlier.day) + (rested.dayPitches == 1 ? " calls for " : " call for ") + daysText(rested.restDays) +
          " of rest";
  return pitcher.name + " pitched before his rest was over: " + why + ", so he could pitch from " +
         shortDate(verdict.eligibleFrom) + ".";
}

std::string overMaximumText(const pitcherSeason& pitcher, const outingVerdict& verdict, const pitchRules& rules) {
  return pitcher.name + " threw " + std::to_string(verdict.dayPitches) + " pitches that day; the most is " +
         std::to_string(rules.dailyMaximum) +
         (verdict.maybeFinishing ? ", past it only to finish the batter he reached it on." : ".");
}

}  // namespace

dayNumber dayOfGame(const scheduleItem& item) {
  return dayOf(fullYear(item.getYear()), item.getMonth(), item.getDay());
}

std::vector<pitcherSeason> ourPitchers(const std::vector<gamePitching>& season, const pitchRules& rules) {
  std::map<std::string, pitcherSeason> byName;
  for (std::size_t g = 0; g < season.size(); ++g)
    for (const pitcherLine& line : season[g].pitchers) {
      if (!line.ours) continue;
      pitcherSeason& pitcher = byName[line.name];
      pitcher.name = line.name;
      pitcher.outings.push_back({season[g].day, line.pitches, line.beforeLastBatter});
      pitcher.games.push_back(g);
    }
  std::vector<pitcherSeason> pitchers;
  for (auto& named : byName) {
    const pitcherSeason& pitcher = named.second;
    // The schedule keeps its games by date; a game file changed by hand
    // may not, and the rest is reckoned in the order of the days.
    std::vector<std::size_t> order(pitcher.outings.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&pitcher](std::size_t a, std::size_t b) {
      return pitcher.outings[a].day < pitcher.outings[b].day;
    });
    pitcherSeason sorted;
    sorted.name = named.first;
    for (std::size_t i : order) {
      sorted.outings.push_back(pitcher.outings[i]);
      sorted.games.push_back(pitcher.games[i]);
    }
    sorted.verdicts = judgeOutings(rules, sorted.outings);
    pitchers.push_back(std::move(sorted));
  }
  return pitchers;
}

std::vector<std::string> pitchFindings(const std::vector<gamePitching>& season,
                                       const std::vector<pitcherSeason>& pitchers, const pitchRules& rules,
                                       std::size_t gameIndex, std::string_view onlyPitcher) {
  std::vector<std::string> findings;
  if (gameIndex >= season.size()) return findings;
  for (const pitcherLine& line : season[gameIndex].pitchers) {
    if (!line.ours || (!onlyPitcher.empty() && line.name != onlyPitcher)) continue;
    const auto pitcher =
        std::find_if(pitchers.begin(), pitchers.end(), [&line](const pitcherSeason& p) { return p.name == line.name; });
    if (pitcher == pitchers.end()) continue;
    for (std::size_t i = 0; i < pitcher->games.size(); ++i) {
      if (pitcher->games[i] != gameIndex) continue;
      const outingVerdict& verdict = pitcher->verdicts[i];
      if (verdict.tooSoon) findings.push_back(tooSoonText(*pitcher, verdict, rules));
      if (verdict.overMaximum) findings.push_back(overMaximumText(*pitcher, verdict, rules));
    }
  }
  return findings;
}

std::optional<outingVerdict> verdictOf(const std::optional<pitchRules>& rules,
                                       const std::vector<pitcherSeason>& pitchers, const gamePitching& game,
                                       std::size_t gameIndex, const pitcherLine& line) {
  if (!rules) return std::nullopt;
  if (!line.ours) {
    const outingPitches alone[] = {{game.day, line.pitches, line.beforeLastBatter}};
    return judgeOutings(*rules, alone).front();
  }
  for (const pitcherSeason& p : pitchers)
    if (p.name == line.name)
      for (std::size_t i = 0; i < p.games.size(); ++i)
        if (p.games[i] == gameIndex) return p.verdicts[i];
  return std::nullopt;
}
