#include "storage/reportMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "saveFailures.h"
#include "storage/messageSink.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

// |count| words of 1 with the given indexes 0, as the default lines.
std::string onesExcept(std::size_t count, std::initializer_list<std::size_t> zeros) {
  // The separator goes before every number but the first, so no space is left at the end:
  // onesExcept(4, {0, 2}) gives "0 1 0 1" and the line end.
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    bool zero = false;
    for (std::size_t z : zeros) zero = zero || z == i;
    out += (i ? " " : "") + std::string(zero ? "0" : "1");
  }
  return out + "\r\n";
}

// Holds 54 weights, indexes 0 to 53. Unlike the other lines it has negative values, such as the -5
// at index 21 that several tests look for.
const std::string ratingLine =
    "1 1 1 2 3 1 1 1 -1 -2 0 0 1 2 0 1 0 1 1 -1 -1 -5 -1 0 2 1 0 2 -1 -1 "
    "-1 -1 -1 1 1 -1 0 0 -1 3 2 1 -1 -1 -2 -1 0 1 -1 1 2 3 -3 1\r\n";

// The season leaders: the screen, all games, 2.0 plate appearances and 1.0
// innings per team game.
const std::string leadersLine = "1 0 0 0 20 10\r\n";

std::string defaultFile() {
  return onesExcept(79, {1, 2, 3}) + onesExcept(82, {1, 2, 3}) + onesExcept(83, {1, 2, 3, 4}) +
         onesExcept(73, {1, 2, 3}) + ratingLine + onesExcept(16, {1, 2}) + onesExcept(17, {1, 2, 3, 10}) + leadersLine;
}

class ReportMgrTest : public ::testing::Test {
 protected:
  ReportMgrTest() : guard(messages) {}
  std::string path() const { return dir.file("SLRPTS.RPT"); }

  ScratchDir dir;
  RecordingMessageSink messages;
  // Declared after messages, so it is destroyed first and the previous sink is back before the
  // recorder goes away.
  ScopedMessageSink guard;
};

}  // namespace

TEST_F(ReportMgrTest, WithoutAFileDefaultsAndNothingWrittenUntilASetter) {
  reportMgr mgr(dir.path());
  EXPECT_EQ(mgr.getPath(), path());
  EXPECT_FALSE(fileExists(path()));
  EXPECT_EQ(mgr.getRteRec()[16], 0);
  EXPECT_EQ(mgr.getRteRec()[21], -5);
  EXPECT_EQ(mgr.getRosterRpt()[10], 0);

  // Confirming the roster dialog unchanged writes all eight default lines.
  ASSERT_EQ(mgr.setRosterRpt(mgr.getRosterRpt()), StoreResult::ok);
  EXPECT_EQ(readBytes(path()), defaultFile());
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(ReportMgrTest, ReadsTheFileAndWritesTheSameBytes) {
  reportMgr first(dir.path());
  ratingRecord weights = first.getRteRec();
  weights[0] = -5;
  weights[53] = -32768;
  ASSERT_EQ(first.setRteRec(weights), StoreResult::ok);
  gameReport game = first.getGmRpt();
  game[78] = 65535;
  ASSERT_EQ(first.setGmRpt(game), StoreResult::ok);
  std::string written = readBytes(path());
  std::string gameLine = written.substr(0, written.find("\r\n"));
  EXPECT_EQ(std::count(gameLine.begin(), gameLine.end(), ' '), 78);
  EXPECT_EQ(gameLine.substr(gameLine.size() - 6), " 65535");

  reportMgr second(dir.path());
  EXPECT_EQ(second.getRteRec()[0], -5);
  EXPECT_EQ(second.getRteRec()[53], -32768);
  EXPECT_EQ(second.getGmRpt()[78], 65535);
  EXPECT_EQ(second.fileText(), written);
}

// A dialog confirmed unchanged writes nothing: the file holds those bytes
// already. A change, or a file another program changed since, is written.
TEST_F(ReportMgrTest, ASaveThatChangesNothingLeavesTheFileUnwritten) {
  reportMgr mgr(dir.path());
  ASSERT_EQ(mgr.setGmRpt(mgr.getGmRpt()), StoreResult::ok);  // creates the file
  FailingFileOps ops;
  ScopedFileOps opsGuard(ops);
  struct saveCase {
    const char* what;
    std::function<StoreResult()> save;
    int writes;
  };
  const saveCase cases[] = {
      {"the box score options unchanged", [&] { return mgr.setGmRpt(mgr.getGmRpt()); }, 0},
      {"the rating weights unchanged", [&] { return mgr.setRteRec(mgr.getRteRec()); }, 0},
      {"write() with nothing changed", [&] { return mgr.write(); }, 0},
      {"one word changed",
       [&] {
         rosterReport roster = mgr.getRosterRpt();
         roster[10] = 1;
         return mgr.setRosterRpt(roster);
       },
       1},
      {"the same word again", [&] { return mgr.setRosterRpt(mgr.getRosterRpt()); }, 0},
      {"the file changed by another program",
       [&] {
         std::string other = readBytes(path());
         other[0] = '1';
         writeBytes(path(), other);
         return mgr.setRosterRpt(mgr.getRosterRpt());
       },
       0},
      {"the file removed by another program",
       [&] {
         std::filesystem::remove(path());
         return mgr.setRosterRpt(mgr.getRosterRpt());
       },
       1},
  };
  for (const saveCase& c : cases) {
    ops.reset();
    EXPECT_EQ(c.save(), StoreResult::ok) << c.what;
    EXPECT_EQ(ops.count(FileCall::write) > 0, c.writes > 0) << c.what;
    EXPECT_EQ(ops.count(FileCall::rename), c.writes) << c.what;
    EXPECT_EQ(ops.count(FileCall::fsync) + ops.count(FileCall::fsyncDir), 2 * c.writes) << c.what;
    EXPECT_EQ(readBytes(path()), mgr.fileText()) << c.what;
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(ReportMgrTest, StaysInTheStartUpDirectoryAfterAChangeOfDirectory) {
  ScratchDir other;
  std::unique_ptr<reportMgr> mgr;
  {
    ScopedWorkingDir startUp(dir.path());
    mgr = std::make_unique<reportMgr>();
  }
  ScopedWorkingDir changed(other.path());
  ASSERT_EQ(mgr->setSchedRpt(mgr->getSchedRpt()), StoreResult::ok);
  EXPECT_TRUE(fileExists(path()));
  EXPECT_EQ(other.names(), std::vector<std::string>{});
}

TEST_F(ReportMgrTest, RootDirectoryPath) {
  // An empty directory and "/" both lead to the root, and the second must not give a double slash.
  EXPECT_EQ(reportMgr("").getPath(), "/SLRPTS.RPT");
  EXPECT_EQ(reportMgr("/").getPath(), "/SLRPTS.RPT");
}

// Before any choice is saved every report goes to the screen alone: most
// machines have no printer set up. A saved choice, the printer's too, is
// what the reports then take.
TEST_F(ReportMgrTest, TheStandardDestinationIsTheScreenAndASavedChoiceIsKept) {
  reportMgr standard(dir.path());
  using destinations = std::array<unsigned, 3>;
  auto of = [](const auto& record) { return destinations{record[0], record[1], record[2]}; };
  const destinations screenOnly{1, 0, 0};
  EXPECT_EQ(of(standard.getGmRpt()), screenOnly);
  EXPECT_EQ(of(standard.getTSRpt()), screenOnly);
  EXPECT_EQ(of(standard.getTSGRpt()), screenOnly);
  EXPECT_EQ(of(standard.getPSRpt()), screenOnly);
  EXPECT_EQ(of(standard.getRosterRpt()), screenOnly);
  EXPECT_EQ(of(standard.getSchedRpt()), screenOnly);
  EXPECT_EQ(of(standard.getLeadersRpt()), screenOnly);

  writeBytes(path(), "0 1 0" + defaultFile().substr(5));  // the game report to the printer
  reportMgr saved(dir.path());
  EXPECT_EQ(of(saved.getGmRpt()), (destinations{0, 1, 0}));
  EXPECT_EQ(of(saved.getTSGRpt()), screenOnly);
}

// A record whose line cannot be read whole keeps its defaults; the others
// are still read from their own lines.
TEST_F(ReportMgrTest, ShortOrMalformedFilesKeepDefaultsRecordByRecord) {
  std::string schedCustom = "1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  struct Case {
    const char* what;
    std::string file;
    bool gameDefault, schedDefault;
  };
  std::string lines[8];
  {
    std::istringstream in(defaultFile());
    for (std::string& l : lines) std::getline(in, l);
  }
  auto join = [&](int from, int to) {
    std::string out;
    for (int i = from; i < to; ++i) out += lines[i] + "\n";
    return out;
  };
  std::string customGame = "1 1 1" + std::string(onesExcept(79, {1, 2, 3})).substr(5);
  const Case cases[] = {
      {"empty", "", true, true},
      {"game line only", customGame, false, true},
      {"short game line", "1 1 1 0\r\n" + join(1, 5) + schedCustom, true, false},
      {"letters in the game line", "1 1 1 x" + customGame.substr(6) + join(1, 5) + schedCustom, true, false},
      {"LF line ends", customGame.substr(0, customGame.size() - 2) + "\n" + join(1, 5) + schedCustom, false, false},
      {"binary", std::string("\0\xff\xfe\r\n\x80", 6), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(path(), c.file);
    reportMgr mgr(dir.path());
    EXPECT_EQ(mgr.getGmRpt()[0], 1);
    EXPECT_EQ(mgr.getGmRpt()[1], c.gameDefault ? 0 : 1);
    EXPECT_EQ(mgr.getSchedRpt()[2], c.schedDefault ? 0 : 1);
    EXPECT_EQ(mgr.getSchedRpt()[3], c.schedDefault ? 1 : 0);
    EXPECT_EQ(mgr.getRteRec()[21], -5);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  }
}

// A file of an earlier version ends after the roster line: it is read
// whole, the leaders keep their defaults, and a save adds their line.
TEST_F(ReportMgrTest, AnEarlierFileWithoutTheLeadersLineIsReadAndExtended) {
  const std::string full = defaultFile();
  const std::string earlier = "1 1 1" + full.substr(5, full.size() - 5 - leadersLine.size());
  writeBytes(path(), earlier);
  reportMgr mgr(dir.path());
  EXPECT_EQ(mgr.getGmRpt()[1], 1);
  EXPECT_EQ(mgr.getLeadersRpt(), leadersReport());
  leadersReport leaders = mgr.getLeadersRpt();
  leaders[4] = 31;
  ASSERT_EQ(mgr.setLeadersRpt(leaders), StoreResult::ok);
  EXPECT_EQ(readBytes(path()), earlier + "1 0 0 0 31 10\r\n");
  EXPECT_EQ(reportMgr(dir.path()).getLeadersRpt(), leaders);
}

TEST_F(ReportMgrTest, FailingAnyCallOfASaveKeepsTheOldFile) {
  checkEveryFailure(dir, {path(), defaultFile(),
                          [&] {
                            reportMgr mgr(dir.path());
                            schedReport sched = mgr.getSchedRpt();
                            sched[1] = 1;
                            return mgr.setSchedRpt(sched);
                          },
                          "Unable to update report information.  Check the disk.",
                          "Error updating report information.  Check the disk."});
}

TEST_F(ReportMgrTest, FailedWriteKeepsTheNewValuesInMemory) {
  reportMgr mgr(dir.path());
  FailingFileOps ops;
  ops.failAll(FileCall::open);
  ScopedFileOps opsGuard(ops);
  PSReport ps = mgr.getPSRpt();
  ps[1] = 1;
  EXPECT_EQ(mgr.setPSRpt(ps), StoreResult::failed);
  EXPECT_EQ(mgr.getPSRpt()[1], 1);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update report information.  Check the disk."});
  EXPECT_FALSE(fileExists(path()));
}

// A settings file that is there but cannot be read is never replaced by a
// save: the user's other settings in it would be lost. The new values serve
// this run, and the user is told once.
TEST_F(ReportMgrTest, AFileThatCannotBeReadIsKeptAndTheNewValuesServeThisRun) {
  const std::string saved = "1 1 1" + defaultFile().substr(5);  // a custom game line
  struct Case {
    const char* what;
    std::function<void()> makeFile;
    bool failReads;          // every read fails through the seam
    bool startReadFromFile;  // the values in memory come from the file's start
  };
  const std::string oversized = saved + std::string(reportMgr::maxFileBytes, ' ');
  const Case cases[] = {
      {"read error", [&] { writeBytes(path(), saved); }, true, false},
      {"a directory", [&] { ASSERT_TRUE(std::filesystem::create_directory(path())); }, false, false},
      {"over the size limit", [&] { writeBytes(path(), oversized); }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(path());
    messages.clear();
    c.makeFile();
    FailingFileOps ops;
    if (c.failReads) ops.failAll(FileCall::read);
    ScopedFileOps opsGuard(ops);

    reportMgr mgr(dir.path());
    EXPECT_EQ(mgr.getGmRpt()[1], c.startReadFromFile ? 1 : 0);
    PSReport ps = mgr.getPSRpt();
    ps[1] = 1;
    EXPECT_EQ(mgr.setPSRpt(ps), StoreResult::failed);
    ratingRecord weights = mgr.getRteRec();
    weights[1] = -3;
    EXPECT_EQ(mgr.setRteRec(weights), StoreResult::failed);
    EXPECT_EQ(mgr.write(), StoreResult::failed);

    EXPECT_EQ(mgr.getPSRpt()[1], 1);
    EXPECT_EQ(mgr.getRteRec()[1], -3);
    EXPECT_EQ(mgr.getGmRpt()[1], c.startReadFromFile ? 1 : 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update report information.  Check the disk."});
    EXPECT_EQ(ops.count(FileCall::rename) + ops.count(FileCall::link) + ops.count(FileCall::unlink), 0);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"SLRPTS.RPT"});
    ops.reset();
    if (c.failReads) {
      EXPECT_EQ(readBytes(path()), saved);
    } else if (c.startReadFromFile) {
      EXPECT_EQ(readBytes(path()), oversized);
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(path()));
    }
  }
}

// The file could not be read at start, but can be by the time of a save: its
// settings are taken over, and only the record given replaces its own line.
TEST_F(ReportMgrTest, AFileReadableAgainByTheSaveKeepsItsOtherSettings) {
  const std::string saved = "1 1 1" + defaultFile().substr(5);
  writeBytes(path(), saved);
  FailingFileOps ops;
  ops.failNth(FileCall::read, 1);
  ScopedFileOps opsGuard(ops);
  reportMgr mgr(dir.path());
  ASSERT_EQ(mgr.getGmRpt()[1], 0);

  schedReport sched = mgr.getSchedRpt();
  sched[1] = 1;
  ASSERT_EQ(mgr.setSchedRpt(sched), StoreResult::ok);
  EXPECT_EQ(mgr.getGmRpt()[1], 1);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  reportMgr reread(dir.path());
  EXPECT_EQ(reread.getGmRpt()[1], 1);
  EXPECT_EQ(reread.getSchedRpt()[1], 1);
}
