// The error paths of every reader of a data file: the file seam fails a
// chosen read, and the test checks what the user is told, word for word, and
// what the reader keeps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "cubsTeamTest.h"
#include "storage/fileOps.h"
#include "storage/reportMgr.h"
#include "storage/teamFileMgr.h"
#include "support/failingFileOps.h"

namespace {

const std::string gameUnreadable = "Unable to access game information.  Check the disk.";
const std::string teamUnreadable = "Unable to update team information.  Check the disk.";

// What the system's readFile gives for each kind of name.
struct ReadCase {
  const char* what;
  std::string (*make)(const ScratchDir& dir);  // makes the name, returns its path
  std::size_t limit;
  ssize_t result;
  int error;  // errno when result is -1
  std::string bytes;
};

const std::string sample = "12345678";

std::string plainFile(const ScratchDir& dir) {
  writeBytes(dir.file("plain"), sample);
  return dir.file("plain");
}

const ReadCase readCases[] = {
    {"a whole file", plainFile, 100, 8, 0, sample},
    {"a file exactly at the limit", plainFile, 8, 8, 0, sample},
    {"the start of a longer file", plainFile, 3, 3, 0, "123"},
    {"an empty file", [](const ScratchDir& d) { d.touch("empty"); return d.file("empty"); }, 100, 0, 0, ""},
    {"a missing file", [](const ScratchDir& d) { return d.file("missing"); }, 100, -1, ENOENT, ""},
    {"a directory", [](const ScratchDir& d) { return d.makeDir("folder"); }, 100, -1, EINVAL, ""},
    // Opening a pipe nobody writes to would wait for ever.
    {"a named pipe",
     [](const ScratchDir& d) {
       ::mkfifo(d.file("pipe").c_str(), 0600);
       return d.file("pipe");
     },
     100, -1, EINVAL, ""},
};

TEST(FileReads, WhatTheSystemReadGivesForEachKindOfName) {
  for (const ReadCase& c : readCases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string path = c.make(dir);
    std::string bytes = "left over";
    errno = 0;
    EXPECT_EQ(realFileOps().readFile(path, bytes, c.limit, nullptr), c.result);
    if (c.result < 0) {
      EXPECT_EQ(errno, c.error);
    }
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(FileReads, AWholeFileMayBeAsLargeAsAllowedAndNoLarger) {
  ScratchDir dir;
  const std::string path = dir.file("file");
  writeBytes(path, sample);
  std::string bytes;
  EXPECT_TRUE(readWholeFile(path, sample.size(), bytes));
  EXPECT_EQ(bytes, sample);
  EXPECT_FALSE(readWholeFile(path, sample.size() - 1, bytes));
  EXPECT_EQ(bytes, "");
  EXPECT_TRUE(readFileStart(path, sample.size() - 1, bytes));
  EXPECT_EQ(bytes, "1234567");
}

TEST(FileReads, TheDoubleFailsTheChosenReadAndLogsEveryOne) {
  ScratchDir dir;
  const std::string path = plainFile(dir);
  FailingFileOps ops;
  ops.failNth(FileCall::read, 2, EACCES);
  ScopedFileOps guard(ops);
  std::string bytes;
  EXPECT_TRUE(readWholeFile(path, 100, bytes));
  errno = 0;
  EXPECT_FALSE(readWholeFile(path, 100, bytes));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(bytes, "");
  EXPECT_TRUE(readFileStart(path, 100, bytes));
  EXPECT_EQ(ops.log(), (std::vector<std::string>{"read " + path, "read " + path + " (failed)", "read " + path}));
}

class ReadErrorsTest : public CubsTeamTest {
 protected:
  void SetUp() override {
    CubsTeamTest::SetUp();
    if (HasFatalFailure()) return;
    playedGame(scheduleItem("4/1/26", "Won", locHome, gameConference), 5, 3);
    playedGame(scheduleItem("4/2/26", "Lost", locAway, gameConference), 2, 4);
    ASSERT_EQ(messages.texts(), std::vector<std::string>{});
  }

  FailingFileOps ops;
};

TEST_F(ReadErrorsTest, AGameFileWhoseReadFailsIsUnreadableUntilItCanBeReadAgain) {
  const std::string path = dir.file("T001G001.SLG");
  {
    ops.failNth(FileCall::read, 1);
    ScopedFileOps guard(ops);
    gameFile game(path);
    EXPECT_EQ(game.needsRead(), 1);
    EXPECT_EQ(game.getTeamScore(), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{gameUnreadable});
    EXPECT_EQ(messages.messages().front().kind, MessageKind::error);
    EXPECT_EQ(messages.messages().front().buttons, unsigned{mbOK});

    // The next use reads it again, and now it can be read.
    messages.clear();
    ASSERT_NE(game.getPlayerRecList(), nullptr);
    EXPECT_EQ(game.needsRead(), 0);
    EXPECT_EQ(game.getTeamScore(), 5);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});

    // While every read fails, every use says so.
    ops.failAll(FileCall::read);
    game.setNeedsRead();
    EXPECT_EQ(game.getPlayerRecList(), nullptr);
    EXPECT_EQ(game.getPlayerRecList(), nullptr);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{gameUnreadable, gameUnreadable}));
  }
}

TEST_F(ReadErrorsTest, ATeamFileWhoseReadFailsLeavesTheOpenTeamAsItWas) {
  writeBytes(dir.file("SLTM002.SLT"), "\xE0 0\r\n7 1\r\nCardinals\r\nDiaz\r\nEd\r\n1 0 2 6 0 180 2 2\r\n");
  ops.failNth(FileCall::read, 1);
  ScopedFileOps guard(ops);
  EXPECT_EQ(team.openTeamFile("SLTM002.SLT"), StoreResult::failed);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{teamUnreadable});
  EXPECT_EQ(team.getTeamName(), "Cubs");
  EXPECT_EQ(team.getTeamFileName(), "SLTM001.SLT");
  EXPECT_EQ(team.getPlayerList().size(), 3u);

  messages.clear();
  EXPECT_EQ(team.openTeamFile("SLTM002.SLT"), StoreResult::ok);
  EXPECT_EQ(team.getTeamName(), "Cardinals");
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(ReadErrorsTest, AFileWhoseReadFailsIsLeftOutOfTheListsTheGameOnesWithTheirMessage) {
  writeBytes(dir.file("SLTM002.SLT"), "\xE0 0\r\n7 1\r\nCardinals\r\n");
  ops.failNth(FileCall::read, 1);
  ScopedFileOps guard(ops);
  teamFileMgr teams(team);
  EXPECT_EQ(teams.nameList(), std::vector<std::string>{"Cardinals"}) << "the Cubs' file was read first";

  ops.reset();
  ops.failNth(FileCall::read, 2);
  gameFileMgr scanned(team.getDirectory(), team.getTeamFileName(), team, current);
  std::vector<std::string> scheduled;
  for (const scheduleItem& item : scanned.getScheduleList()) scheduled.push_back(item.getDateOpntStr());
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled.front().find("Lost"), std::string::npos) << scheduled.front();
  EXPECT_EQ(messages.texts(), std::vector<std::string>{gameUnreadable});
  EXPECT_EQ(messages.files(), std::vector<std::string>{dir.file("T001G002.SLG")});
  EXPECT_EQ(scanned.unreadableGames(), std::vector<std::string>{dir.file("T001G002.SLG")});

  // Told once: the next scan, still failing, says nothing more; once the file
  // can be read it is back in the schedule.
  ops.reset();
  ops.failAll(FileCall::read);
  messages.clear();
  scanned.markListsStale();
  EXPECT_EQ(scanned.getScheduleList().size(), 0u);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{gameUnreadable}) << "only the game not told before";
  EXPECT_EQ(scanned.noGamesText(), "The games of this team could not be read.  Check the disk.");
  ops.reset();
  messages.clear();
  scanned.markListsStale();
  EXPECT_EQ(scanned.getScheduleList().size(), 2u);
  EXPECT_EQ(scanned.noGamesText(), "There are no games entered for this team.");
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(ReadErrorsTest, AGameWhoseReadFailsInTheSeasonFiguresIsReportedOnceAndLeftOut) {
  mgr().getScheduleList();
  ops.failNth(FileCall::read, 2);
  ScopedFileOps guard(ops);
  gameScores scores;
  teamTotalsRecord totals;
  winLossRecord record;
  mgr().getScrRec(scores, totals, record);
  EXPECT_EQ(ops.failuresInjected(), 1);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{gameUnreadable});
  EXPECT_EQ(record, (winLossRecord{.conference = {.won = 1}, .season = {.won = 1}}))
      << "only the game that was won counts";
}

TEST_F(ReadErrorsTest, SettingsWhoseReadFailsAreTheDefaultsAndTheFileIsKept) {
  const std::string path = dir.file(reportMgr::fileName);
  const reportMgr defaults(dir.path());
  ratingRecord weights = defaults.getRteRec();
  weights[0] = 9;
  {
    reportMgr settings(dir.path());
    ASSERT_EQ(settings.setRteRec(weights), StoreResult::ok);
  }
  const std::string saved = readBytes(path);

  ops.failNth(FileCall::read, 1);
  ScopedFileOps guard(ops);
  reportMgr settings(dir.path());
  EXPECT_EQ(settings.getRteRec(), defaults.getRteRec());
  EXPECT_EQ(readBytes(path), saved);
  EXPECT_EQ(reportMgr(dir.path()).getRteRec(), weights);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

}  // namespace
