#include "gameLogSeason.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <map>
#include <set>

#include "records/playerList.h"
#include "records/statRecord.h"
#include "seasonFiles.h"
#include "seasonGen.h"
#include "storage/gameFile.h"

namespace {

namespace ss = statSlot;
namespace os = opntSlot;
namespace bat = gameLogBatting;
namespace pit = gameLogPitching;
namespace fld = gameLogFielding;

constexpr int kLineup = 9;
enum : std::size_t { fieldingEntry = kLineup, staffEntry, closerEntry, entryCount };

std::vector<playerNmGr> rosterEntries() {
  static const char* const order[kLineup] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
  std::vector<playerNmGr> entries;
  for (int i = 0; i < kLineup; ++i)
    entries.emplace_back("Lineup", order[i], static_cast<std::uint16_t>(i + 1), 6, 0, 200, 3,
                         posInfield | posOutfield | posDesignatedHitter);
  entries.emplace_back("Fielding", "Team", 10, 6, 0, 200, 3, posInfield | posOutfield | posCatcher);
  entries.emplace_back("Pitching", "Staff", 11, 6, 0, 200, 3, posPitcher);
  entries.emplace_back("Pitching", "Closer", 12, 6, 0, 200, 3, posPitcher);
  return entries;
}

// Batter |i|'s share of |n| when the nine take it in turns: the first
// n % 9 batters get one more. It grows with n for every batter, so a figure
// that is at most another in the team's totals is at most it for each.
std::uint16_t share(unsigned n, int i) {
  return static_cast<std::uint16_t>(n / kLineup + (static_cast<unsigned>(i) < n % kLineup ? 1 : 0));
}

// The batting of the lineup's |i|th batter. Hits and strikeouts are shared
// as one run of at bats, and so are the doubles, triples and home runs
// within the hits, so that no batter ends with more of them than at bats
// or hits.
statRecord lineupBatting(const gameLogSide& side, int i) {
  const auto& b = side.batting;
  statRecord s{};
  s[ss::atBats] = share(b[bat::atBats], i);
  s[ss::runs] = share(side.score, i);
  s[ss::hits] = share(b[bat::hits], i);
  s[ss::strikeOuts] = static_cast<std::uint16_t>(share(b[bat::hits] + b[bat::strikeOuts], i) - s[ss::hits]);
  const unsigned doubles = b[bat::doubles], triples = doubles + b[bat::triples], homers = triples + b[bat::homeRuns];
  s[ss::doubles] = share(doubles, i);
  s[ss::triples] = static_cast<std::uint16_t>(share(triples, i) - share(doubles, i));
  s[ss::homeRuns] = static_cast<std::uint16_t>(share(homers, i) - share(triples, i));
  s[ss::walks] = share(b[bat::walks], i);
  s[ss::runsBattedIn] = share(b[bat::runsBattedIn], i);
  s[ss::sacrifices] = share(b[bat::sacrificeHits] + b[bat::sacrificeFlies], i);
  s[ss::hitByPitch] = share(b[bat::hitByPitch], i);
  s[ss::stolenBases] = share(b[bat::stolenBases], i);
  s[ss::stolenBaseAttempts] = share(b[bat::stolenBases] + b[bat::caughtStealing], i);
  return s;
}

std::uint16_t u16(unsigned n) { return static_cast<std::uint16_t>(n); }

struct teamGame {
  scheduleItem item;
  gameScores scores{};
  opntStatRecord opponent{};
  std::vector<statRecord> players;  // one per roster entry
};

std::string gameName(const gameLogGame& g) {
  return std::to_string(g.year) + "-" + (g.month < 10 ? "0" : "") + std::to_string(g.month) + "-" +
         (g.day < 10 ? "0" : "") + std::to_string(g.day) + " " + g.visitor.team + " at " + g.home.team;
}

bool teamGameOf(const gameLogGame& g, bool weAreHome, teamGame& out, std::string& error) {
  const gameLogSide& us = weAreHome ? g.home : g.visitor;
  const gameLogSide& them = weAreHome ? g.visitor : g.home;
  const std::size_t innings = std::max(us.innings.size(), them.innings.size());
  // The outs each side's pitchers recorded: the side that batted first had
  // every inning in full, the other the rest of the game's length.
  const bool weBattedFirst = weAreHome == g.homeBattedFirst;
  const unsigned firstOuts = 3 * static_cast<unsigned>((weBattedFirst ? us : them).innings.size());
  if (innings > gameFile::maxInnings || firstOuts > g.outs) {
    error = gameName(g) + (innings > gameFile::maxInnings ? " has more innings than a game file keeps"
                                                          : " is shorter in outs than its line score");
    return false;
  }
  const unsigned ourOuts = weBattedFirst ? g.outs - firstOuts : firstOuts;
  const unsigned theirOuts = g.outs - ourOuts;

  out.item.setMonth(static_cast<std::int16_t>(g.month));
  out.item.setDay(static_cast<std::int16_t>(g.day));
  out.item.setYear(static_cast<std::int16_t>(g.year % 100));
  out.item.setOpponent(gameLogTeamName(them.team));
  out.item.setLocation(weAreHome ? locHome : locAway);
  out.item.setGameType(us.league == them.league ? gameConference : gameNonconference);

  out.scores[scoreIndex::innings] = u16(innings);
  out.scores[scoreIndex::battedFirst] = weBattedFirst ? 1 : 0;
  for (std::size_t i = 0; i < innings; ++i) {
    out.scores[scoreIndex::teamInning1 + i] = u16(i < us.innings.size() ? std::max(us.innings[i], 0) : 0);
    out.scores[scoreIndex::opntInning1 + i] = u16(i < them.innings.size() ? std::max(them.innings[i], 0) : 0);
  }
  out.scores[scoreIndex::teamScore] = u16(us.score);
  out.scores[scoreIndex::opntScore] = u16(them.score);

  const auto &tb = them.batting, &ub = us.batting;
  opntStatRecord& o = out.opponent;
  o[os::opAtBats] = u16(tb[bat::atBats]);
  o[os::opRuns] = u16(them.score);
  o[os::opHits] = u16(tb[bat::hits]);
  o[os::opDoubles] = u16(tb[bat::doubles]);
  o[os::opTriples] = u16(tb[bat::triples]);
  o[os::opHomeRuns] = u16(tb[bat::homeRuns]);
  o[os::opWalks] = u16(tb[bat::walks]);
  o[os::opRunsBattedIn] = u16(tb[bat::runsBattedIn]);
  o[os::opSacrifices] = u16(tb[bat::sacrificeHits] + tb[bat::sacrificeFlies]);
  o[os::opStrikeOuts] = u16(tb[bat::strikeOuts]);
  o[os::opHitByPitch] = u16(tb[bat::hitByPitch]);
  o[os::opStolenBaseAttempts] = u16(tb[bat::stolenBases] + tb[bat::caughtStealing]);
  o[os::opStolenBases] = u16(tb[bat::stolenBases]);
  o[os::opAssists] = u16(them.fielding[fld::assists]);
  o[os::opPutOuts] = u16(them.fielding[fld::putOuts]);
  o[os::opFieldingErrors] = u16(them.fielding[fld::errors]);
  o[os::opPassedBalls] = u16(them.fielding[fld::passedBalls]);
  o[os::opStealAttempts] = u16(ub[bat::stolenBases] + ub[bat::caughtStealing]);
  o[os::opRunnersCaught] = u16(ub[bat::caughtStealing]);
  o[os::opFullInnings] = u16(theirOuts / 3);
  o[os::opThirdInnings] = u16(theirOuts % 3);
  o[os::opHitsAllowed] = u16(ub[bat::hits]);
  o[os::opRunsAllowed] = u16(us.score);
  o[os::opEarnedRuns] = u16(them.pitching[pit::individualEarnedRuns]);
  o[os::opWalksAllowed] = u16(ub[bat::walks]);
  o[os::opWildPitches] = u16(them.pitching[pit::wildPitches]);
  o[os::opHitBatters] = u16(ub[bat::hitByPitch]);
  o[os::opPitchStrikeOuts] = u16(ub[bat::strikeOuts]);
  o[os::opBalks] = u16(them.pitching[pit::balks]);

  out.players.assign(entryCount, statRecord{});
  for (int i = 0; i < kLineup; ++i) out.players[static_cast<std::size_t>(i)] = lineupBatting(us, i);

  statRecord& f = out.players[fieldingEntry];
  f[ss::putOuts] = u16(us.fielding[fld::putOuts]);
  f[ss::infieldAssists] = u16(us.fielding[fld::assists]);
  f[ss::doublePlayAssists] = u16(us.fielding[fld::doublePlays]);
  f[ss::fieldingErrors] = u16(us.fielding[fld::errors]);
  f[ss::passedBalls] = u16(us.fielding[fld::passedBalls]);
  f[ss::stealAttempts] = u16(tb[bat::stolenBases] + tb[bat::caughtStealing]);
  f[ss::runnersCaught] = u16(tb[bat::caughtStealing]);

  statRecord& p = out.players[staffEntry];
  p[ss::fullInnings] = u16(ourOuts / 3);
  p[ss::thirdInnings] = u16(ourOuts % 3);
  p[ss::hitsAllowed] = u16(tb[bat::hits]);
  p[ss::runsAllowed] = u16(them.score);
  p[ss::earnedRuns] = u16(us.pitching[pit::individualEarnedRuns]);
  p[ss::walksAllowed] = u16(tb[bat::walks]);
  p[ss::wildPitches] = u16(us.pitching[pit::wildPitches]);
  p[ss::hitBatters] = u16(tb[bat::hitByPitch]);
  p[ss::pitchStrikeOuts] = u16(tb[bat::strikeOuts]);
  p[ss::balks] = u16(us.pitching[pit::balks]);
  p[ss::completeGame] = us.pitching[pit::pitchersUsed] == 1 ? 1 : 0;
  // The log names the pitchers with the decisions; the one of ours is the
  // team's by the score.
  const bool won = us.score > them.score, lost = us.score < them.score;
  p[ss::win] = won && !g.winningPitcher.empty() ? 1 : 0;
  p[ss::loss] = lost && !g.losingPitcher.empty() ? 1 : 0;
  out.players[closerEntry][ss::save] = won && !g.savingPitcher.empty() ? 1 : 0;
  return true;
}

}  // namespace

bool readGameLog(std::istream& in, std::vector<gameLogGame>& games, std::string& error) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line == "\r") continue;
    gameLogGame game;
    if (!parseGameLogLine(line, game, error)) {
      error = "line " + std::to_string(number) + ": " + error;
      return false;
    }
    games.push_back(std::move(game));
  }
  return true;
}

std::string gameLogTeamName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"ANA", "Los Angeles Angels"},   {"ARI", "Arizona Diamondbacks"}, {"ATL", "Atlanta Braves"},
      {"BAL", "Baltimore Orioles"},    {"BOS", "Boston Red Sox"},       {"CHA", "Chicago White Sox"},
      {"CHN", "Chicago Cubs"},         {"CIN", "Cincinnati Reds"},      {"CLE", "Cleveland Indians"},
      {"COL", "Colorado Rockies"},     {"DET", "Detroit Tigers"},       {"HOU", "Houston Astros"},
      {"KCA", "Kansas City Royals"},   {"LAN", "Los Angeles Dodgers"},  {"MIA", "Miami Marlins"},
      {"MIL", "Milwaukee Brewers"},    {"MIN", "Minnesota Twins"},      {"NYA", "New York Yankees"},
      {"NYN", "New York Mets"},        {"OAK", "Oakland Athletics"},    {"PHI", "Philadelphia Phillies"},
      {"PIT", "Pittsburgh Pirates"},   {"SDN", "San Diego Padres"},     {"SEA", "Seattle Mariners"},
      {"SFN", "San Francisco Giants"}, {"SLN", "St. Louis Cardinals"},  {"TBA", "Tampa Bay Rays"},
      {"TEX", "Texas Rangers"},        {"TOR", "Toronto Blue Jays"},    {"WAS", "Washington Nationals"},
  };
  const auto found = names.find(code);
  return found == names.end() ? code : found->second;
}

int makeGameLogSeason(const std::string& directory, const std::vector<gameLogGame>& games, const std::string& team,
                      std::string& error) {
  const std::string dir = directory.empty() || directory.back() == '/' ? directory : directory + "/";
  std::vector<teamGame> season;
  std::set<std::string> descriptions;
  for (const gameLogGame& g : games) {
    if (g.visitor.team != team && g.home.team != team) continue;
    teamGame game;
    if (!teamGameOf(g, g.home.team == team, game, error)) return 1;
    // The schedule tells games apart by date, opponent and place, so the
    // later games of a doubleheader carry their number, as a coach would
    // enter them.
    const std::string opponent = game.item.getOpponent();
    for (int n = 2; !descriptions.insert(game.item.getDateOpntStr()).second; ++n)
      game.item.setOpponent(opponent + " (" + std::to_string(n) + ")");
    season.push_back(std::move(game));
  }
  if (season.empty()) {
    error = "the game log has no game of " + team;
    return 1;
  }
  if (season.size() > 999) {
    error = "the game log has more games of " + team + " than a season keeps";
    return 1;
  }

  std::vector<playerNmGr> entries = rosterEntries();
  for (const teamGame& game : season)
    for (std::size_t p = 0; p < entryCount; ++p)
      if (anySlotSet(game.players[p].data(), game.players[p].size())) entries[p].dataEntered = 1;
  playerList roster;
  for (const playerNmGr& entry : entries) roster.insert(entry);
  if (saveSeasonFile(dir + seasonTeamFileName, teamFileText(gameLogTeamName(team), 9, 0, roster)) != 0) return 2;

  for (std::size_t g = 0; g < season.size(); ++g) {
    const teamGame& game = season[g];
    const std::string path = dir + seasonGameFileName(static_cast<int>(g + 1));
    if (saveSeasonFile(path, gameFile::newGameText(game.item, roster)) != 0) return 2;
    gameFile file(path);
    opntRecord opponent;
    opponent.setOpntRecord(game.opponent);
    if (file.setScores(game.scores) != StoreResult::ok || file.setOpntRec(opponent) != StoreResult::ok) return 2;
    for (std::size_t p = 0; p < entryCount; ++p)
      if (entries[p].dataEntered && file.setPlayerRec(entries[p], game.players[p]) != StoreResult::ok) return 2;
  }
  return 0;
}
