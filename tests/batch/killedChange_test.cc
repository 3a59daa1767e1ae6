// A change across the team's files survives the death of its program at any
// file call: a child process makes the change and is stopped at its nth file
// call, for every n; then a fresh process opens the directory (the reports
// and the check of the command line, which put right what the child left)
// and every report must be that of the whole old season or of the whole new
// one, the user told once when a change was undone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batchCheck.h"
#include "batch/batchReport.h"
#include "reportFixture.h"
#include "storage/interruptedChanges.h"
#include "storage/rosterChange.h"
#include "storage/safeRewrite.h"
#include "support/killingFileOps.h"
#include "support/unflushedFileOps.h"

namespace {

using files = std::map<std::string, std::string>;
using teamChangeMaker = std::function<StoreResult(slTmFile&, gameFileMgr&, teamFileMgr&)>;

struct killCase {
  const char* name;
  teamChangeMaker change;
};

std::ostream& operator<<(std::ostream& os, const killCase& c) { return os << c.name; }

const killCase killCases[] = {
    {"AddPlayer",
     [](slTmFile& team, gameFileMgr& games, teamFileMgr&) {
       return addPlayerToTeam(team, games, playerNmGr("Diaz", "Ed", 5, 6, 0, 180, 2, posInfield));
     }},
    {"EditPlayer",
     [](slTmFile& team, gameFileMgr& games, teamFileMgr&) {
       // The plays of game 2 name him too.
       const playsChange renamePlays = [](const gameFile&, std::vector<std::string>& lines, std::string&) {
         for (std::string& line : lines)
           if (const std::size_t at = line.find("Bo Baker"); at != std::string::npos) line.replace(at, 8, "Bob Barker");
         return true;
       };
       return renamePlayerOnTeam(team, games, playerName("Baker", "Bo"),
                                 playerNmGr("Barker", "Bob", 21, 6, 2, 190, 3, posPitcher), renamePlays);
     }},
    {"RemovePlayer",
     [](slTmFile& team, gameFileMgr& games, teamFileMgr&) { return removePlayerFromTeam(team, games, "Cole, Cy"); }},
    {"RemoveTeam",
     [](slTmFile&, gameFileMgr&, teamFileMgr& teams) { return teams.removeTeam("SLTM001.SLT", "Loons"); }},
};

const char* const kUndoneNotice = "scoreloft: ScoreLoft was stopped in the middle of a change";
const std::string kPutBack = ").  Every file it had changed has been put back as it was.";

// Every report the command line makes of the season, and the check: what
// the season is to a user. The notices of changes undone whole are counted,
// not kept, so that a season undone reads as the old one; any other notice
// (a file said to be left as it is) is kept, and is no season.
std::string seasonAsReported(int& notices) {
  using form = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);
  const std::vector<std::pair<form, std::vector<std::string>>> runs = {
      {runBatchReport, {"roster", "--team", "Loons"}},
      {runBatchReport, {"schedule", "--team", "Loons"}},
      {runBatchReport, {"game", "--team", "Loons", "--game", "1"}},
      {runBatchReport, {"game", "--team", "Loons", "--game", "2"}},
      {runBatchReport, {"game", "--team", "Loons", "--game", "3"}},
      {runBatchReport, {"game", "--team", "Loons", "--game", "4"}},
      {runBatchReport, {"season-games", "--team", "Loons"}},
      {runBatchReport, {"season-players", "--team", "Loons"}},
      {runBatchReport, {"player-season", "--team", "Loons", "--player", "Baker, Bo"}},
      {runBatchReport, {"player-season", "--team", "Loons", "--player", "Barker, Bob"}},
      {runBatchCheck, {"--team", "Loons"}},
  };
  std::string season;
  notices = 0;
  for (const auto& [run, args] : runs) {
    std::ostringstream out, err;
    const int status = run(args, out, err);
    season += "== " + args[0] + " " + args.back() + ": " + std::to_string(status) + "\n" + out.str();
    std::istringstream errLines(err.str());
    for (std::string line; std::getline(errLines, line);) {
      if (line.rfind(kUndoneNotice, 0) == 0 && line.size() > kPutBack.size() &&
          line.compare(line.size() - kPutBack.size(), kPutBack.size(), kPutBack) == 0)
        ++notices;
      else season += "! " + line + "\n";
    }
  }
  return season;
}

// Runs |body| in a child process in |directory|; what it writes to the pipe
// comes back, its status in |status|.
std::string inChild(const std::string& directory, const std::function<std::string()>& body, int& status) {
  int ends[2];
  if (::pipe(ends) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    if (::chdir(directory.c_str()) != 0) ::_exit(2);
    const std::string said = body();
    std::size_t at = 0;
    while (at < said.size()) {
      const ssize_t n = ::write(ends[1], said.data() + at, said.size() - at);
      if (n <= 0) ::_exit(3);
      at += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string heard;
  char buffer[4096];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) heard.append(buffer, static_cast<std::size_t>(n));
  ::close(ends[0]);
  ::waitpid(child, &status, 0);
  return heard;
}

// Every file of |directory|, the hidden ones too.
files allFiles(const std::string& directory) {
  files found;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    found[entry.path().filename().string()] = readBytes(entry.path().string());
  return found;
}

files visibleFiles(const std::string& directory, std::vector<std::string>* hidden = nullptr) {
  files found;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (name[0] != '.') found[name] = readBytes(entry.path().string());
    else if (hidden) hidden->push_back(name);
  }
  return found;
}

class KilledChange : public ::testing::TestWithParam<killCase> {
 protected:
  // The Loons: five players, four games; Baker, Bo pitches in three of them
  // and wins two, the others bat. Game 2 keeps its plays.
  void SetUp() override {
    season.makeTeam("Loons", 7, 0);
    season.addPlayer("Adams", "Al", 4, 6, 1, 190, 3, posInfield);
    season.addPlayer("Baker", "Bo", 7, 5, 9, 160, 1, posPitcher);
    season.addPlayer("Cole", "Cy", 9, 5, 10, 170, 0, posOutfield);
    season.addPlayer("Dunn", "Di", 11, 5, 8, 150, 2, posCatcher);
    for (int g = 1; g <= 4; ++g) {
      season.addGame("04/0" + std::to_string(g) + "/26", "Opponent " + std::to_string(g), locHome, gameConference);
      season.setScore(false, {static_cast<std::uint16_t>(g), 0, 1}, {0, 2, 0});
      season.setStats("Adams", "Al", {{statSlot::atBats, 4}, {statSlot::hits, 2}, {statSlot::runs, 1}});
      if (g <= 3)
        season.setStats("Baker", "Bo",
                        {{statSlot::fullInnings, 5},
                         {statSlot::thirdInnings, 1},
                         {statSlot::runsAllowed, 2},
                         {statSlot::win, g == 3 ? std::uint16_t{0} : std::uint16_t{1}}});
    }
    season.current.reset();
    season.games.reset();
    writeBytes(season.directory() + "/T001G002.SLE", "id,LOO202604020\r\nstart,bakeb001,\"Bo Baker\",1,1,1\r\n");
    pristine = visibleFiles(season.directory());
  }

  void restore(const files& state) {
    for (const auto& entry : std::filesystem::directory_iterator(season.directory()))
      std::filesystem::remove_all(entry.path());
    for (const auto& [name, bytes] : state) writeBytes(season.directory() + "/" + name, bytes);
  }
  void restore() { restore(pristine); }

  // The change made in a child process that is stopped at its |killAt|th
  // file call (0: never); its number of calls when it ran to the end.
  int changeInChild(int killAt, int& status) {
    const std::string calls = inChild(
        season.directory(),
        [&] {
          slTmFile team;
          if (team.openTeamFile("SLTM001.SLT") != StoreResult::ok) ::_exit(4);
          std::unique_ptr<gameFile> noGame;
          gameFileMgr games(team.getDirectory(), team.getTeamFileName(), team, noGame);
          teamFileMgr teams(team);
          UnflushedFileOps unflushed;
          KillingFileOps killer(unflushed, killAt);
          StoreResult result;
          {
            ScopedFileOps guard(killer);
            result = GetParam().change(team, games, teams);
          }
          if (result != StoreResult::ok) ::_exit(5);
          return std::to_string(killer.calls());
        },
        status);
    return std::atoi(calls.c_str());
  }

  // The undo of what a stopped change left, by the next opener of the
  // directory, made in a child process that is stopped at its |killAt|th
  // file call (0: never); its number of calls when it ran to the end.
  int undoInChild(int killAt, int& status) {
    const std::string calls = inChild(
        season.directory(),
        [&] {
          UnflushedFileOps unflushed;
          KillingFileOps killer(unflushed, killAt);
          {
            ScopedFileOps guard(killer);
            (void)undoInterruptedChanges(".");
          }
          return std::to_string(killer.calls());
        },
        status);
    return std::atoi(calls.c_str());
  }

  std::string reportsInChild(int& notices) {
    int status = 0;
    const std::string said = inChild(
        season.directory(),
        [] {
          int told = 0;
          const std::string text = seasonAsReported(told);
          return std::to_string(told) + "\n" + text;
        },
        status);
    notices = std::atoi(said.c_str());
    return said.substr(said.find('\n') + 1);
  }

  reportFixture season;
  files pristine;
};

}  // namespace

TEST_P(KilledChange, EveryReportIsThatOfTheWholeOldSeasonOrOfTheWholeNewOne) {
  int notices = 0, status = 0;
  const std::string oldSeason = reportsInChild(notices);
  ASSERT_EQ(notices, 0);
  const int calls = changeInChild(0, status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the change itself failed";
  ASSERT_GT(calls, 20);
  const std::string newSeason = reportsInChild(notices);
  const files newFiles = visibleFiles(season.directory());
  ASSERT_NE(newSeason, oldSeason);

  int wasOld = 0, wasNew = 0, undone = 0;
  for (int killAt = 1; killAt <= calls; ++killAt) {
    SCOPED_TRACE("stopped at file call " + std::to_string(killAt) + " of " + std::to_string(calls));
    restore();
    changeInChild(killAt, status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == KillingFileOps::killedStatus);
    const std::string seen = reportsInChild(notices);
    std::vector<std::string> hidden;
    const files left = visibleFiles(season.directory(), &hidden);
    if (seen == newSeason) {
      ++wasNew;
      EXPECT_EQ(notices, 0);
      EXPECT_EQ(left, newFiles);
    } else {
      ++wasOld;
      ASSERT_EQ(seen, oldSeason) << "neither the old season nor the new one";
      EXPECT_LE(notices, 1) << "told once";
      EXPECT_EQ(left, pristine);
    }
    undone += notices;
    for (const std::string& name : hidden) EXPECT_TRUE(isTempFileName(name)) << name << " is left";
  }
  EXPECT_GT(wasOld, 0);
  EXPECT_GT(wasNew, 0);
  EXPECT_GT(undone, 0) << "a stop between the journal's arrival and its going is undone by the next opener";
}

// The opener that undoes a stopped change may itself be stopped at any of
// its file calls: the next opener finishes the undo, and the season is the
// old one, told once. The change is stopped where it has changed the most,
// at its last call before its journal goes.
TEST_P(KilledChange, AnUndoStoppedAtAnyFileCallIsFinishedByTheNextOpener) {
  int notices = 0, status = 0;
  const std::string oldSeason = reportsInChild(notices);
  const int calls = changeInChild(0, status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string journal = season.directory() + "/SLTM001.SLJ";
  files stopped;
  for (int killAt = calls; killAt > 0 && stopped.empty(); --killAt) {
    restore();
    changeInChild(killAt, status);
    if (fileExists(journal)) stopped = allFiles(season.directory());
  }
  ASSERT_FALSE(stopped.empty()) << "no stop leaves the journal";
  ASSERT_NE(visibleFiles(season.directory()), pristine) << "the stop has changed files";

  const int undoCalls = undoInChild(0, status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_GT(undoCalls, 5);
  for (int killAt = 1; killAt <= undoCalls; ++killAt) {
    SCOPED_TRACE("the undo stopped at file call " + std::to_string(killAt) + " of " + std::to_string(undoCalls));
    restore(stopped);
    undoInChild(killAt, status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == KillingFileOps::killedStatus);
    const std::string seen = reportsInChild(notices);
    std::vector<std::string> hidden;
    EXPECT_EQ(seen, oldSeason);
    EXPECT_LE(notices, 1) << "told once";
    EXPECT_EQ(visibleFiles(season.directory(), &hidden), pristine);
    for (const std::string& name : hidden) EXPECT_TRUE(isTempFileName(name)) << name << " is left";
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, KilledChange, ::testing::ValuesIn(killCases),
                         [](const auto& test) { return std::string(test.param.name); });
