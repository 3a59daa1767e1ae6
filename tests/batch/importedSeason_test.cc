// The proof through the files: a real team's season imported from its
// public event files (tests/scoring/data) as a coach would import it, in
// the two parts the 40-game limit asks for, gives in every game file the
// line score and, for our side and the opponent's, every team figure the
// season's game log (tests/tools/data) also has; and the consistency check
// finds nothing in any imported game. Every difference is listed, with the
// game and the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "batch/batchCheck.h"
#include "batch/batchImport.h"
#include "gameLogSeason.h"
#include "records/yearWindow.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "storage/teamFileMgr.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

namespace fs = std::filesystem;
namespace ss = statSlot;
namespace os = opntSlot;
namespace b = gameLogBatting;
namespace p = gameLogPitching;
namespace f = gameLogFielding;

// The environment variable, read at run time, wins over the path compiled in. It must be absolute:
// the event files' paths are gathered before the test moves into its scratch directory and are
// opened after that.
fs::path sourceDir() {
  const char* dir = std::getenv("SCORELOFT_SOURCE_DIR");
  return dir != nullptr ? dir : SCORELOFT_SOURCE_DIR;
}

// What one run of a form gave: its exit status and the text of each stream, kept apart so that a
// notice on the error stream cannot pass for output.
struct importRun {
  int status;
  std::string out, err;
};

// Works for any form with this signature, so the import and the check run inside the test's own
// process, with string streams where the program would have the console.
importRun runForm(int (*form)(const std::vector<std::string>&, std::ostream&, std::ostream&),
                  const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = form(args, out, err);
  return {status, out.str(), err.str()};
}

// One side's figures as the game file keeps them, by the names of the log.
struct sideFigures {
  unsigned runs;
  std::vector<unsigned> innings;  // an inning not batted (the log's x) as 0
  // The three functions that fill this must use the same names: compare looks the log's names up
  // in the filed side with at(), which throws on a name that is not there.
  std::map<std::string, unsigned> figures;
};

sideFigures ourFigures(gameFile& game) {
  statRecord t{};
  game.getStatTotals(t);
  gameScores s{};
  game.getScores(s);
  sideFigures side{s[scoreIndex::teamScore], {}, {}};
  // The count of innings is the game's, not the side's, so both sides get line scores of equal
  // length even when one of them did not bat in the last inning.
  for (std::size_t i = 0; i < s[scoreIndex::innings]; ++i) side.innings.push_back(s[scoreIndex::teamInning1 + i]);
  // Some figures are worked out to match the log's. The file keeps attempts and steals, so 3
  // attempts with 2 stolen give a CS of 1; assists are the sum of three slots and errors of two.
  // Were the steals ever above the attempts, the cast would give a huge number, which compare
  // would list.
  side.figures = {
      {"AB", t[ss::atBats]},
      {"H", t[ss::hits]},
      {"2B", t[ss::doubles]},
      {"3B", t[ss::triples]},
      {"HR", t[ss::homeRuns]},
      {"RBI", t[ss::runsBattedIn]},
      {"SH+SF", t[ss::sacrifices]},
      {"HBP", t[ss::hitByPitch]},
      {"BB", t[ss::walks]},
      {"K", t[ss::strikeOuts]},
      {"SB", t[ss::stolenBases]},
      {"CS", static_cast<unsigned>(t[ss::stolenBaseAttempts] - t[ss::stolenBases])},
      {"PO", t[ss::putOuts]},
      {"A", static_cast<unsigned>(t[ss::infieldAssists] + t[ss::outfieldAssists] + t[ss::doublePlayAssists])},
      {"E", static_cast<unsigned>(t[ss::fieldingErrors] + t[ss::throwingErrors])},
      {"PB", t[ss::passedBalls]},
      {"WP", t[ss::wildPitches]},
      {"BK", t[ss::balks]},
      {"ER", t[ss::earnedRuns]},
  };
  return side;
}

// Follows ourFigures name for name, but reads the opponent's own record, where the assists are
// already one figure and need no adding up.
sideFigures opponentFigures(gameFile& game) {
  const opntStatRecord& o = game.getOpntRec().getStats();
  gameScores s{};
  game.getScores(s);
  sideFigures side{s[scoreIndex::opntScore], {}, {}};
  for (std::size_t i = 0; i < s[scoreIndex::innings]; ++i) side.innings.push_back(s[scoreIndex::opntInning1 + i]);
  side.figures = {
      {"AB", o[os::opAtBats]},
      {"H", o[os::opHits]},
      {"2B", o[os::opDoubles]},
      {"3B", o[os::opTriples]},
      {"HR", o[os::opHomeRuns]},
      {"RBI", o[os::opRunsBattedIn]},
      {"SH+SF", o[os::opSacrifices]},
      {"HBP", o[os::opHitByPitch]},
      {"BB", o[os::opWalks]},
      {"K", o[os::opStrikeOuts]},
      {"SB", o[os::opStolenBases]},
      {"CS", static_cast<unsigned>(o[os::opStolenBaseAttempts] - o[os::opStolenBases])},
      {"PO", o[os::opPutOuts]},
      {"A", o[os::opAssists]},
      {"E", static_cast<unsigned>(o[os::opFieldingErrors] + o[os::opThrowingErrors])},
      {"PB", o[os::opPassedBalls]},
      {"WP", o[os::opWildPitches]},
      {"BK", o[os::opBalks]},
      {"ER", o[os::opEarnedRuns]},
  };
  return side;
}

// The log's side in the same shape. It has sacrifice hits and flies apart while the game file has
// one slot for both, so they are added here and compared as SH+SF.
sideFigures loggedFigures(const gameLogSide& log) {
  sideFigures side{log.score, {}, {}};
  // A negative entry marks an inning not batted. Taken as 0 it matches the game file, so 0 2 -1
  // becomes 0 2 0; a plain cast would turn it into a huge number.
  for (int runs : log.innings) side.innings.push_back(runs < 0 ? 0u : static_cast<unsigned>(runs));
  side.figures = {
      {"AB", log.batting[b::atBats]},
      {"H", log.batting[b::hits]},
      {"2B", log.batting[b::doubles]},
      {"3B", log.batting[b::triples]},
      {"HR", log.batting[b::homeRuns]},
      {"RBI", log.batting[b::runsBattedIn]},
      {"SH+SF", log.batting[b::sacrificeHits] + log.batting[b::sacrificeFlies]},
      {"HBP", log.batting[b::hitByPitch]},
      {"BB", log.batting[b::walks]},
      {"K", log.batting[b::strikeOuts]},
      {"SB", log.batting[b::stolenBases]},
      {"CS", log.batting[b::caughtStealing]},
      {"PO", log.fielding[f::putOuts]},
      {"A", log.fielding[f::assists]},
      {"E", log.fielding[f::errors]},
      {"PB", log.fielding[f::passedBalls]},
      {"WP", log.pitching[p::wildPitches]},
      {"BK", log.pitching[p::balks]},
      {"ER", log.pitching[p::individualEarnedRuns]},
  };
  return side;
}

// Adds to the findings instead of failing at once, so that one run of the test lists the
// differences of both teams' games together.
void compare(const std::string& game, const std::string& who, const sideFigures& filed, const sideFigures& logged,
             std::vector<std::string>& findings) {
  if (filed.runs != logged.runs)
    findings.push_back(game + " " + who + ": R " + std::to_string(filed.runs) + ", the log has " +
                       std::to_string(logged.runs));
  // Vectors of different lengths are unequal too, so an inning too many or too few is reported
  // even when the runs agree.
  if (filed.innings != logged.innings) {
    std::string text = game + " " + who + ": the line score is";
    for (unsigned runs : filed.innings) text += " " + std::to_string(runs);
    text += ", the log has";
    for (unsigned runs : logged.innings) text += " " + std::to_string(runs);
    findings.push_back(text);
  }
  for (const auto& [name, value] : logged.figures) {
    const unsigned filedValue = filed.figures.at(name);
    if (filedValue != value)
      findings.push_back(game + " " + who + ": " + name + " " + std::to_string(filedValue) + ", the log has " +
                         std::to_string(value));
  }
}

// The game log's games of the team by date and place, in the log's order
// (a doubleheader's two games share them).
std::map<std::string, std::vector<const gameLogGame*>> logByDay(const std::vector<gameLogGame>& log,
                                                                const std::string& code) {
  // Holds pointers into the log, which must therefore outlive this map and not grow or be
  // reordered while it is used.
  std::map<std::string, std::vector<const gameLogGame*>> byDay;
  for (const gameLogGame& g : log) {
    const bool home = g.home.team == code;
    if (!home && g.visitor.team != code) continue;
    // Date, place and opponent make the key: a home game against SFN on September 5, 2020 gives
    // 20200000 + 900 + 5, so "20200905 home SFN". The test builds its own key from the schedule in
    // exactly this form; change both together.
    byDay[std::to_string(g.year * 10000 + g.month * 100 + g.day) + (home ? " home " : " away ") +
          (home ? g.visitor.team : g.home.team)]
        .push_back(&g);
  }
  return byDay;
}

TEST(ImportedSeason, EveryGameImportedGivesTheGameLogsFiguresAndPassesTheCheck) {
  const fs::path events = sourceDir() / "tests/scoring/data";
  // Without the event files the test is skipped, but a log that is absent or cannot be read fails
  // it below.
  if (!fs::is_directory(events)) GTEST_SKIP() << "no event files in " << events;
  std::ifstream logFile(sourceDir() / "tests/tools/data/dodgers2020.txt");
  std::vector<gameLogGame> log;
  std::string error;
  ASSERT_TRUE(logFile && readGameLog(logFile, log, error)) << error;
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(events)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".EVN" || ext == ".EVA") files.push_back(entry.path().string());
  }
  // A directory is listed in no fixed order; sorting gives the import the same arguments on every
  // run.
  std::sort(files.begin(), files.end());
  // A file too few would otherwise show only later, as wrong counts of games and players.
  ASSERT_EQ(files.size(), 9u);

  ScratchDir dir{"sl-season"};
  // Declared after the scratch directory and so destroyed before it, while that directory is still
  // there.
  ScopedWorkingDir here(dir.path());
  // The whole season: the first team takes 40 games and says where the
  // rest begin; the second takes them from there.
  std::vector<std::string> args = {"events", "--team", "Dodgers 2020", "--code", "LAN"};
  args.insert(args.end(), files.begin(), files.end());
  const importRun first = runForm(runBatchImport, args);
  // A season imported only in part is status 1, although the 40 games that fit were written and
  // are reported on the output stream.
  EXPECT_EQ(first.status, 1);
  EXPECT_EQ(first.err,
            "scoreloft: The team \"Dodgers 2020\" would have more than 40 games: the games of LAN from 2020-09-05 "
            "on were not imported.  Import them into another team with --from 2020-09-05.\n");
  EXPECT_EQ(first.out,
            "Imported 40 games of LAN into \"Dodgers 2020\": 40 added, 0 changed, 0 as they were; "
            "37 players added to the roster.\n");
  args[2] = "Dodgers 2020 B";
  // Index 5 is just past "LAN", so the option lands before the first event file. The date is the
  // one the first run's message told the user to give.
  args.insert(args.begin() + 5, {"--from", "2020-09-05"});
  const importRun second = runForm(runBatchImport, args);
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out,
            "Imported 20 games of LAN into \"Dodgers 2020 B\": 20 added, 0 changed, 0 as they were; "
            "34 players added to the roster.\n");

  RecordingMessageSink messages;
  ScopedMessageSink sinkGuard(messages);
  const auto byDay = logByDay(log, "LAN");
  // Kept outside the loop over the teams, so the counts run on from the first to the second. A
  // game imported into both would run past the log's list for its day and be a finding.
  std::map<std::string, std::size_t> taken;
  std::vector<std::string> findings;
  std::size_t compared = 0;
  for (const char* teamName : {"Dodgers 2020", "Dodgers 2020 B"}) {
    const importRun check = runForm(runBatchCheck, {"--team", teamName});
    EXPECT_EQ(check.status, 0) << teamName;
    // The check's own text goes into the findings, so that the final failure shows what it found
    // and not just a status.
    if (!check.out.empty()) findings.push_back(std::string(teamName) + " check:\n" + check.out);

    slTmFile team;
    std::unique_ptr<gameFile> current;
    teamFileMgr teams(team);
    const auto entry = std::find_if(teams.nameFileList().begin(), teams.nameFileList().end(),
                                    [&](const teamEntry& e) { return e.name == teamName; });
    // Must come before the iterator is used: a team that is not there would leave it at the end of
    // the list.
    ASSERT_NE(entry, teams.nameFileList().end()) << teamName;
    ASSERT_EQ(team.openTeamFile(entry->fileName), StoreResult::ok);
    // Made only after the team file is open, since it takes the directory and the file name from
    // the team.
    gameFileMgr games(team.getDirectory(), team.getTeamFileName(), team, current);
    for (std::size_t i = 0; i < games.getScheduleList().size(); ++i) {
      const scheduleItem item = games.getScheduleList()[i];
      std::string opponent = item.getOpponent();
      opponent = opponent.substr(0, opponent.find(' '));  // "SFN (2)" is the second game against SFN
      const std::string key = std::to_string(fullYear(item.getYear()) * 10000 + item.getMonth() * 100 + item.getDay()) +
                              (item.getLocation() == locHome ? " home " : " away ") + opponent;
      const std::string name = std::string(teamName) + " " + item.getDateOpntStr();
      const auto found = byDay.find(key);
      // A new key starts at 0 and the old count is returned, so the two games of a doubleheader
      // get 0 and 1. This pairs them rightly only if the schedule has them in the log's order.
      const std::size_t n = taken[key]++;
      // The missing key is tested first, because there is then no list whose size could be asked.
      if (found == byDay.end() || n >= found->second.size()) {
        findings.push_back(name + ": a game the log does not have");
        continue;
      }
      const gameLogGame& logged = *found->second[n];
      const bool home = item.getLocation() == locHome;
      gameFile game(games.schedulePath(i));
      // A game that was not read stops the test, since its figures would only fill the list with
      // false differences.
      ASSERT_EQ(game.needsRead(), 0) << name;
      compare(name, "LAN", ourFigures(game), loggedFigures(home ? logged.home : logged.visitor), findings);
      compare(name, opponent, opponentFigures(game), loggedFigures(home ? logged.visitor : logged.home), findings);
      ++compared;
    }
  }
  // Catches what the findings cannot: a game in the log that neither team has. The two imports
  // make 40 + 20 = 60 games, so the log must hold 60.
  EXPECT_EQ(compared, log.size()) << "games of the log imported";
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_TRUE(findings.empty()) << findings.size() << " differences:\n"
                                << [&] {
                                     // The text is put together only when the expectation fails,
                                     // as the macro does not evaluate what is streamed to it
                                     // otherwise.
                                     std::string text;
                                     for (const std::string& finding : findings) text += "  " + finding + "\n";
                                     return text;
                                   }();
}

}  // namespace
