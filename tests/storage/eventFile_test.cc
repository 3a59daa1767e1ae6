// The play-by-play file of a game: its name beside the game file, its
// records kept as lines, every way a file is refused, the write that is
// left out when nothing changes, and a change another program made.
#include "storage/eventFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/fileOps.h"
#include "storage/messageSink.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

using lines = std::vector<std::string>;

const char* const unreadable = "Unable to access play-by-play information.  Check the disk.";
const char* const damaged = "The play-by-play information is damaged.  It cannot be used.";
const char* const changed =
    "The play-by-play information was changed by another program and has been read again.  Enter the change again.";

const lines game = {"id,LAN202007230", "version,2", "info,visteam,SFN", "start,muncm001,\"Max Muncy\",1,1,3",
                    "play,1,1,muncm001,21,BBCX,7/F"};
const std::string gameBytes =
    "id,LAN202007230\r\nversion,2\r\ninfo,visteam,SFN\r\nstart,muncm001,\"Max Muncy\",1,1,3\r\n"
    "play,1,1,muncm001,21,BBCX,7/F\r\n";

class EventFileTest : public ::testing::Test {
 protected:
  std::string gamePath() const { return dir.file("T001G004.SLG"); }
  std::string playsPath() const { return dir.file("T001G004.SLE"); }

  ScratchDir dir;
  RecordingMessageSink messages;
  ScopedMessageSink sinkGuard{messages};
};

TEST(EventFilePath, TheGameFilesNameWithTheExtensionSLE) {
  EXPECT_EQ(eventFile::pathFor("/data/T001G004.SLG"), "/data/T001G004.SLE");
  EXPECT_EQ(eventFile::pathFor("T012G117.SLG"), "T012G117.SLE");
  EXPECT_EQ(eventFile::pathFor("/data.old/T001G004"), "/data.old/T001G004.SLE");
}

TEST_F(EventFileTest, RecordsWrittenWithCrLfAreReadBackAsTheyWere) {
  eventFile plays(gamePath());
  ASSERT_EQ(plays.write(game), StoreResult::ok);
  EXPECT_EQ(readBytes(playsPath()), gameBytes);
  eventFile again(gamePath());
  ASSERT_EQ(again.read(), StoreResult::ok);
  EXPECT_TRUE(again.exists());
  EXPECT_EQ(again.getLines(), game);
  EXPECT_EQ(messages.texts(), lines{});
}

TEST_F(EventFileTest, LineFeedsAloneAndBlankLinesAreRead) {
  writeBytes(playsPath(), "id,LAN202007230\n\nversion,2\n   \ninfo,visteam,SFN\r\n");
  eventFile plays(gamePath());
  ASSERT_EQ(plays.read(), StoreResult::ok);
  EXPECT_EQ(plays.getLines(), (lines{"id,LAN202007230", "version,2", "info,visteam,SFN"}));
}

TEST_F(EventFileTest, NoFileIsAGameWithoutPlays) {
  eventFile plays(gamePath());
  ASSERT_EQ(plays.read(), StoreResult::ok);
  EXPECT_FALSE(plays.exists());
  EXPECT_EQ(plays.getLines(), lines{});
  EXPECT_EQ(plays.write({}), StoreResult::ok);
  EXPECT_FALSE(fileExists(playsPath())) << "no records, no file";
  EXPECT_EQ(messages.texts(), lines{});
}

// Writing the records the file holds writes nothing, whatever its line
// ends; a change of one record rewrites it.
TEST_F(EventFileTest, TheSameRecordsAreNotWrittenAgain) {
  writeBytes(playsPath(),
             "id,LAN202007230\nversion,2\ninfo,visteam,SFN\nstart,muncm001,\"Max Muncy\",1,1,3\n"
             "play,1,1,muncm001,21,BBCX,7/F\n");
  FailingFileOps ops;
  ScopedFileOps guard(ops);
  eventFile plays(gamePath());
  ASSERT_EQ(plays.write(game), StoreResult::ok) << "read first, as it was not read";
  EXPECT_EQ(ops.count(FileCall::open), 0);
  EXPECT_EQ(ops.count(FileCall::rename), 0);

  lines more = game;
  more.push_back("play,1,1,bettm001,12,CFB*S,K");
  ASSERT_EQ(plays.write(more), StoreResult::ok);
  EXPECT_EQ(readBytes(playsPath()), gameBytes + "play,1,1,bettm001,12,CFB*S,K\r\n");
  EXPECT_EQ(plays.getLines(), more);
}

// A file that is no text of records, or too large, is refused whole with
// its message, holds no records, and is never written over.
TEST_F(EventFileTest, AFileThatIsNoTextOfRecordsIsRefusedAndKept) {
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"a line of no record", "id,LAN202007230\r\nplay ball\r\n", damaged},
      {"a record type in capitals", "id,LAN202007230\r\nPLAY,1,0,x,00,X,S8\r\n", damaged},
      {"no id record first", "version,2\r\nid,LAN202007230\r\n", damaged},
      {"a control character", "id,LAN202007230\r\ncom,\"a\x01\"\r\n", damaged},
      {"a NUL byte", std::string("id,LAN202007230\r\ncom,\"\0\"\r\n", 26), damaged},
      {"a line too long", "id,LAN202007230\r\ncom,\"" + std::string(eventFile::maxLineBytes, 'x') + "\"\r\n", damaged},
      {"a file too large", "id,LAN202007230\r\n" + std::string(eventFile::maxFileBytes, '\n'), unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(playsPath(), c.bytes);
    messages.clear();
    eventFile plays(gamePath());
    EXPECT_EQ(plays.read(), StoreResult::failed);
    EXPECT_EQ(plays.getLines(), lines{});
    EXPECT_EQ(plays.write(game), StoreResult::failed);
    EXPECT_EQ(messages.texts(), (lines{c.message, c.message})) << "the write reads again, and is refused again";
    EXPECT_EQ(readBytes(playsPath()), c.bytes);
  }
}

TEST_F(EventFileTest, AFileThatCannotBeReadIsRefused) {
  writeBytes(playsPath(), gameBytes);
  FailingFileOps ops;
  ops.failNth(FileCall::read, 1);
  ScopedFileOps guard(ops);
  eventFile plays(gamePath());
  EXPECT_EQ(plays.read(), StoreResult::failed);
  EXPECT_FALSE(plays.exists());
  EXPECT_EQ(messages.texts(), lines{unreadable});
  EXPECT_EQ(messages.files(), lines{playsPath()});
  ASSERT_EQ(plays.read(), StoreResult::ok) << "once the disk answers again";
  EXPECT_EQ(plays.getLines(), game);
}

TEST_F(EventFileTest, AWriteThatFailsKeepsTheOldFile) {
  writeBytes(playsPath(), gameBytes);
  eventFile plays(gamePath());
  ASSERT_EQ(plays.read(), StoreResult::ok);
  FailingFileOps ops;
  ops.failNth(FileCall::fsync, 1);
  {
    ScopedFileOps guard(ops);
    EXPECT_EQ(plays.write({"id,LAN202007240"}), StoreResult::failed);
  }
  EXPECT_EQ(messages.texts(), lines{"Unable to update play-by-play information.  Check the disk."});
  EXPECT_EQ(readBytes(playsPath()), gameBytes);
  EXPECT_EQ(plays.getLines(), game) << "the records are still the file's";
  EXPECT_EQ(dir.names(), lines{"T001G004.SLE"}) << "no temporary file is left";
}

// Another program changes the file between this one's read and its write
// (or makes it when there was none): the write is refused, the other's file
// stays and is read again, and the change made again is written.
TEST_F(EventFileTest, AChangeByAnotherProgramIsReadAgainNotOverwritten) {
  const struct {
    const char* name;
    bool existed;
  } cases[] = {{"a file changed", true}, {"a file made", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.existed) writeBytes(playsPath(), gameBytes);
    messages.clear();
    eventFile plays(gamePath());
    ASSERT_EQ(plays.read(), StoreResult::ok);
    const std::string theirs = "id,LAN202007250\r\nversion,2\r\n";
    writeBytes(playsPath(), theirs);
    EXPECT_EQ(plays.write({"id,LAN202007240"}), StoreResult::failed);
    EXPECT_EQ(messages.texts(), lines{changed});
    EXPECT_EQ(readBytes(playsPath()), theirs);
    EXPECT_EQ(plays.getLines(), (lines{"id,LAN202007250", "version,2"}));
    EXPECT_EQ(plays.write({"id,LAN202007240"}), StoreResult::ok);
    EXPECT_EQ(readBytes(playsPath()), "id,LAN202007240\r\n");
    ASSERT_EQ(removeEventFile(gamePath()), StoreResult::ok);
  }
}

TEST_F(EventFileTest, RemovingIsDoneWhenThereIsNoFile) {
  writeBytes(playsPath(), gameBytes);
  EXPECT_EQ(removeEventFile(gamePath()), StoreResult::ok);
  EXPECT_FALSE(fileExists(playsPath()));
  EXPECT_EQ(removeEventFile(gamePath()), StoreResult::ok);
  writeBytes(playsPath(), gameBytes);
  FailingFileOps ops;
  ops.failNth(FileCall::unlink, 1);
  ScopedFileOps guard(ops);
  EXPECT_EQ(removeEventFile(gamePath()), StoreResult::failed);
  EXPECT_TRUE(fileExists(playsPath()));
  EXPECT_EQ(messages.texts(), lines{}) << "the caller says what was not removed";
}

}  // namespace
