// The batch form over damaged and unreadable files: a report that reads such a
// file is refused (status 1, the file named on the error stream, nothing on
// the output); a report that does not need the damaged part is written as
// before; settings that cannot be read are the defaults.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "batch/batchCheck.h"
#include "batch/batchReport.h"
#include "batchRun.h"
#include "reportFixture.h"
#include "reports/optionWords.h"
#include "storage/reportMgr.h"
#include "support/failingFileOps.h"
#include "support/scratchDir.h"

namespace {

enum report { roster, schedule, game1, seasonGames, seasonPlayers, playerSeason, reportCount };

const std::vector<std::string> reportArgs[reportCount] = {
    {"roster", "--team", "Hawks"},
    {"schedule", "--team", "Hawks"},
    {"game", "--team", "Hawks", "--game", "1"},
    {"season-games", "--team", "Hawks"},
    {"season-players", "--team", "Hawks"},
    {"player-season", "--team", "Hawks", "--player", "Diaz, Al"},
};

// Two played games of the Hawks, each file's number its place in the schedule.
void buildHawks(reportFixture& f) {
  f.makeTeam("Hawks", 7, 0);
  f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
  f.addGame("04/02/26", "Westside", locAway, gameNonconference);
  f.setScore(true, {1, 0, 2}, {0, 1, 0});
  f.setStats("Diaz", "Al", {{statSlot::atBats, 3}, {statSlot::hits, 2}});
  f.addGame("04/09/26", "Northside", locHome, gameConference);
  f.setScore(false, {0, 0, 1}, {2, 0, 0});
  f.setStats("Diaz", "Al", {{statSlot::atBats, 4}, {statSlot::hits, 1}});
  f.current.reset();
}

std::string linesWith(const std::string& bytes, std::size_t index, const std::string& line) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  lines.at(index) = line + "\r";
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

const std::string teamDamaged =
    "scoreloft: SLTM001.SLT: The team information is damaged.  Part of it could not be read.\n";
const std::string game1Damaged =
    "scoreloft: T001G001.SLG: The game information is damaged.  Part of it could not be read.\n";
const std::string game1Unreadable = "scoreloft: T001G001.SLG: Unable to access game information.  Check the disk.\n";

struct damageCase {
  const char* what;
  void (*damage)(const std::string& dir);
  std::string err;                // of every report refused
  std::vector<report> refusedBy;  // the others are written as before
};

void appendTo(const std::string& path, const std::string& bytes) { writeBytes(path, readBytes(path) + bytes); }
void replaceLine(const std::string& path, std::size_t index, const std::string& line) {
  writeBytes(path, linesWith(readBytes(path), index, line));
}

const std::vector<report> everyReport = {roster, schedule, game1, seasonGames, seasonPlayers, playerSeason};
// The reports that read the whole of a game file; the roster and the
// schedule read only its schedule lines.
const std::vector<report> wholeGameReaders = {game1, seasonGames, seasonPlayers, playerSeason};

const damageCase damageCases[] = {
    {"team: text after the last roster entry", [](const std::string& d) { appendTo(d + "/SLTM001.SLT", "Junk\r\n"); },
     teamDamaged, everyReport},
    {"team: a roster entry cut short",
     [](const std::string& d) { appendTo(d + "/SLTM001.SLT", "Cole\r\nBo\r\n1 0 4"); }, teamDamaged, everyReport},
    {"team: innings 12", [](const std::string& d) { replaceLine(d + "/SLTM001.SLT", 1, "12 0"); }, teamDamaged,
     everyReport},
    {"team: a NUL inside a player's name",
     [](const std::string& d) {
       appendTo(d + "/SLTM001.SLT", std::string("Co\0le\r\nBo\r\n1 0 4 5 9 150 2 1\r\n", 29));
     },
     teamDamaged, everyReport},
    {"team: a negative uniform number",
     [](const std::string& d) { replaceLine(d + "/SLTM001.SLT", 5, "1 1 -14 5 10 160 1 4"); }, teamDamaged,
     everyReport},
    {"game: a NUL inside a player's name",
     [](const std::string& d) { replaceLine(d + "/T001G001.SLG", 5, std::string("Di\0az", 5)); }, game1Damaged,
     wholeGameReaders},
    {"game: a negative figure",
     [](const std::string& d) {
       std::string bytes = readBytes(d + "/T001G001.SLG");
       const std::size_t figures = bytes.find("\r\n3 0 2 ");  // Diaz: 3 at bats, 2 hits
       ASSERT_NE(figures, std::string::npos);
       writeBytes(d + "/T001G001.SLG", bytes.replace(figures + 2, 1, "-3"));
     },
     game1Damaged, wholeGameReaders},
    {"game: text after the last record", [](const std::string& d) { appendTo(d + "/T001G001.SLG", "Junk\r\n"); },
     game1Damaged, wholeGameReaders},
    {"game: cut inside a player's figures",
     [](const std::string& d) {
       const std::string bytes = readBytes(d + "/T001G001.SLG");
       writeBytes(d + "/T001G001.SLG", bytes.substr(0, bytes.size() - 20));
     },
     game1Damaged, wholeGameReaders},
    {"game: innings 19",
     [](const std::string& d) {
       std::string bytes = readBytes(d + "/T001G001.SLG");
       const std::size_t scoreLine = bytes.find("3 1 ");  // three innings, batted first
       ASSERT_NE(scoreLine, std::string::npos);
       writeBytes(d + "/T001G001.SLG", bytes.replace(scoreLine, 1, "19"));
     },
     game1Damaged, wholeGameReaders},
    {"game: location 3", [](const std::string& d) { replaceLine(d + "/T001G001.SLG", 2, "3 1"); }, game1Damaged,
     everyReport},
    {"game: game type 5", [](const std::string& d) { replaceLine(d + "/T001G001.SLG", 2, "1 5"); }, game1Damaged,
     everyReport},
    {"game: a bad date line", [](const std::string& d) { replaceLine(d + "/T001G001.SLG", 0, "April 2"); },
     game1Unreadable, everyReport},
    {"game: a directory where the file should be",
     [](const std::string& d) {
       std::filesystem::remove(d + "/T001G001.SLG");
       std::filesystem::create_directory(d + "/T001G001.SLG");
     },
     game1Unreadable, everyReport},
    {"game: a link that leads nowhere",
     [](const std::string& d) {
       std::filesystem::remove(d + "/T001G001.SLG");
       std::filesystem::create_symlink(d + "/gone", d + "/T001G001.SLG");
     },
     game1Unreadable, everyReport},
};

TEST(BatchDamage, AReportThatReadsADamagedOrUnreadableFileIsRefused) {
  for (const damageCase& c : damageCases) {
    SCOPED_TRACE(c.what);
    reportFixture f;
    buildHawks(f);
    batchResult before[reportCount];
    for (int r = 0; r < reportCount; ++r) {
      before[r] = runBatch(reportArgs[r]);
      ASSERT_EQ(before[r].status, 0) << reportArgs[r][0] << ": " << before[r].err;
    }
    c.damage(f.directory());
    for (int r = 0; r < reportCount; ++r) {
      SCOPED_TRACE(reportArgs[r][0]);
      const bool refused = std::find(c.refusedBy.begin(), c.refusedBy.end(), r) != c.refusedBy.end();
      const batchResult after = runBatch(reportArgs[r]);
      if (refused) {
        EXPECT_EQ(after.status, 1);
        EXPECT_EQ(after.err, c.err);
        EXPECT_EQ(after.out, "");
      } else {
        EXPECT_EQ(after.status, 0);
        EXPECT_EQ(after.err, "");
        EXPECT_EQ(after.out, before[r].out);
      }
    }
  }
}

TEST(BatchDamage, WhenNoGameFileCanBeReadTheReportsSaySo) {
  reportFixture f;
  buildHawks(f);
  for (const char* name : {"/T001G001.SLG", "/T001G002.SLG"}) {
    std::filesystem::remove(f.directory() + name);
    std::filesystem::create_directory(f.directory() + name);
  }
  const std::string both =
      game1Unreadable + "scoreloft: T001G002.SLG: Unable to access game information.  Check the disk.\n";
  const std::string unread = "scoreloft: The games of this team could not be read.  Check the disk.\n";
  const std::string errs[reportCount] = {
      both,          both + unread,
      both + unread, both + unread,
      both + unread, both + "scoreloft: For the games selected, there are no stats entered for this player.\n",
  };
  for (int r = 0; r < reportCount; ++r) {
    const batchResult result = runBatch(reportArgs[r]);
    EXPECT_EQ(result.status, 1) << reportArgs[r][0];
    EXPECT_EQ(result.err, errs[r]) << reportArgs[r][0];
    EXPECT_EQ(result.out, "") << reportArgs[r][0];
  }
}

TEST(BatchDamage, SettingsThatCannotBeReadAreTheDefaultsAndNeverHang) {
  struct settingsCase {
    const char* what;
    void (*make)(const std::string& path);
  };
  const settingsCase cases[] = {
      {"a directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
      {"a link to an endless device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"a file of two megabytes of digits", [](const std::string& p) { writeBytes(p, std::string(2 << 20, '7')); }},
  };
  reportFixture f;
  buildHawks(f);
  batchResult defaults[reportCount];
  for (int r = 0; r < reportCount; ++r) defaults[r] = runBatch(reportArgs[r]);
  const std::string path = f.directory() + "/" + reportMgr::fileName;
  for (const settingsCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(path);
    for (int r = 0; r < reportCount; ++r) {
      const batchResult result = runBatch(reportArgs[r]);
      EXPECT_EQ(result.status, 0) << reportArgs[r][0];
      EXPECT_EQ(result.err, "") << reportArgs[r][0];
      EXPECT_EQ(result.out, defaults[r].out) << reportArgs[r][0];
    }
    std::filesystem::remove_all(path);
  }
}

// Files written a moment ago are read afresh by every report, but once in it:
// the schedule scan keeps what it read for the figures that follow. The box
// score's scan reads the head of every game (its season record), then its
// own game whole.
TEST(BatchDamage, EveryReportReadsEachGameFileOnce) {
  reportFixture f;
  buildHawks(f);
  const std::string paths[] = {f.directory() + "/T001G001.SLG", f.directory() + "/T001G002.SLG"};
  for (int r = 0; r < reportCount; ++r) {
    FailingFileOps ops;
    ScopedFileOps guard(ops);
    ASSERT_EQ(runBatch(reportArgs[r]).status, 0) << reportArgs[r][0];
    for (const std::string& path : paths) {
      int reads = 0;
      for (const std::string& line : ops.log()) reads += line == "read " + path;
      const bool ownGame = r == game1 && path == paths[0];
      EXPECT_EQ(reads, ownGame ? 2 : 1) << reportArgs[r][0] << " " << path;
      EXPECT_LE(ops.bytesReadFrom(path), readBytes(path).size() + (ownGame ? 256u : 0u)) << reportArgs[r][0];
    }
  }
}

// The roster reads no game file but for its title's years, and then only
// the schedule lines at the head of each, as the schedule does; the other
// reports read every file whole.
TEST(BatchDamage, TheRosterAndTheScheduleReadOnlyTheScheduleLines) {
  reportFixture f;
  buildHawks(f);
  const std::string paths[] = {f.directory() + "/T001G001.SLG", f.directory() + "/T001G002.SLG"};
  struct readCase {
    std::vector<std::string> args;
    bool rosterTitle;
    bool whole;  // else at most a block of the head, or nothing
    bool none;
  };
  const readCase cases[] = {
      {reportArgs[roster], true, false, false},
      {reportArgs[roster], false, false, true},
      {reportArgs[schedule], true, false, false},
      {reportArgs[seasonPlayers], true, true, false},
  };
  for (const readCase& c : cases) {
    SCOPED_TRACE(c.args[0] + (c.rosterTitle ? "" : " without its title"));
    {
      reportMgr settings(f.directory());
      rosterReport words = settings.getRosterRpt();
      words[rosterWord::title] = c.rosterTitle ? 1 : 0;
      ASSERT_EQ(settings.setRosterRpt(words), StoreResult::ok);
    }
    FailingFileOps ops;
    ScopedFileOps guard(ops);
    ASSERT_EQ(runBatch(c.args).status, 0);
    for (const std::string& path : paths) {
      const std::size_t size = readBytes(path).size();
      const std::size_t read = ops.bytesReadFrom(path);
      if (c.none) EXPECT_EQ(read, 0u) << path;
      else if (c.whole) EXPECT_EQ(read, size) << path;
      else EXPECT_TRUE(read > 0 && read <= 256 && read < size) << path << ": " << read << " of " << size;
    }
  }
}

// The check reads whole only the games it is to check (--game N, the
// splits); of the others it reads no more than the schedule scan does.
TEST(BatchDamage, TheCheckReadsWholeOnlyTheGamesItChecks) {
  reportFixture f;
  buildHawks(f);
  const std::string paths[] = {f.directory() + "/T001G001.SLG", f.directory() + "/T001G002.SLG"};
  struct readCase {
    std::vector<std::string> args;
    bool whole[2];  // which files are read whole
  };
  const readCase cases[] = {
      {{}, {true, true}},
      {{"--game", "2"}, {false, true}},
      {{"--game", "1"}, {true, false}},
      {{"--at", "home"}, {false, true}},
  };
  for (const readCase& c : cases) {
    std::vector<std::string> args = {"--team", "Hawks"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(args.size() > 2 ? args[2] + " " + args[3] : "every game");
    FailingFileOps ops;
    ScopedFileOps guard(ops);
    std::ostringstream out, err;
    ASSERT_LT(runBatchCheck(args, out, err), 2) << err.str();  // 1: findings, which do not matter here
    for (int g = 0; g < 2; ++g) {
      const std::size_t size = readBytes(paths[g]).size();
      const std::size_t read = ops.bytesReadFrom(paths[g]);
      // Read whole: after the scan's block of its head, all of it.
      if (c.whole[g]) EXPECT_GE(read, size) << paths[g];
      else EXPECT_TRUE(read > 0 && read <= 256 && read < size) << paths[g] << ": " << read << " of " << size;
    }
  }
}

// Two games on the same month and day against the same opponent at the same
// place, in different years: --game N takes the Nth game's own file.
TEST(BatchDamage, TheNthGameIsItsOwnFileWhenTwoShareADescription) {
  reportFixture f;
  f.makeTeam("Hawks", 7, 0);
  f.addPlayer("Diaz", "Al", 9, 5, 10, 160, 1, posPitcher);
  f.addGame("04/02/25", "Westside", locAway, gameNonconference);
  f.setScore(true, {1, 0, 0}, {0, 0, 0});
  f.setStats("Diaz", "Al", {{statSlot::atBats, 3}});
  // The same description a year later (the game directory refuses to add
  // one, but files copied in from elsewhere can hold it).
  const std::string first = f.directory() + "/T001G001.SLG";
  std::string later = readBytes(first);
  later.replace(later.find("4 2 25"), 6, "4 2 26");
  writeBytes(f.directory() + "/T001G002.SLG",
             linesWith(later, 3, "7 1 0 0 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"));
  f.current.reset();
  const batchResult one = runBatch({"game", "--team", "Hawks", "--game", "1"});
  const batchResult two = runBatch({"game", "--team", "Hawks", "--game", "2"});
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(two.status, 0) << two.err;
  EXPECT_NE(one.out.find("April 2, 2025"), std::string::npos) << one.out;
  EXPECT_NE(two.out.find("April 2, 2026"), std::string::npos) << two.out;
}

}  // namespace

namespace {

// A team file that cannot be read is named, not taken for no teams at all;
// one too large to be a team file is said to be so, not a disk failure.
TEST(BatchDamage, ATeamFileThatCannotBeReadOrIsTooLargeIsNamed) {
  const struct {
    const char* what;
    std::function<void(const std::string& path)> plant;
    std::string err;
  } cases[] = {
      {"line ends only", [](const std::string& path) { writeBytes(path, "\r\r\r\r"); },
       "scoreloft: There is no team named \"Hawks\" here.  The team file SLTM001.SLT could not be read.  Check the "
       "disk.\n"},
      {"a sparse file of 2 GiB",
       [](const std::string& path) {
         writeBytes(path, "\xE0 0\r\n7 0\r\nHawks\r\n");
         std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
       },
       "scoreloft: The file SLTM001.SLT is too large to be a team file, so it was not opened.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    ScopedWorkingDir here(dir.path());
    c.plant(dir.file("SLTM001.SLT"));
    const batchResult result = runBatch({"roster", "--team", "Hawks"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
