// The proof on real games: every game of a real team's season, replayed
// from its public event records (tests/scoring/data), gives game by game
// the line score and, for both sides, every team figure the season's game
// log (tests/tools/data) also has; and each passes the consistency check.
// Every difference is listed, with the game and the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "gameLogSeason.h"
#include "replayCheck.h"
#include "scoring/eventText.h"
#include "scoring/gameBox.h"
#include "scoring/replay.h"

namespace {

namespace fs = std::filesystem;
namespace ss = statSlot;

fs::path sourceDir() {
  const char* dir = std::getenv("SCORELOFT_SOURCE_DIR");
  return dir != nullptr ? dir : SCORELOFT_SOURCE_DIR;
}

std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A replayed game and where it came from.
struct replayedGame {
  std::string file;
  std::uint32_t line = 0;
  gameState state;
};

// Every game of every event file in the folder, each replayed; a game the
// replay refuses is a finding.
std::vector<replayedGame> replayFolder(const fs::path& folder, std::vector<std::string>& findings,
                                       std::vector<std::vector<eventRecord>>& kept) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (ext.size() == 4 && (ext.rfind(".EV", 0) == 0 || ext.rfind(".ev", 0) == 0)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<replayedGame> games;
  for (const fs::path& file : files) {
    recordError error;
    const std::vector<eventRecord> records = readEventText(readWhole(file), error);
    if (!error.reason.empty())
      findings.push_back(file.filename().string() + ", line " + std::to_string(error.line) + ": " + error.reason);
    for (std::span<const eventRecord> game : splitGames(records)) {
      replayResult replay = replayGame(game);
      if (!replay.ok()) {
        findings.push_back(file.filename().string() + ", line " + std::to_string(replay.line) + ": " + replay.refusal);
        continue;
      }
      games.push_back({file.filename().string(), game.front().line, std::move(replay.state)});
      kept.emplace_back(game.begin(), game.end());
    }
  }
  return games;
}

// "2020/07/23" of a game log line.
std::string logDate(const gameLogGame& g) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", g.year, g.month, g.day);
  return text;
}

struct figure {
  const char* name;
  unsigned replayed, logged;
};

// The differences of one side of one game.
void compareSide(const std::string& game, const gameBox& box, side team, const gameLogSide& log,
                 std::vector<std::string>& findings) {
  const sideBox& us = box.at(team);
  const statRecord& t = us.totals;
  namespace b = gameLogBatting;
  namespace p = gameLogPitching;
  namespace f = gameLogFielding;
  const figure figures[] = {
      {"R", us.runs, log.score},
      {"AB", t[ss::atBats], log.batting[b::atBats]},
      {"H", t[ss::hits], log.batting[b::hits]},
      {"2B", t[ss::doubles], log.batting[b::doubles]},
      {"3B", t[ss::triples], log.batting[b::triples]},
      {"HR", t[ss::homeRuns], log.batting[b::homeRuns]},
      {"RBI", t[ss::runsBattedIn], log.batting[b::runsBattedIn]},
      {"SH+SF", t[ss::sacrifices], log.batting[b::sacrificeHits] + log.batting[b::sacrificeFlies]},
      {"HBP", t[ss::hitByPitch], log.batting[b::hitByPitch]},
      {"BB", t[ss::walks], log.batting[b::walks]},
      {"K", t[ss::strikeOuts], log.batting[b::strikeOuts]},
      {"SB", t[ss::stolenBases], log.batting[b::stolenBases]},
      {"CS", static_cast<unsigned>(t[ss::stolenBaseAttempts] - t[ss::stolenBases]), log.batting[b::caughtStealing]},
      {"individual ER", t[ss::earnedRuns], log.pitching[p::individualEarnedRuns]},
      {"team ER", us.teamEarnedRuns, log.pitching[p::teamEarnedRuns]},
      {"WP", t[ss::wildPitches], log.pitching[p::wildPitches]},
      {"BK", t[ss::balks], log.pitching[p::balks]},
      {"PO", t[ss::putOuts], log.fielding[f::putOuts]},
      {"A", static_cast<unsigned>(t[ss::infieldAssists] + t[ss::outfieldAssists] + t[ss::doublePlayAssists]),
       log.fielding[f::assists]},
      {"E", static_cast<unsigned>(t[ss::fieldingErrors] + t[ss::throwingErrors]), log.fielding[f::errors]},
      {"PB", t[ss::passedBalls], log.fielding[f::passedBalls]},
  };
  for (const figure& x : figures)
    if (x.replayed != x.logged)
      findings.push_back(game + " " + log.team + ": " + x.name + " " + std::to_string(x.replayed) + ", the log has " +
                         std::to_string(x.logged));
  // The line score: an inning the side did not need to bat is x.
  std::string replayed, logged;
  for (int runs : log.innings) logged += runs < 0 ? "x" : std::to_string(runs) + " ";
  for (std::size_t i = 0; i < box.innings; ++i)
    replayed += i + 1 == box.innings && team != box.battedFirst && !box.lastHalfPlayed
                    ? std::string("x")
                    : std::to_string(us.inningRuns[i]) + " ";
  if (replayed != logged)
    findings.push_back(game + " " + log.team + ": the line score is " + replayed + ", the log has " + logged);
}

TEST(RealSeason, EveryGameReplayedGivesTheGameLogsFigures) {
  const fs::path events = sourceDir() / "tests/scoring/data";
  if (!fs::is_directory(events)) GTEST_SKIP() << "no event files in " << events;
  std::ifstream logFile(sourceDir() / "tests/tools/data/dodgers2020.txt");
  std::vector<gameLogGame> log;
  std::string error;
  ASSERT_TRUE(logFile && readGameLog(logFile, log, error)) << error;

  std::vector<std::string> findings;
  std::vector<std::vector<eventRecord>> records;
  const std::vector<replayedGame> games = replayFolder(events, findings, records);

  // The log's games by date and teams, in their order (a doubleheader's
  // two games share them).
  std::map<std::string, std::vector<const gameLogGame*>> byDay;
  for (const gameLogGame& g : log) byDay[logDate(g) + " " + g.visitor.team + " at " + g.home.team].push_back(&g);
  std::map<std::string, std::size_t> taken;
  std::size_t matched = 0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const gameInfo& info = games[i].state.info;
    const std::string key = info.date + " " + info.visitingTeam + " at " + info.homeTeam;
    const auto found = byDay.find(key);
    if (found == byDay.end()) continue;  // a game of another team in the same file
    const std::size_t n = taken[key]++;
    const std::string game = info.gameId + " (" + games[i].file + ", line " + std::to_string(games[i].line) + ")";
    if (n >= found->second.size()) {
      findings.push_back(game + ": a game the log does not have");
      continue;
    }
    ++matched;
    const gameLogGame& logged = *found->second[n];
    const gameBox box = boxScore(games[i].state);
    compareSide(game, box, side::visitors, logged.visitor, findings);
    compareSide(game, box, side::home, logged.home, findings);
    for (const std::string& finding : replayFindings(records[i])) findings.push_back(game + " check: " + finding);
  }
  EXPECT_EQ(matched, log.size()) << "games of the log replayed";
  EXPECT_TRUE(findings.empty()) << findings.size() << " differences:\n"
                                << [&] {
                                     std::string text;
                                     for (const std::string& finding : findings) text += "  " + finding + "\n";
                                     return text;
                                   }();
}

}  // namespace
