// Another program changes a team, game or settings file between this
// program's read and its save: the save must not overwrite that change.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/playerList.h"
#include "records/scheduleItem.h"
#include "storage/fileBaseline.h"
#include "storage/gameFile.h"
#include "storage/messageSink.h"
#include "storage/reportMgr.h"
#include "storage/slTmFile.h"
#include "storage/teamFileMgr.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

const char* const teamChanged =
    "The team information was changed by another program and has been read again.  Enter the change again.";
const char* const gameChanged =
    "The game information was changed by another program and has been read again.  Enter the change again.";

const std::string cubs =
    "\xE0 0\r\n9 0\r\nCubs\r\n"
    "Adams\r\nAl\r\n1 0 4 6 1 190 3 1\r\n"
    "Baker\r\nBo\r\n1 0 7 5 9 160 1 4\r\n"
    "Cole\r\n\r\n1 0 9 5 10 170 0 8\r\n";

std::unique_ptr<playerNmGr> entry(const char* last, const char* first) {
  return std::make_unique<playerNmGr>(last, first, 0, 0, 0, 0, 0, 0);
}

// A scratch directory made the current one, holding the Cubs' team file and
// one game of theirs, with the storage messages recorded.
class OtherProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    writeBytes(dir.file("SLTM001.SLT"), cubs);
    slTmFile team;
    ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    writeBytes(gamePath(), gameFile::newGameText(scheduleItem("04/05/26", "Central", 0, 0), team.getPlayerList()));
  }
  std::string teamPath() const { return dir.file("SLTM001.SLT"); }
  std::string gamePath() const { return dir.file("T001G001.SLG"); }
  std::vector<std::string> bothFiles() const { return {"SLTM001.SLT", "T001G001.SLG"}; }

  ScratchDir dir;
  ScopedWorkingDir here{dir.path()};
  RecordingMessageSink messages;
  ScopedMessageSink sinkGuard{messages};
};

// Each change of the team meets a file in which another program has added a
// player since it was read: the change is refused with the message, the
// other program's file stays as it wrote it, the team is read again (with
// the other player, without the change), and the change entered again is
// saved along with the other program's.
TEST_F(OtherProgram, ATeamChangedElsewhereIsReadAgainNotOverwritten) {
  const struct {
    const char* name;
    std::function<StoreResult(slTmFile&)> change;
    StoreResult refused, saved;
    std::function<bool(const slTmFile&)> done;
  } cases[] = {
      {"add a player", [](slTmFile& t) { return t.addPlayer(entry("Young", "Cy")); }, StoreResult::failed,
       StoreResult::ok, [](const slTmFile& t) { return t.getPlayer("Young, Cy") != nullptr; }},
      {"rename the team", [](slTmFile& t) { return t.setTeamData("Cubbies", 7, 1); }, StoreResult::failed,
       StoreResult::ok, [](const slTmFile& t) { return t.getTeamName() == "Cubbies" && t.getInnings() == 7; }},
      {"edit a player", [](slTmFile& t) { return t.editPlayerName(playerName("Adams", "Al"), entry("Adams", "Alan")); },
       StoreResult::failed, StoreResult::ok, [](const slTmFile& t) { return t.getPlayer("Adams, Alan") != nullptr; }},
      {"remove a player", [](slTmFile& t) { return t.removePlayer("Baker, Bo"); }, StoreResult::failed, StoreResult::ok,
       [](const slTmFile& t) { return t.getPlayer("Baker, Bo") == nullptr; }},
      {"mark figures entered", [](slTmFile& t) { return t.setDataEntered(playerName("Cole", "")); },
       StoreResult::failed, StoreResult::ok,
       [](const slTmFile& t) { return t.getDataEntered(playerName("Cole", "")) == 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(teamPath(), cubs);
    messages.clear();
    slTmFile team, other;
    ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    ASSERT_EQ(other.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    ASSERT_EQ(other.addPlayer(entry("Jones", "Ann")), StoreResult::ok);
    const std::string otherBytes = readBytes(teamPath());

    EXPECT_EQ(c.change(team), c.refused);
    EXPECT_EQ(messages.messages(),
              (std::vector<RecordingMessageSink::Message>{{teamChanged, MessageKind::error, mbOK}}));
    EXPECT_EQ(readBytes(teamPath()), otherBytes);
    EXPECT_EQ(dir.names(), bothFiles());
    EXPECT_NE(team.getPlayer("Jones, Ann"), nullptr) << "the team is read again";
    EXPECT_FALSE(c.done(team)) << "the refused change is not kept";
    EXPECT_EQ(team.getPlayerList().size(), 4u);

    EXPECT_EQ(c.change(team), c.saved);
    EXPECT_EQ(messages.texts().size(), 1u);
    slTmFile reopened;
    ASSERT_EQ(reopened.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    EXPECT_TRUE(c.done(reopened));
    EXPECT_NE(reopened.getPlayer("Jones, Ann"), nullptr);

    // What this program has just written is its own: the other program
    // is now the one that must read again.
    EXPECT_EQ(other.setTeamData("Other", 9, 0), StoreResult::failed);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{teamChanged, teamChanged}));
    EXPECT_TRUE(c.done(other));
  }
}

// The same for each change of a game, while another program has entered
// Adams's figures.
TEST_F(OtherProgram, AGameChangedElsewhereIsReadAgainNotOverwritten) {
  statRecord adams{};
  adams[statSlot::runs] = 3;
  const struct {
    const char* name;
    std::function<StoreResult(gameFile&)> change;
    std::function<bool(gameFile&)> done;
  } cases[] = {
      {"score",
       [](gameFile& g) {
         gameScores s{};
         s[scoreIndex::innings] = 7;
         s[scoreIndex::teamScore] = 5;
         return g.setScores(s);
       },
       [](gameFile& g) { return g.getTeamScore() == 5; }},
      {"opponent figures",
       [](gameFile& g) {
         opntStatRecord slots{};
         slots[0] = 4;
         opntRecord record;
         record.setOpntRecord(slots);
         return g.setOpntRec(record);
       },
       [](gameFile& g) { return g.getOpntRec().getStats()[0] == 4; }},
      {"schedule item", [](gameFile& g) { return g.setSchedItem(scheduleItem("04/06/26", "Eagles", 1, 1)); },
       [](gameFile& g) { return g.getSchedItem().getOpponent() == "Eagles"; }},
      {"player figures",
       [](gameFile& g) {
         statRecord slots{};
         slots[statSlot::hits] = 2;
         return g.setPlayerRec(playerName("Baker", "Bo"), slots);
       },
       [](gameFile& g) {
         const playerRecord* r = g.getPlayerRec(playerName("Baker", "Bo"));
         return r != nullptr && r->getStats()[statSlot::hits] == 2;
       }},
      {"add a player", [](gameFile& g) { return g.addPlayer(playerName("Young", "Cy")); },
       [](gameFile& g) { return g.getPlayerRec(playerName("Young", "Cy")) != nullptr; }},
      {"rename a player",
       [](gameFile& g) {
         playerName renamed("Cole", "Nat");
         return g.editPlayer(playerName("Cole", ""), renamed);
       },
       [](gameFile& g) { return g.getPlayerRec(playerName("Cole", "Nat")) != nullptr; }},
      {"remove a player", [](gameFile& g) { return g.removePlayer("Baker, Bo"); },
       [](gameFile& g) { return g.getPlayerRec(playerName("Baker", "Bo")) == nullptr; }},
  };
  const std::string fresh = readBytes(gamePath());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(gamePath(), fresh);
    messages.clear();
    gameFile game(gamePath()), other(gamePath());
    ASSERT_EQ(other.setPlayerRec(playerName("Adams", "Al"), adams), StoreResult::ok);
    const std::string otherBytes = readBytes(gamePath());

    EXPECT_EQ(c.change(game), StoreResult::failed);
    EXPECT_EQ(messages.messages(),
              (std::vector<RecordingMessageSink::Message>{{gameChanged, MessageKind::error, mbOK}}));
    EXPECT_EQ(readBytes(gamePath()), otherBytes);
    EXPECT_EQ(dir.names(), bothFiles());
    EXPECT_EQ(game.needsRead(), 0);
    EXPECT_EQ(game.fileText(), otherBytes) << "the game is read again, without the refused change";

    EXPECT_EQ(c.change(game), StoreResult::ok);
    EXPECT_EQ(messages.texts().size(), 1u);
    gameFile reopened(gamePath());
    EXPECT_TRUE(c.done(reopened));
    const playerRecord* kept = reopened.getPlayerRec(playerName("Adams", "Al"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getStats(), adams) << "the other program's figures are kept";
  }
}

// Only what the file holds counts: the same bytes written again, or a file
// touched, lose nothing, and the save goes ahead.
TEST_F(OtherProgram, TheSameBytesWrittenAgainAreNoChange) {
  slTmFile team;
  ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  gameFile game(gamePath());

  std::remove(teamPath().c_str());
  writeBytes(teamPath(), cubs);
  const struct ::timespec later[2] = {{2000000000, 0}, {2000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, gamePath().c_str(), later, 0), 0);

  EXPECT_EQ(team.setTeamData("Cubbies", 9, 0), StoreResult::ok);
  EXPECT_EQ(game.setScores(gameScores{7}), StoreResult::ok);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(readBytes(teamPath()).substr(0, 17), "\xE0 0\r\n9 0\r\nCubbies");
}

// A file another program has removed is not made again by a save: the save
// fails as one of a file that cannot be read.
TEST_F(OtherProgram, AFileRemovedElsewhereIsNotMadeAgain) {
  slTmFile team;
  ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  gameFile game(gamePath());
  std::remove(teamPath().c_str());
  std::remove(gamePath().c_str());

  EXPECT_EQ(team.setTeamData("Cubbies", 7, 0), StoreResult::failed);
  EXPECT_EQ(team.getTeamName(), "Cubs") << "the old name is put back, as after any failed save";
  EXPECT_EQ(game.setScores(gameScores{7}), StoreResult::failed);
  EXPECT_EQ(game.needsRead(), 1);
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Unable to update team information.  Check the disk.",
                                                        "Unable to access game information.  Check the disk."}));
  EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

// A team read again may have a new name: the team lists are built anew.
TEST_F(OtherProgram, ATeamReadAgainIsListedByItsNewName) {
  slTmFile team, other;
  teamFileMgr teams(team);
  ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  ASSERT_EQ(teams.nameList(), std::vector<std::string>{"Cubs"});
  ASSERT_EQ(other.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  ASSERT_EQ(other.setTeamData("Cubbies", 9, 0), StoreResult::ok);

  EXPECT_EQ(team.addPlayer(entry("Young", "Cy")), StoreResult::failed);
  EXPECT_EQ(team.getTeamName(), "Cubbies");
  EXPECT_TRUE(teams.isStale());
  EXPECT_EQ(teams.nameList(), std::vector<std::string>{"Cubbies"});
}

// Two programs started in one directory share its settings: each keeps the
// other's choices, and a record given replaces only its own line.
TEST_F(OtherProgram, SettingsOfTwoProgramsAreBothKept) {
  reportMgr first(dir.path()), second(dir.path());
  rosterReport roster;
  roster[5] = 0;
  schedReport sched;
  sched[4] = 0;
  gameReport game;
  game[6] = 0;
  ASSERT_EQ(first.setRosterRpt(roster), StoreResult::ok);
  ASSERT_EQ(second.setSchedRpt(sched), StoreResult::ok);
  ASSERT_EQ(first.setGmRpt(game), StoreResult::ok);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});

  reportMgr reread(dir.path());
  EXPECT_EQ(reread.getRosterRpt(), roster);
  EXPECT_EQ(reread.getSchedRpt(), sched);
  EXPECT_EQ(reread.getGmRpt(), game);
  EXPECT_EQ(first.getSchedRpt(), sched) << "taken over from the other program";
  EXPECT_EQ(second.getGmRpt(), gameReport()) << "not yet read by the other program";
}

// What a save compares the file with: exactly the bytes, read no further
// than one past them.
TEST(FileBaselineTest, MatchesOnlyTheSameBytes) {
  ScratchDir dir;
  const std::string path = dir.file("file");
  fileBaseline baseline;
  EXPECT_TRUE(baseline.matches(path)) << "nothing known, nothing to compare";
  baseline.rememberMissing();
  EXPECT_TRUE(baseline.matches(path));
  writeBytes(path, "abc");
  EXPECT_FALSE(baseline.matches(path)) << "a file has appeared";

  baseline.remember("abc");
  EXPECT_TRUE(baseline.matches(path));
  for (const char* other : {"abd", "ab", "abcd", ""}) {
    SCOPED_TRACE(other);
    writeBytes(path, other);
    EXPECT_FALSE(baseline.matches(path));
  }
  writeBytes(path, "abc");
  FailingFileOps ops;
  ops.failNth(FileCall::read, 2);
  ScopedFileOps guard(ops);
  EXPECT_TRUE(baseline.matches(path));
  EXPECT_FALSE(baseline.matches(path)) << "a file that cannot be read";
  EXPECT_EQ(ops.log(), (std::vector<std::string>{"read " + path, "read " + path + " (failed)"}));
  baseline.forget();
  EXPECT_TRUE(baseline.matches(path));
}

}  // namespace
