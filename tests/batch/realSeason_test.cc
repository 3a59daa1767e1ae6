// The proof on real games: every game of a real team's season, replayed
// from its public event records (tests/scoring/data), gives game by game
// the line score and, for both sides, every team figure the season's game
// log (tests/tools/data) also has; and each passes the consistency check.
// The earned runs are also reckoned by the replay's own rules, without the
// file's data,er records, and held to the log.
// The same proof runs over games of other eras (tests/scoring/data/eras):
// scored without pitches, with old event codes, with the file's earned runs
// or without them, pieced together from accounts, or known only from their
// box scores (read, not replayed), each beside its own line of that
// season's game log.
// Every difference is listed, with the game and the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>

#include "gameLogSeason.h"
#include "replayCheck.h"
#include "scoring/boxScoreFile.h"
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
  std::vector<eventRecord> records;
  bool boxScore = false;  // read from a box score: there are no plays
};

// A game the replay refuses, with the sentence it gives.
struct refusedGame {
  std::string gameId;  // its id record
  std::string where;   // "1968HOU.EVN, line 212"
  std::string refusal;
};

// Every game of every event file in the folder, each replayed. A game the
// replay refuses goes to |refused|; a file it cannot read is a finding.
std::vector<replayedGame> replayFolder(const fs::path& folder, std::vector<std::string>& findings,
                                       std::vector<refusedGame>& refused) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    const bool events = ext.rfind(".EV", 0) == 0 || ext.rfind(".ev", 0) == 0;
    const bool deduced = ext.rfind(".ED", 0) == 0 || ext.rfind(".ed", 0) == 0;
    const bool boxScores = ext.rfind(".EB", 0) == 0 || ext.rfind(".eb", 0) == 0;
    if (ext.size() == 4 && (events || deduced || boxScores)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<replayedGame> games;
  for (const fs::path& file : files) {
    recordError error;
    const std::vector<eventRecord> records = readEventText(readWhole(file), error);
    const std::string name = file.filename().string();
    if (!error.reason.empty()) findings.push_back(name + ", line " + std::to_string(error.line) + ": " + error.reason);
    for (std::span<const eventRecord> game : splitGames(records)) {
      const bool boxScore = isBoxScoreGame(game);
      replayResult replay = boxScore ? readBoxScore(game) : replayGame(game);
      if (!replay.ok()) {
        refused.push_back({game.front().field(0), name + ", line " + std::to_string(replay.line), replay.refusal});
        continue;
      }
      games.push_back({name, game.front().line, std::move(replay.state), {game.begin(), game.end()}, boxScore});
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

// The outs a side's pitchers recorded.
unsigned outsOf(const sideBox& side) { return side.totals[ss::fullInnings] * 3u + side.totals[ss::thirdInnings]; }

// The id of the side's player whose slot is set ("" for none).
std::string holderOf(const sideBox& side, std::size_t slot) {
  for (const boxPlayer& p : side.players)
    if (p.stats[slot] != 0) return p.id;
  return {};
}

// The differences of one side of one game. The outs whose fielders the
// file does not know (99) count toward the side's putouts; its assists
// are then only known not to be more than the log's. A game pieced together
// from box scores does not know the team's earned runs. A log line that
// knows none of the side's figures (those of some early seasons) is held
// to its runs and its line score only.
void compareSide(const std::string& game, const gameBox& box, side team, const gameLogGame& line,
                 std::vector<std::string>& findings) {
  const gameLogSide& log = team == side::visitors ? line.visitor : line.home;
  const sideBox& us = box.at(team);
  const statRecord& t = us.totals;
  namespace b = gameLogBatting;
  namespace p = gameLogPitching;
  namespace f = gameLogFielding;
  const unsigned assists =
      static_cast<unsigned>(t[ss::infieldAssists] + t[ss::outfieldAssists] + t[ss::doublePlayAssists]);
  const bool assistsUnknown = us.unknownPutOuts != 0 && assists <= log.fielding[f::assists];
  const bool teamEarnedUnknown = line.acquisition == "D";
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
      {"team ER", us.teamEarnedRuns, teamEarnedUnknown ? us.teamEarnedRuns : log.pitching[p::teamEarnedRuns]},
      {"WP", t[ss::wildPitches], log.pitching[p::wildPitches]},
      {"BK", t[ss::balks], log.pitching[p::balks]},
      {"PO", static_cast<unsigned>(t[ss::putOuts] + us.unknownPutOuts), log.fielding[f::putOuts]},
      {"A", assists, assistsUnknown ? assists : log.fielding[f::assists]},
      {"E", static_cast<unsigned>(t[ss::fieldingErrors] + t[ss::throwingErrors]), log.fielding[f::errors]},
      {"PB", t[ss::passedBalls], log.fielding[f::passedBalls]},
  };
  for (const figure& x : figures)
    if (x.replayed != x.logged && (log.figuresKnown || std::string_view(x.name) == "R"))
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

// The figures of the whole game: its length in outs, where the log knows
// it, and the pitchers of record, where the log names a winner or a loser
// (the logs of some early seasons name none).
void compareGame(const std::string& game, const gameBox& box, const gameLogGame& log,
                 std::vector<std::string>& findings) {
  const sideBox& visitors = box.at(side::visitors);
  const sideBox& home = box.at(side::home);
  const unsigned outs = outsOf(visitors) + outsOf(home);
  if (log.outsKnown && outs != log.outs)
    findings.push_back(game + ": " + std::to_string(outs) + " outs, the log has " + std::to_string(log.outs));
  const struct {
    const char* name;
    std::size_t slot;
    const std::string& logged;
  } decisions[] = {
      {"winning pitcher", ss::win, log.winningPitcher},
      {"losing pitcher", ss::loss, log.losingPitcher},
      {"save", ss::save, log.savingPitcher},
  };
  if (log.winningPitcher.empty() && log.losingPitcher.empty() && !log.visitor.figuresKnown) return;
  for (const auto& d : decisions) {
    std::string replayed = holderOf(visitors, d.slot);
    if (replayed.empty()) replayed = holderOf(home, d.slot);
    if (replayed != d.logged)
      findings.push_back(game + ": the " + d.name + " is \"" + replayed + "\", the log has \"" + d.logged + "\"");
  }
}

// The earned runs of the replay's own rules, with the game's data,er
// records left out: those of a file that gives none, or of a game scored
// in the program.
void compareRuleEarnedRuns(const std::string& game, std::span<const eventRecord> records, const gameLogGame& log,
                           std::vector<std::string>& findings) {
  std::vector<eventRecord> withoutGiven;
  for (const eventRecord& record : records)
    if (record.type != recordType::data) withoutGiven.push_back(record);
  const replayResult replay = replayGame(withoutGiven);
  if (!replay.ok()) {
    findings.push_back(game + " without data,er: line " + std::to_string(replay.line) + ": " + replay.refusal);
    return;
  }
  const gameBox box = boxScore(replay.state);
  for (const auto& [team, logged] : {std::pair{side::visitors, &log.visitor}, std::pair{side::home, &log.home}}) {
    const unsigned earned = box.at(team).totals[ss::earnedRuns];
    if (earned != logged->pitching[gameLogPitching::individualEarnedRuns])
      findings.push_back(game + " " + logged->team + ": individual ER by the rules " + std::to_string(earned) +
                         ", the log has " + std::to_string(logged->pitching[gameLogPitching::individualEarnedRuns]));
  }
}

// What the consistency check rightly says of a game whose file does not
// know the fielders of some outs (99): its putouts fall short of its outs
// by those outs, with each side as ours in turn.
std::vector<std::string> unknownFieldersFindings(const gameBox& box) {
  const auto outs = [](unsigned n) { return std::to_string(n) + (n == 1 ? " out." : " outs."); };
  std::vector<std::string> sentences;
  for (side ours : {side::visitors, side::home}) {
    const std::string who = ours == side::home ? "home: " : "visitors: ";
    for (side fielding : {ours, otherSide(ours)}) {
      const sideBox& f = box.at(fielding);
      if (f.unknownPutOuts == 0) continue;
      const std::string putOuts = std::to_string(f.totals[ss::putOuts]);
      sentences.push_back(who +
                          (fielding == ours
                               ? "our putouts add up to " + putOuts + ", our pitchers recorded "
                               : "the opponent's putouts add up to " + putOuts + ", its pitchers recorded ") +
                          outs(outsOf(f)));
    }
  }
  return sentences;
}

// What a folder's proof expects besides agreement: the games refused, each
// with its sentence, and the consistency check's findings that the game
// itself explains, by game.
struct expectations {
  std::map<std::string, std::string> refusals;
  std::map<std::string, std::vector<std::string>> checkFindings;
  bool everyGameLogged = false;  // every game of the folder has its log line
  // Differences from the log line that its sources explain, by game, each
  // as it is reported after the game's name ("SLN: SB 1, the log has 0").
  std::map<std::string, std::vector<std::string>> logDifferences;
};

// The differences of one game that its expectations do not explain, and
// an expected one that does not come.
void keepUnexplained(const std::string& game, const std::vector<std::string>& expected,
                     const std::vector<std::string>& found, std::vector<std::string>& findings) {
  const std::string lead = game + " ";
  for (const std::string& difference : found) {
    const std::string told = difference.rfind(lead, 0) == 0 ? difference.substr(lead.size()) : difference;
    if (std::find(expected.begin(), expected.end(), told) == expected.end()) findings.push_back(difference);
  }
  for (const std::string& told : expected)
    if (std::none_of(found.begin(), found.end(), [&](const std::string& d) { return d == lead + told; }))
      findings.push_back(game + ": does not differ from the log as expected: " + told);
}

// The check's findings of a game that are not explained: those of its
// expectations, or of outs whose fielders the file does not know. An
// expected finding the check does not make is itself a difference.
void checkGame(const std::string& game, const std::string& gameId, const replayedGame& replayed, const gameBox& box,
               const expectations& expected, std::vector<std::string>& findings) {
  std::vector<std::string> explained = unknownFieldersFindings(box);
  const auto given = expected.checkFindings.find(gameId);
  if (given != expected.checkFindings.end())
    explained.insert(explained.end(), given->second.begin(), given->second.end());
  const std::vector<std::string> found = replayFindings(replayed.records);
  for (const std::string& finding : found)
    if (std::find(explained.begin(), explained.end(), finding) == explained.end())
      findings.push_back(game + " check: " + finding);
  if (given != expected.checkFindings.end())
    for (const std::string& finding : given->second)
      if (std::find(found.begin(), found.end(), finding) == found.end())
        findings.push_back(game + " check: does not find \"" + finding + "\"");
}

// The proof over one folder of event files and its game log: every game
// replayed (but those refused as expected, with the sentence given) is
// compared with its log line and checked. Returns the log's games matched;
// every difference goes to |findings|.
std::size_t proveFolder(const fs::path& events, const std::vector<gameLogGame>& log, const expectations& expected,
                        std::vector<std::string>& findings) {
  const std::map<std::string, std::string>& expectedRefusals = expected.refusals;
  std::vector<refusedGame> refused;
  const std::vector<replayedGame> games = replayFolder(events, findings, refused);
  for (const refusedGame& r : refused) {
    const auto sentence = expectedRefusals.find(r.gameId);
    if (sentence == expectedRefusals.end() || sentence->second != r.refusal)
      findings.push_back(r.gameId + " (" + r.where + "): " + r.refusal);
  }
  for (const auto& [gameId, sentence] : expectedRefusals)
    if (std::none_of(refused.begin(), refused.end(), [&](const refusedGame& r) { return r.gameId == gameId; }))
      findings.push_back(gameId + ": replayed, though it should be refused with \"" + sentence + "\"");

  // The log's games by date and teams, in their order (a doubleheader's
  // two games share them).
  std::map<std::string, std::vector<const gameLogGame*>> byDay;
  for (const gameLogGame& g : log) byDay[logDate(g) + " " + g.visitor.team + " at " + g.home.team].push_back(&g);
  std::map<std::string, std::size_t> taken;
  std::size_t matched = 0;
  for (const replayedGame& replayed : games) {
    const gameInfo& info = replayed.state.info;
    const std::string key = info.date + " " + info.visitingTeam + " at " + info.homeTeam;
    const std::string game = info.gameId + " (" + replayed.file + ", line " + std::to_string(replayed.line) + ")";
    const auto found = byDay.find(key);
    if (found == byDay.end()) {
      // A game of another team in the same file, unless every game of the
      // folder has its line.
      if (expected.everyGameLogged) findings.push_back(game + ": the log has no line for it");
      continue;
    }
    const std::size_t n = taken[key]++;
    if (n >= found->second.size()) {
      findings.push_back(game + ": a game the log does not have");
      continue;
    }
    ++matched;
    const gameLogGame& logged = *found->second[n];
    const gameBox box = boxScore(replayed.state);
    std::vector<std::string> differences;
    compareSide(game, box, side::visitors, logged, differences);
    compareSide(game, box, side::home, logged, differences);
    compareGame(game, box, logged, differences);
    if (!replayed.boxScore) compareRuleEarnedRuns(game, replayed.records, logged, differences);
    const auto explained = expected.logDifferences.find(info.gameId);
    keepUnexplained(game, explained == expected.logDifferences.end() ? std::vector<std::string>() : explained->second,
                    differences, findings);
    checkGame(game, info.gameId, replayed, box, expected, findings);
  }
  return matched;
}

std::vector<gameLogGame> readLog(const fs::path& path) {
  std::ifstream in(path);
  std::vector<gameLogGame> log;
  std::string error;
  EXPECT_TRUE(in && readGameLog(in, log, error)) << path << ": " << error;
  return log;
}

std::string listed(const std::vector<std::string>& findings) {
  std::string text;
  for (const std::string& finding : findings) text += "  " + finding + "\n";
  return text;
}

TEST(RealSeason, EveryGameReplayedGivesTheGameLogsFigures) {
  const fs::path events = sourceDir() / "tests/scoring/data";
  if (!fs::is_directory(events)) GTEST_SKIP() << "no event files in " << events;
  const std::vector<gameLogGame> log = readLog(sourceDir() / "tests/tools/data/dodgers2020.txt");
  std::vector<std::string> findings;
  EXPECT_EQ(proveFolder(events, log, {}, findings), log.size()) << "games of the log replayed";
  EXPECT_TRUE(findings.empty()) << findings.size() << " differences:\n" << listed(findings);
}

// Games the game file cannot keep: refused with this sentence, and left out
// of the comparison.
const std::map<std::string, std::string> kLongerThanAGameFile = {
    {"HOU196804150", "Inning 19, top: a game file keeps at most 18 innings."},
};

// Games that ended before their last out: the check rightly finds the outs
// short of what the line score calls for. The 1995 game was forfeited to
// the visitors with one out in the bottom of the ninth.
const std::map<std::string, std::vector<std::string>> kEndedEarly = {
    {"LAN199508100", {"visitors: our pitchers recorded 25 outs, the line score calls for 27."}},
};

// Where the log and the account of the plays come from different sources.
// The log lines of these 1941 games give 0 for the team earned runs and the
// runners caught stealing, which their sources did not record (as they
// give -1, not known, for the intentional walks): Warneke, who pitched the
// whole of the first game, allowed 3 earned runs, the team's are 0 in its
// line. And one steal of the account of the plays is not in the box score.
const std::map<std::string, std::vector<std::string>> kSourcesDiffer = {
    {"CIN194104150", {"SLN: SB 1, the log has 0", "SLN: team ER 3, the log has 0", "CIN: team ER 7, the log has 0"}},
    {"CIN194104160", {"SLN: CS 1, the log has 0", "SLN: team ER 2, the log has 0", "CIN: team ER 2, the log has 0"}},
};

TEST(RealSeasons, EveryEraGameReplayedGivesItsGameLogLine) {
  const fs::path events = sourceDir() / "tests/scoring/data/eras";
  if (!fs::is_directory(events)) GTEST_SKIP() << "no event files in " << events;
  const std::vector<gameLogGame> log = readLog(events / "gamelogs.txt");
  std::vector<std::string> findings;
  const std::size_t matched =
      proveFolder(events, log, {kLongerThanAGameFile, kEndedEarly, true, kSourcesDiffer}, findings);
  EXPECT_EQ(matched + kLongerThanAGameFile.size(), log.size()) << "games of the log replayed";
  EXPECT_TRUE(findings.empty()) << findings.size() << " differences:\n" << listed(findings);
}

}  // namespace
