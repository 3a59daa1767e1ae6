#include "storage/teamFileMgr.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

std::string teamText(const std::string& name) { return "\xE0 0\r\n9 0\r\n" + name + "\r\n"; }

class TeamFileMgrTest : public ::testing::Test {
 protected:
  ScratchDir dir;
  ScopedWorkingDir here{dir.path()};
  RecordingMessageSink messages;
  ScopedMessageSink sinkGuard{messages};
  slTmFile team;
};

TEST(TeamFileName, NumbersAreZeroPaddedToThreeDigits) {
  EXPECT_EQ(teamFileName(1), "SLTM001.SLT");
  EXPECT_EQ(teamFileName(10), "SLTM010.SLT");
  EXPECT_EQ(teamFileName(42), "SLTM042.SLT");
  EXPECT_EQ(teamFileName(100), "SLTM100.SLT");
  EXPECT_EQ(teamFileName(999), "SLTM999.SLT");
}

TEST_F(TeamFileMgrTest, ANewTeamTakesTheFirstFreeNumberAndIsOpened) {
  writeBytes(dir.file("SLTM001.SLT"), teamText("Cubs"));
  writeBytes(dir.file("SLTM003.SLT"), teamText("Reds"));
  teamFileMgr mgr(team);
  EXPECT_EQ(mgr.nameList(), (std::vector<std::string>{"Cubs", "Reds"}));

  ASSERT_EQ(mgr.addTeam("Blue Sox", 7, 1), StoreResult::ok);
  EXPECT_EQ(readBytes(dir.file("SLTM002.SLT")), "\xE0 0\r\n7 1\r\nBlue Sox\r\n");
  EXPECT_EQ(team.getTeamFileName(), "SLTM002.SLT");
  EXPECT_EQ(team.getTeamName(), "Blue Sox");
  EXPECT_EQ(team.getInnings(), 7);
  EXPECT_EQ(team.getTeamType(), 1);
  EXPECT_TRUE(mgr.isStale());
  EXPECT_EQ(mgr.nameList(), (std::vector<std::string>{"Blue Sox", "Cubs", "Reds"}));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});

  ASSERT_EQ(mgr.addTeam("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 9, 0), StoreResult::ok);
  EXPECT_EQ(readBytes(dir.file("SLTM004.SLT")), "\xE0 0\r\n9 0\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n");
}

TEST_F(TeamFileMgrTest, ANumberIsTakenByAnyExistingFileAndByLeftOverGamesOrPlays) {
  // SLTM001.SLT exists but holds no team header; it must not be replaced.
  writeBytes(dir.file("SLTM001.SLT"), "not a team");
  ::chmod(dir.file("SLTM001.SLT").c_str(), 0);
  // Team 2's file is gone but its games are not: a new team must not inherit them.
  writeBytes(dir.file("T002G001.SLG"), "1 1 1\r\nX\r\n0 1\r\n");
  // Nor the plays of team 3's games.
  writeBytes(dir.file("T003G005.SLE"), "id,LAN202007230\r\n");
  teamFileMgr mgr(team);
  ASSERT_EQ(mgr.addTeam("New", 9, 0), StoreResult::ok);
  EXPECT_EQ(team.getTeamFileName(), "SLTM004.SLT");
  ::chmod(dir.file("SLTM001.SLT").c_str(), 0644);
  EXPECT_EQ(readBytes(dir.file("SLTM001.SLT")), "not a team");
}

TEST_F(TeamFileMgrTest, NoFreeNumberAmong999) {
  for (int n = 1; n <= 999; ++n) writeBytes(dir.file(teamFileName(n)), "x");
  teamFileMgr mgr(team);
  EXPECT_EQ(mgr.addTeam("One Too Many", 9, 0), StoreResult::failed);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].text,
            "This directory contains the maximum number of teams.  Change directories to add a new team.");
  EXPECT_EQ(messages.messages()[0].kind, MessageKind::information);
  EXPECT_EQ(messages.messages()[0].buttons, unsigned{mbOK});
  EXPECT_EQ(team.teamExists(), 0);
}

TEST_F(TeamFileMgrTest, AFileThatCannotBeCreatedIsReportedAndNothingIsLeft) {
  writeBytes(dir.file("SLTM001.SLT"), teamText("Cubs"));
  ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  teamFileMgr mgr(team);
  for (FileCall call : {FileCall::open, FileCall::write, FileCall::fsync, FileCall::close, FileCall::link}) {
    SCOPED_TRACE(fileCallName(call));
    messages.clear();
    FailingFileOps ops;
    ops.failAll(call);
    ScopedFileOps opsGuard(ops);
    EXPECT_EQ(mgr.addTeam("Blue Sox", 7, 1), StoreResult::failed);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to add team.  Check the disk."});
    if (!messages.messages().empty()) {
      EXPECT_EQ(messages.messages()[0].kind, MessageKind::error);
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
    EXPECT_EQ(team.getTeamName(), "Cubs") << "the open team stays open";
  }
}

TEST_F(TeamFileMgrTest, ListsInByteOrderAndScanOrder) {
  writeBytes(dir.file("SLTM001.SLT"), teamText("aardvarks"));
  writeBytes(dir.file("SLTM002.SLT"), teamText("Zebras"));
  writeBytes(dir.file("SLTM003.SLT"), teamText("Zebras"));
  writeBytes(dir.file("SLTM004.SLT"), teamText("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  writeBytes(dir.file("SLTM05.SLT"), teamText("Not a team file name"));
  writeBytes(dir.file("sltm006.slt"), teamText("Nor this"));
  std::filesystem::create_directory(dir.file("SLTM007.SLT"));
  teamFileMgr mgr(team);
  EXPECT_EQ(mgr.nameList(), (std::vector<std::string>{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Zebras", "aardvarks"}));
  EXPECT_EQ(mgr.nameFileList(),
            (std::vector<teamEntry>{{"aardvarks", "SLTM001.SLT"},
                                    {"Zebras", "SLTM002.SLT"},
                                    {"Zebras", "SLTM003.SLT"},
                                    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "SLTM004.SLT"}}));
}

TEST_F(TeamFileMgrTest, UnreadableTeamFilesAreLeftOutOfTheLists) {
  writeBytes(dir.file("SLTM001.SLT"), "");
  writeBytes(dir.file("SLTM002.SLT"), "\xE0 0\r\n7");
  writeBytes(dir.file("SLTM003.SLT"), std::string("\0\0\0\xff\xfe", 5));
  writeBytes(dir.file("SLTM004.SLT"), teamText("Cubs"));
  writeBytes(dir.file("SLTM005.SLT"), "\xE0 0\r\n7 1\r\n" + std::string(100000, 'N'));
  teamFileMgr mgr(team);
  EXPECT_EQ(mgr.nameFileList(),
            (std::vector<teamEntry>{{"Cubs", "SLTM004.SLT"}, {std::string(26, 'N'), "SLTM005.SLT"}}));
}

// Remembers the largest number of bytes any read was allowed.
class LimitRecordingOps : public FailingFileOps {
 public:
  ssize_t readFile(const std::string& path, std::string& bytes, std::size_t limit, struct ::stat* info) override {
    if (limit > largestLimit) largestLimit = limit;
    return FailingFileOps::readFile(path, bytes, limit, info);
  }
  std::size_t largestLimit = 0;
};

TEST_F(TeamFileMgrTest, TheScanReadsOnlyTheStartOfAHugeTeamFile) {
  const std::string huge = dir.file("SLTM001.SLT");
  writeBytes(huge, teamText("Giants"));
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);  // sparse: costs no disk
  LimitRecordingOps ops;
  ScopedFileOps guard(ops);
  teamFileMgr mgr(team);
  EXPECT_EQ(mgr.nameFileList(), (std::vector<teamEntry>{{"Giants", "SLTM001.SLT"}}));
  EXPECT_EQ(ops.count(FileCall::read), 1);
  EXPECT_LE(ops.largestLimit, teamFileMgr::headerScanBytes);
  // Opening it as the team is refused: it is no team file this program
  // wrote, and the disk is not to blame.
  EXPECT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::failed);
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"The file SLTM001.SLT is too large to be a team file, so it was not opened."});
}

TEST_F(TeamFileMgrTest, ListsAreRebuiltOnlyWhenMarked) {
  writeBytes(dir.file("SLTM001.SLT"), teamText("Cubs"));
  teamFileMgr mgr(team);
  EXPECT_EQ(mgr.nameList(), std::vector<std::string>{"Cubs"});
  writeBytes(dir.file("SLTM002.SLT"), teamText("Reds"));
  EXPECT_EQ(mgr.nameList(), std::vector<std::string>{"Cubs"}) << "not rescanned while fresh";

  // renaming the open team marks the lists
  ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  ASSERT_EQ(team.setTeamData("Bears", 9, 0), StoreResult::ok);
  EXPECT_TRUE(mgr.isStale());
  EXPECT_EQ(mgr.nameList(), (std::vector<std::string>{"Bears", "Reds"}));

  // after a change of directory the marked lists show the new directory
  ScratchDir other;
  writeBytes(other.file("SLTM009.SLT"), teamText("Elsewhere"));
  ScopedWorkingDir there(other.path());
  mgr.markListsStale();
  EXPECT_EQ(mgr.nameFileList(), (std::vector<teamEntry>{{"Elsewhere", "SLTM009.SLT"}}));
}

}  // namespace
