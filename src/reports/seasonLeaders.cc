#include "reports/seasonLeaders.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "reports/figureText.h"
#include "reports/statFormulas.h"

namespace {

using namespace statSlot;
using c = leaderCategory;

constexpr std::array<leaderCategoryInfo, 11> kCategories = {{
    {c::battingAverage, "Batting Average", "AVG", false, true},
    {c::homeRuns, "Home Runs", "HR", false, false},
    {c::runsBattedIn, "Runs Batted In", "RBI", false, false},
    {c::stolenBases, "Stolen Bases", "SB", false, false},
    {c::onBase, "On-Base Average", "OBP", false, true},
    {c::slugging, "Slugging Average", "SLG", false, true},
    {c::earnedRunAverage, "Earned Run Average", "ERA", true, true},
    {c::strikeOuts, "Strikeouts", "SO", true, false},
    {c::inningsPitched, "Innings Pitched", "IP", true, false},
    {c::wins, "Wins", "W", true, false},
    {c::saves, "Saves", "SV", true, false},
}};

// A figure as an exact fraction, so that ranks never depend on rounding.
struct fraction {
  std::uint64_t num = 0;
  std::uint64_t den = 1;
};

// a before b: higher first, or lower first for `ascending`.
bool better(const fraction& a, const fraction& b, bool ascending) {
  const std::uint64_t left = a.num * b.den, right = b.num * a.den;
  return ascending ? left < right : left > right;
}
bool same(const fraction& a, const fraction& b) { return a.num * b.den == b.num * a.den; }

unsigned outsOf(const statRecord& s) { return s[fullInnings] * 3u + s[thirdInnings]; }

// The column of the reports that prints the category's figure.
const statColumn& columnOf(statSection section, std::string_view abbreviation) {
  for (const statColumn& column : sectionColumns(section))
    if (column.abbreviation == abbreviation) return column;
  return sectionColumns(section).front();
}

struct candidate {
  const playerSeasonTotals* player;
  statRecord carried;
  fraction figure;
};

class leaderFinder {
 public:
  leaderFinder(unsigned teamGames, leaderQualifiers q, std::uint16_t inningsPerGame)
      : games(teamGames), qualifiers(q), perGame(inningsPerGame) {}

  // Whether the player is in the list at all, and his figure.
  bool figureOf(c category, const statRecord& s, fraction& f) const {
    const unsigned pa = plateAppearances(s);
    const bool batsEnough = 10ull * pa >= std::uint64_t(qualifiers.plateAppearances) * games;
    const bool pitchesEnough = 10ull * outsOf(s) >= 3ull * qualifiers.innings * games;
    switch (category) {
      case c::battingAverage: f = {s[hits], s[atBats]}; return batsEnough && s[atBats] != 0;
      case c::onBase:
        f = {std::uint64_t(s[hits]) + s[walks] + s[hitByPitch], std::uint64_t(s[atBats]) + s[walks] + s[hitByPitch]};
        return batsEnough && f.den != 0;
      case c::slugging:
        f = {std::uint64_t(s[hits]) + s[doubles] + 2ull * s[triples] + 3ull * s[homeRuns], s[atBats]};
        return batsEnough && s[atBats] != 0;
      case c::earnedRunAverage:
        f = {std::uint64_t(s[earnedRuns]) * 3, outsOf(s)};
        return pitchesEnough && outsOf(s) != 0;
      case c::homeRuns: return count(s[homeRuns], f);
      case c::runsBattedIn: return count(s[runsBattedIn], f);
      case c::stolenBases: return count(s[stolenBases], f);
      case c::strikeOuts: return count(s[pitchStrikeOuts], f);
      case c::inningsPitched: return count(outsOf(s), f);
      case c::wins: return count(s[win], f);
      case c::saves: return count(s[save], f);
    }
    return false;
  }

  // The figure as the reports print it.
  std::string valueText(c category, const statRecord& s) const {
    lineStyle style;
    style.inningsPerGame = perGame;
    auto shown = [&](statSection section, std::string_view abbreviation) {
      return figureText(columnOf(section, abbreviation), s, style).value_or("-");
    };
    switch (category) {
      case c::battingAverage: return shown(statSection::hitting, "Avg");
      case c::onBase: return shown(statSection::hitting, "OBA");
      case c::slugging: return shown(statSection::hitting, "SLA");
      case c::earnedRunAverage: return shown(statSection::pitching, "ERA");
      case c::homeRuns: return shown(statSection::hitting, "HR");
      case c::runsBattedIn: return shown(statSection::hitting, "RBI");
      case c::stolenBases: return shown(statSection::hitting, "SB");
      case c::strikeOuts: return shown(statSection::pitching, "SO");
      case c::inningsPitched: return shown(statSection::pitching, "IP");
      case c::wins: return shown(statSection::pitching, "W");
      case c::saves: return shown(statSection::pitching, "S");
    }
    return {};
  }

 private:
  static bool count(unsigned n, fraction& f) {
    f = {n, 1};
    return n != 0;
  }

  unsigned games;
  leaderQualifiers qualifiers;
  std::uint16_t perGame;
};

}  // namespace

std::span<const leaderCategoryInfo> leaderCategories() { return kCategories; }

std::string qualifierRule(const seasonLeaders& leaders) {
  return "Rates qualify with " + tenthsText(leaders.qualifiers.plateAppearances) + " plate appearances and " +
         tenthsText(leaders.qualifiers.innings) + " innings per team game";
}

std::string qualifierCounts(const seasonLeaders& leaders) {
  if (leaders.teamGames == 0) return "(no game has been played yet).";
  const unsigned outs = leaders.outsNeeded;
  const std::string innings = trimBlanks(inningsText(static_cast<std::uint16_t>(outs / 3),
                                                     static_cast<std::uint16_t>(outs % 3), 0, inningsForm::totalsLine));
  return "(" + std::to_string(leaders.plateAppearancesNeeded) + " plate appearances and " + innings + " innings in " +
         std::to_string(leaders.teamGames) + (leaders.teamGames == 1 ? " team game)." : " team games).");
}

const char* emptyListText(const leaderCategoryInfo& info) {
  return info.rate ? "No player qualifies yet." : "None yet.";
}

unsigned plateAppearances(const statRecord& s) {
  return unsigned(s[atBats]) + s[walks] + s[hitByPitch] + s[sacrifices];
}

seasonLeaders findSeasonLeaders(const std::vector<playerSeasonTotals>& players, unsigned teamGames,
                                leaderQualifiers qualifiers, std::uint16_t inningsPerGame) {
  seasonLeaders leaders;
  leaders.qualifiers = qualifiers;
  leaders.teamGames = teamGames;
  // At least q/10 per game: the smallest whole number of plate appearances
  // or outs that reaches it.
  leaders.plateAppearancesNeeded = (qualifiers.plateAppearances * teamGames + 9) / 10;
  leaders.outsNeeded = (3 * qualifiers.innings * teamGames + 9) / 10;
  const leaderFinder finder(teamGames, qualifiers, inningsPerGame);
  for (const leaderCategoryInfo& info : kCategories) {
    const bool ascending = info.category == c::earnedRunAverage;
    std::vector<candidate> found;
    for (const playerSeasonTotals& player : players) {
      candidate one{&player, withCarriedThirds(player.sums), {}};
      if (finder.figureOf(info.category, one.carried, one.figure)) found.push_back(one);
    }
    std::stable_sort(found.begin(), found.end(), [ascending](const candidate& a, const candidate& b) {
      if (better(a.figure, b.figure, ascending)) return true;
      if (better(b.figure, a.figure, ascending)) return false;
      return a.player->name < b.player->name;
    });
    leaderList list{info, {}};
    for (std::size_t i = 0; i < found.size(); ++i) {
      const unsigned rank =
          i > 0 && same(found[i].figure, found[i - 1].figure) ? list.entries.back().rank : static_cast<unsigned>(i + 1);
      if (rank > kLeaderPlaces) break;
      list.entries.push_back({rank, found[i].player->name, finder.valueText(info.category, found[i].carried)});
    }
    leaders.lists.push_back(std::move(list));
  }
  return leaders;
}
