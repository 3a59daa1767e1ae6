// A change across the team's files: its journal is in place before the
// first file is touched and goes last; a failure at any file call leaves the
// whole old season (after one message) or the whole new one; another
// program's change in progress holds it off, and one left half made by a
// program that has gone is undone before it.
#include "storage/teamChange.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cubsSeason.h"
#include "storage/changeJournal.h"
#include "storage/journalFile.h"
#include "storage/rosterChange.h"
#include "storage/teamFileMgr.h"
#include "support/failingFileOps.h"
#include "support/unflushedFileOps.h"

namespace {

using files = std::map<std::string, std::string>;

struct changeCase {
  const char* name;
  std::function<StoreResult(CubsSeasonTest&)> make;
  const char* player;   // on the roster after the change, or null
  const char* missing;  // gone from the roster after the change, or null
};

std::ostream& operator<<(std::ostream& os, const changeCase& c) { return os << c.name; }

const changeCase changeCases[] = {
    {"AddPlayer",
     [](CubsSeasonTest& t) { return addPlayerToTeam(t.team, t.mgr(), playerNmGr("Diaz", "Ed", 5, 6, 0, 180, 2, 1)); },
     "Diaz, Ed", nullptr},
    {"EditPlayer",
     [](CubsSeasonTest& t) {
       return renamePlayerOnTeam(t.team, t.mgr(), playerName("Baker", "Bo"),
                                 playerNmGr("Barker", "Bo", 7, 5, 9, 160, 1, 4));
     },
     "Barker, Bo", "Baker, Bo"},
    {"RemovePlayer", [](CubsSeasonTest& t) { return removePlayerFromTeam(t.team, t.mgr(), "Cole, "); }, nullptr,
     "Cole, "},
    {"RemoveTeam", [](CubsSeasonTest& t) { return teamFileMgr(t.team).removeTeam("SLTM001.SLT", "Cubs"); }, nullptr,
     nullptr},
};

class TeamChangeTest : public CubsSeasonTest, public ::testing::WithParamInterface<changeCase> {
 protected:
  // Puts the files back as |season| has them, and opens the team afresh.
  void restore(const files& season) {
    for (const std::string& name : dir.names()) std::filesystem::remove(dir.file(name));
    for (const auto& [name, bytes] : season) writeBytes(dir.file(name), bytes);
    team.closeTeamFile();
    ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    games.reset();
    mgr();  // the game directory's own scan is no call of the change
    messages.clear();
  }
  // Whether the team object holds the roster of the season it should.
  void expectRoster(bool changed) {
    if (GetParam().player) {
      EXPECT_EQ(team.getPlayer(GetParam().player) != nullptr, changed);
    }
    if (GetParam().missing) {
      EXPECT_EQ(team.getPlayer(GetParam().missing) != nullptr, !changed);
    }
  }
};

// The kind and the ordinal among its kind of each call of |log|.
std::vector<std::pair<FileCall, int>> callsOf(const std::vector<std::string>& log) {
  std::vector<std::pair<FileCall, int>> calls;
  int seen[fileCallCount] = {};
  for (const std::string& line : log)
    for (int k = 0; k < fileCallCount; ++k) {
      const std::string name = fileCallName(static_cast<FileCall>(k));
      if (line.compare(0, name.size() + 1, name + " ") == 0) calls.emplace_back(static_cast<FileCall>(k), ++seen[k]);
    }
  return calls;
}

}  // namespace

// Whatever single file call fails, the files hold the whole old season, and
// the user has had one message, or the whole new one and no message; the
// team in memory holds the roster of its file, and no journal is left.
TEST_P(TeamChangeTest, AFailureAtAnyFileCallLeavesTheWholeOldSeasonOrTheWholeNewOne) {
  const files before = visibleFiles(dir);
  UnflushedFileOps unflushed;
  FailingFileOps clean(unflushed);
  {
    ScopedFileOps guard(clean);
    ASSERT_EQ(GetParam().make(*this), StoreResult::ok);
  }
  ASSERT_EQ(messages.texts(), std::vector<std::string>{});
  const files after = visibleFiles(dir);
  ASSERT_NE(after, before);

  int failedOld = 0, stillNew = 0;
  for (const auto& [call, nth] : callsOf(clean.log())) {
    SCOPED_TRACE(std::string("failing ") + fileCallName(call) + " #" + std::to_string(nth));
    restore(before);
    FailingFileOps ops(unflushed);
    ops.failNth(call, nth, call == FileCall::write ? ENOSPC : EIO);
    StoreResult result;
    {
      ScopedFileOps guard(ops);
      result = GetParam().make(*this);
    }
    const files now = visibleFiles(dir);
    if (now == after) {
      ++stillNew;
      EXPECT_EQ(result, StoreResult::ok);
      EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    } else {
      ++failedOld;
      EXPECT_EQ(now, before) << "neither the old season nor the new one";
      EXPECT_EQ(result, StoreResult::failed);
      EXPECT_EQ(messages.texts().size(), 1u) << ::testing::PrintToString(messages.texts());
    }
    if (std::string(GetParam().name) != "RemoveTeam") expectRoster(now == after);
  }
  EXPECT_GT(failedOld, 10);
  EXPECT_GT(stillNew, 0) << "a failed flush of the directory after the journal went changes nothing";
}

// The journal holds the whole change and is in place, flushed, before the
// first file of the team is touched; it goes after the last.
TEST_P(TeamChangeTest, TheJournalIsInPlaceBeforeTheFirstFileAndGoesAfterTheLast) {
  const std::string journal = dir.file("SLTM001.SLJ");
  FailingFileOps ops;
  {
    ScopedFileOps guard(ops);
    ASSERT_EQ(GetParam().make(*this), StoreResult::ok);
  }
  const std::vector<std::string>& log = ops.log();
  std::size_t placed = log.size(), firstTouched = log.size(), lastTouched = 0, removed = log.size();
  for (std::size_t i = 0; i < log.size(); ++i) {
    const std::string& line = log[i];
    if (line.rfind("link ", 0) == 0 && line.find("-> " + journal) != std::string::npos) placed = i;
    const bool touchesData = line.rfind("rename ", 0) == 0 && line.find(journal) == std::string::npos;
    if (touchesData) {
      firstTouched = std::min(firstTouched, i);
      lastTouched = i;
    }
    if (line == "unlink " + journal) removed = i;
  }
  ASSERT_LT(placed, log.size());
  EXPECT_LT(placed, firstTouched);
  ASSERT_LT(firstTouched, log.size());
  EXPECT_GT(removed, lastTouched);
  ASSERT_LT(removed, log.size());
  EXPECT_EQ(log[placed + 2].rfind("openDir ", 0), 0u) << "the directory is flushed once the journal has its name";
  EXPECT_FALSE(fileExists(journal));
}

INSTANTIATE_TEST_SUITE_P(Changes, TeamChangeTest, ::testing::ValuesIn(changeCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Another program in the middle of its own change of the team holds its
// journal: the change waits, then gives up with a message and touches
// nothing; the other program's journal stays.
TEST_F(CubsSeasonTest, AChangeOfAnotherProgramInProgressHoldsTheChangeOff) {
  changeJournal theirs;
  theirs.description = "Add Player \"Young, Cy\" of \"Cubs\"";
  const std::string theirText = journalText(theirs);
  writeBytes(dir.file("SLTM001.SLJ"), theirText);
  const int held = ::open(dir.file("SLTM001.SLJ").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const files before = visibleFiles(dir);
  {
    ScopedJournalWait shortWait(std::chrono::milliseconds(20));
    EXPECT_EQ(removePlayerFromTeam(team, mgr(), "Cole, "), StoreResult::failed);
  }
  ::close(held);
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{
                {"Another program is changing the files of this team.  Wait until it is done and make the change "
                 "again.",
                 MessageKind::information, mbOK}}));
  EXPECT_EQ(visibleFiles(dir), before);
  EXPECT_NE(team.getPlayer("Cole, "), nullptr);

  // Once it has gone, its journal is undone first and the change is made.
  messages.clear();
  EXPECT_EQ(removePlayerFromTeam(team, mgr(), "Cole, "), StoreResult::ok);
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"ScoreLoft was stopped in the middle of a change (Add Player \"Young, Cy\" of "
                                     "\"Cubs\").  Every file it had changed has been put back as it was."});
  EXPECT_EQ(team.getPlayer("Cole, "), nullptr);
  EXPECT_FALSE(fileExists(dir.file("SLTM001.SLJ")));
}
