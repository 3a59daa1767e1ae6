#include "storage/slTmFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "saveFailures.h"
#include "storage/messageSink.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

const std::string header = "\xE0 0\r\n7 1\r\nBlue Sox\r\n";
const std::string smithLines = "Smith\r\nJohn\r\n1 0 12 5 11 170 2 5\r\n";

std::unique_ptr<playerNmGr> player(const char* last, const char* first, std::uint16_t number = 0,
                                   std::uint16_t grade = 0) {
  return std::make_unique<playerNmGr>(last, first, number, 0, 0, 0, grade, 0);
}

class SlTmFileTest : public ::testing::Test {
 protected:
  void SetUp() override { writeBytes(dir.file("SLTM001.SLT"), header); }
  // Opens SLTM001.SLT in the scratch directory.
  void open() { ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok); }
  std::string fileNow() const { return readBytes(dir.file("SLTM001.SLT")); }

  ScratchDir dir;
  ScopedWorkingDir here{dir.path()};
  RecordingMessageSink messages;
  ScopedMessageSink sinkGuard{messages};
  slTmFile team;
};

TEST_F(SlTmFileTest, OpensTheHeaderAndRemembersWhereTheTeamIs) {
  EXPECT_EQ(team.teamExists(), 0);
  open();
  EXPECT_EQ(team.teamExists(), 1);
  EXPECT_EQ(team.getTeamName(), "Blue Sox");
  EXPECT_EQ(team.getInnings(), 7);
  EXPECT_EQ(team.getTeamType(), 1);
  EXPECT_EQ(team.getTeamFileName(), "SLTM001.SLT");
  EXPECT_EQ(team.getDirectory(), std::filesystem::current_path().string());
  EXPECT_EQ(team.getTeamFilePath(), std::filesystem::current_path().string() + "/SLTM001.SLT");
  EXPECT_TRUE(team.getPlayerList().empty());

  team.closeTeamFile();
  EXPECT_EQ(team.teamExists(), 0);
  EXPECT_EQ(team.getTeamFileName(), "");
  EXPECT_EQ(team.getDirectory(), "");
  EXPECT_EQ(team.getInnings(), 7) << "innings survive closing";
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(SlTmFileTest, ReadingThenWritingGivesTheSameBytes) {
  // an unusual marker and reserved number are written back unchanged
  const std::string file = "\xE1 7\r\n9 0\r\nRed Caps\r\n" + smithLines +
                           "Zorn\r\n\r\n0 1 99 9 11 -5 3 31\r\n";
  writeBytes(dir.file("SLTM001.SLT"), file);
  open();
  ASSERT_EQ(team.getPlayerList().size(), 2u);
  ASSERT_EQ(team.writeTeamFile(), StoreResult::ok);
  EXPECT_EQ(fileNow(), file);

  // a file with LF line ends reads alike and is written with CR LF
  writeBytes(dir.file("SLTM001.SLT"), "\xE0 0\n7 1\nBlue Sox\nSmith\nJohn\n1 0 12 5 11 170 2 5\n");
  open();
  ASSERT_EQ(team.writeTeamFile(), StoreResult::ok);
  EXPECT_EQ(fileNow(), header + smithLines);
}

TEST_F(SlTmFileTest, AnUnreadableFileOpensNothing) {
  open();
  const std::string oversized = header + std::string(slTmFile::maxFileBytes, '\n');
  const std::string unreadable = "Unable to update team information.  Check the disk.";
  const std::string tooLarge = "The file SLTM002.SLT is too large to be a team file, so it was not opened.";
  for (const auto& [bad, told] :
       std::vector<std::pair<std::string, std::string>>{{std::string(), unreadable},
                                                        {"\xE0 0\r\n", unreadable},
                                                        {"\xE0\r\n7 1\r\nName\r\n", unreadable},
                                                        {"\xE0 0\r\n7 1\r\n", unreadable},
                                                        {"\r\r\r\r", unreadable},
                                                        {oversized, tooLarge}}) {
    writeBytes(dir.file("SLTM002.SLT"), bad);
    messages.clear();
    EXPECT_EQ(team.openTeamFile("SLTM002.SLT"), StoreResult::failed) << '"' << bad.substr(0, 40) << '"';
    EXPECT_EQ(messages.texts(), std::vector<std::string>{told});
    EXPECT_EQ(team.getTeamFileName(), "SLTM001.SLT") << "the object is left as it was";
  }
  messages.clear();
  EXPECT_EQ(team.openTeamFile("SLTM404.SLT"), StoreResult::failed);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].kind, MessageKind::error);
  EXPECT_EQ(messages.messages()[0].buttons, unsigned{mbOK});
}

TEST_F(SlTmFileTest, ADamagedFileOpensWithWhatCouldBeReadAndIsToldOnce) {
  const std::string damagedText = "The team information is damaged.  Part of it could not be read.";
  const std::string jonesLines = "Jones\r\nAl\r\n1 0 3 6 0 180 1 1\r\n";
  struct teamCase {
    const char* what;
    std::string bytes;
    bool damaged;
    std::size_t players;
  };
  const teamCase cases[] = {
      {"whole", header + smithLines, false, 1},
      {"blank lines at the end", header + smithLines + "\r\n \r\n", false, 1},
      {"a roster entry cut short", header + smithLines + "Jones\r\nAl\r\n1 0 3", true, 1},
      {"a bad field ends the roster", header + "Jones\r\nAl\r\n1 0 x 6 0 180 1 1\r\n" + smithLines, true, 0},
      {"innings 0", "\xE0 0\r\n0 1\r\nBlue Sox\r\n" + smithLines, true, 1},
      {"innings 9", "\xE0 0\r\n9 1\r\nBlue Sox\r\n" + jonesLines, false, 1},
      {"innings 10", "\xE0 0\r\n10 1\r\nBlue Sox\r\n" + smithLines, true, 1},
      {"innings -7", "\xE0 0\r\n-7 1\r\nBlue Sox\r\n" + smithLines, true, 1},
      {"a NUL inside the team's name", std::string("\xE0 0\r\n7 1\r\nBlue\0Sox\r\n", 20) + smithLines, true, 1},
      {"a NUL inside a player's name", header + std::string("Sm\0ith\r\nJohn\r\n1 0 12 5 11 170 2 5\r\n", 35), true, 1},
      {"a negative uniform number", header + "Smith\r\nJohn\r\n1 0 -14 5 11 170 2 5\r\n", true, 1},
      {"a negative weight is a weight", header + "Smith\r\nJohn\r\n1 0 12 5 11 -5 2 5\r\n", false, 1},
  };
  for (const teamCase& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    writeBytes(dir.file("SLTM001.SLT"), c.bytes);
    ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    EXPECT_EQ(team.damaged(), c.damaged);
    EXPECT_EQ(team.getPlayerList().size(), c.players);
    EXPECT_EQ(messages.texts(), c.damaged ? std::vector<std::string>{damagedText} : std::vector<std::string>{});
    // Marking a player who has figures already changes nothing, so a
    // damaged file is left as it is; a real change writes what was read.
    if (c.players == 0) continue;
    const playerNmGr first = team.getPlayerList()[0];
    ASSERT_EQ(team.setDataEntered(first), StoreResult::ok);
    ASSERT_EQ(team.setDataEntered(first), StoreResult::ok);
    EXPECT_NE(fileNow(), c.bytes) << "the flag was set and written";
  }
  // A damaged file with the flag set already is not rewritten.
  const std::string flagged = header + "Smith\r\nJohn\r\n1 1 12 5 11 170 2 5\r\nJunk";
  writeBytes(dir.file("SLTM001.SLT"), flagged);
  ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  ASSERT_TRUE(team.damaged());
  EXPECT_EQ(team.setDataEntered(team.getPlayerList()[0]), StoreResult::ok);
  EXPECT_EQ(fileNow(), flagged);
}

TEST_F(SlTmFileTest, AddingAndRemovingPlayersRewritesTheFile) {
  open();
  ASSERT_EQ(team.addPlayer(std::make_unique<playerNmGr>("Smith", "John", 12, 5, 11, 170, 2, 5)), StoreResult::ok);
  EXPECT_EQ(fileNow(), header + smithLines);
  ASSERT_EQ(team.addPlayer(player("Adams", "Al")), StoreResult::ok);
  EXPECT_EQ(team.addPlayer(player("Smith", "John", 99)), StoreResult::namesTaken) << "a second John Smith";
  EXPECT_EQ(team.getPlayer("Smith, John")->uniformNumber, 12);
  EXPECT_EQ(fileNow(), header + "Adams\r\nAl\r\n1 0 0 0 0 0 0 0\r\n" + smithLines);

  // without statistics his lines go; with statistics they stay, inactive
  EXPECT_EQ(team.removePlayer("Adams, Al"), StoreResult::ok);
  EXPECT_EQ(fileNow(), header + smithLines);
  EXPECT_EQ(team.setDataEntered(playerName("Smith", "John")), StoreResult::ok);
  EXPECT_EQ(team.removePlayer("Smith, John"), StoreResult::ok);
  EXPECT_EQ(fileNow(), header + "Smith\r\nJohn\r\n0 1 12 5 11 170 2 5\r\n");
  EXPECT_EQ(team.removePlayer("Nobody, Here"), StoreResult::ok);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(SlTmFileTest, TheMarkIsClearedAndWrittenOrKeptWhenTheWriteFails) {
  open();
  ASSERT_EQ(team.addPlayer(player("Smith", "John", 12)), StoreResult::ok);
  const std::string unmarked = fileNow();
  ASSERT_EQ(team.setDataEntered(playerName("Smith", "John")), StoreResult::ok);
  const std::string marked = fileNow();
  {
    FailingFileOps ops;
    ops.failNth(FileCall::rename, 1);
    ScopedFileOps failing(ops);
    EXPECT_EQ(team.clearDataEntered(playerName("Smith", "John")), StoreResult::failed);
  }
  EXPECT_EQ(fileNow(), marked);
  EXPECT_EQ(team.getDataEntered(playerName("Smith", "John")), 1) << "the roster keeps what the file holds";
  EXPECT_EQ(team.clearDataEntered(playerName("Smith", "John")), StoreResult::ok);
  EXPECT_EQ(fileNow(), unmarked);
  EXPECT_EQ(team.clearDataEntered(playerName("Nobody", "Here")), StoreResult::ok);
}

TEST_F(SlTmFileTest, TheFortyFirstPlayerIsRefusedAndTheFileIsUnchanged) {
  open();
  for (int i = 0; i < 40; ++i) ASSERT_EQ(team.addPlayer(player("P", std::to_string(100 + i).c_str())), StoreResult::ok);
  const std::string before = fileNow();
  EXPECT_EQ(team.addPlayer(player("Q", "Late")), StoreResult::failed);
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{
                "A player cannot be added.  This team already has the maximum number of players."});
  EXPECT_EQ(messages.messages()[0].kind, MessageKind::error);
  EXPECT_EQ(fileNow(), before);
  EXPECT_EQ(team.getPlayerList().size(), 40u);
}

// Several players at once go into one write, or none of them: past the
// roster's 40, or when the write fails. Those already there are passed over.
TEST_F(SlTmFileTest, PlayersAddedTogetherInOneWriteOrNotAtAll) {
  writeBytes(dir.file("SLTM001.SLT"), header + smithLines);
  open();
  std::vector<playerNmGr> three = {*player("Young", "Cy", 4), *player("Smith", "John", 99), *player("Adams", "Al", 1)};
  FailingFileOps ops;
  ops.failNth(FileCall::rename, 1);
  {
    ScopedFileOps guard(ops);
    EXPECT_EQ(team.addPlayers(three), StoreResult::failed);
    EXPECT_EQ(team.getPlayerList().size(), 1u);
    EXPECT_EQ(team.addPlayers(three), StoreResult::ok);
    EXPECT_EQ(ops.count(FileCall::rename), 2);
    EXPECT_EQ(team.addPlayers(three), StoreResult::ok);
    EXPECT_EQ(ops.count(FileCall::rename), 2) << "all of them there already";
  }
  EXPECT_EQ(fileNow(),
            header + "Adams\r\nAl\r\n1 0 1 0 0 0 0 0\r\n" + smithLines + "Young\r\nCy\r\n1 0 4 0 0 0 0 0\r\n");

  std::vector<playerNmGr> many;
  for (int i = 0; i < 38; ++i) many.push_back(*player("Many", std::to_string(i).c_str()));
  messages.clear();
  const std::string before = fileNow();
  EXPECT_EQ(team.addPlayers(many), StoreResult::failed);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{
                                  "A player cannot be added.  This team already has the maximum number of players."});
  EXPECT_EQ(fileNow(), before);
  EXPECT_EQ(team.getPlayerList().size(), 3u);
  many.pop_back();
  EXPECT_EQ(team.addPlayers(many), StoreResult::ok);
  EXPECT_EQ(team.getPlayerList().size(), 40u);

  // The stats mark of several players in one write.
  ASSERT_EQ(team.setDataEntered({playerName("Adams", "Al"), playerName("Young", "Cy"), playerName("No", "One")}),
            StoreResult::ok);
  EXPECT_EQ(team.getPlayer("Adams, Al")->dataEntered, 1);
  EXPECT_EQ(team.getPlayer("Young, Cy")->dataEntered, 1);
  EXPECT_EQ(team.getPlayer("Smith, John")->dataEntered, 0);
}

TEST_F(SlTmFileTest, EditingCarriesTheFlagsAndNeverMergesTwoPlayers) {
  open();
  ASSERT_EQ(team.addPlayer(player("Smith", "John", 12)), StoreResult::ok);
  ASSERT_EQ(team.addPlayer(player("Jones", "Bo", 3)), StoreResult::ok);
  ASSERT_EQ(team.setDataEntered(playerName("Smith", "John")), StoreResult::ok);
  ASSERT_EQ(team.removePlayer("Smith, John"), StoreResult::ok);  // stays, inactive

  EXPECT_EQ(team.editPlayerName(playerName("Smith", "John"), player("Smyth", "Jon", 21)), StoreResult::ok);
  EXPECT_EQ(team.getPlayer("Smith, John"), nullptr);
  const playerNmGr* renamed = team.getPlayer("Smyth, Jon");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->active, 0);
  EXPECT_EQ(renamed->dataEntered, 1);
  EXPECT_EQ(renamed->uniformNumber, 21);

  // a rename onto another player's names changes nothing
  const std::string before = fileNow();
  EXPECT_EQ(team.editPlayerName(playerName("Smyth", "Jon"), player("Jones", "Bo", 7)), StoreResult::namesTaken);
  EXPECT_EQ(team.getPlayerList().size(), 2u);
  EXPECT_EQ(team.getPlayer("Jones, Bo")->uniformNumber, 3);
  EXPECT_EQ(fileNow(), before);
  // details only: the same names
  EXPECT_EQ(team.editPlayerName(playerName("Jones", "Bo"), player("Jones", "Bo", 8)), StoreResult::ok);
  EXPECT_EQ(team.getPlayer("Jones, Bo")->uniformNumber, 8);
  EXPECT_EQ(team.editPlayerName(playerName("No", "One"), player("X", "Y")), StoreResult::ok);
  EXPECT_EQ(team.getPlayerList().size(), 2u);
}

TEST_F(SlTmFileTest, TeamDataIsCutAndMarksTheDirectory) {
  open();
  int marked = 0;
  team.setTeamDataChangedHook([&] { ++marked; });
  EXPECT_EQ(team.setTeamData("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 9, 0), StoreResult::ok);
  EXPECT_EQ(team.getTeamName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(fileNow(), "\xE0 0\r\n9 0\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n");
}

TEST_F(SlTmFileTest, QueriesOfTheRoster) {
  open();
  ASSERT_EQ(team.addPlayer(player("Adams", "A", 7, 2)), StoreResult::ok);
  ASSERT_EQ(team.addPlayer(player("Baker", "B", 3, 0)), StoreResult::ok);
  ASSERT_EQ(team.addPlayer(player("Cole", "C", 7, 5)), StoreResult::ok);
  ASSERT_EQ(team.addPlayer(player("Diaz", "D", 1, 2)), StoreResult::ok);
  auto lastNames = [](const std::vector<const playerNmGr*>& list) {
    std::string out;
    for (const playerNmGr* e : list) out += e->getLastName().substr(0, 1);
    return out;
  };
  std::vector<const playerNmGr*> list;
  team.getPlListSortNum(list);
  EXPECT_EQ(lastNames(list), "DBCA") << "equal numbers in reverse roster order";
  list.clear();
  team.getPlListGrAscend(list);
  EXPECT_EQ(lastNames(list), "BAD") << "grade 5 is left out";
  list.clear();
  team.getPlListGrDescend(list);
  EXPECT_EQ(lastNames(list), "ADB");

  std::vector<std::string> names{"Aaron, Z", "Zulu, Q"};
  EXPECT_EQ(team.getPlayerNames(names), 4);
  EXPECT_EQ(names, (std::vector<std::string>{"Aaron, Z", "Adams, A", "Baker, B", "Cole, C", "Diaz, D",
                                             "Zulu, Q"}));

  EXPECT_EQ(team.getDataEntered("Nobody, Here"), 1);
  EXPECT_EQ(team.getDataEntered("Adams, A"), 0);
  EXPECT_EQ(team.getDataEntered(playerName("Nobody", "Here")), 0);
  EXPECT_EQ(team.setDataEntered(playerName("Nobody", "Here")), StoreResult::ok);
  ASSERT_EQ(team.setDataEntered(playerName("Adams", "A")), StoreResult::ok);
  EXPECT_EQ(team.getDataEntered("Adams, A"), 1);
  EXPECT_EQ(team.getDataEntered(playerName("Adams", "A")), 1);
}

TEST_F(SlTmFileTest, EveryFailedSaveKeepsTheOldFile) {
  checkEveryFailure(dir, SaveUnderTest{dir.file("SLTM001.SLT"), header,
                                       [] {
                                         slTmFile t;
                                         if (t.openTeamFile("SLTM001.SLT") != StoreResult::ok)
                                           return StoreResult::failed;
                                         return t.setTeamData("Red Sox", 9, 0);
                                       },
                                       "Unable to update team information.  Check the disk.",
                                       "Error updating team information.  Check the disk."});
}

TEST_F(SlTmFileTest, AFailedWriteUndoesAddPlayerAndSetTeamData) {
  open();
  FailingFileOps ops;
  ops.failAll(FileCall::rename);
  ScopedFileOps opsGuard(ops);
  EXPECT_EQ(team.addPlayer(player("Smith", "John")), StoreResult::failed);
  EXPECT_TRUE(team.getPlayerList().empty());
  EXPECT_EQ(team.setTeamData("Other", 3, 0), StoreResult::failed);
  EXPECT_EQ(team.getTeamName(), "Blue Sox");
  EXPECT_EQ(team.getInnings(), 7);
  EXPECT_EQ(team.getTeamType(), 1);
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Error updating team information.  Check the disk.",
                                                        "Error updating team information.  Check the disk."}));
  EXPECT_EQ(fileNow(), header);
}

// The roster goes on matching the file after a failed write: a later save
// (any change of the team) must not write what was refused.
TEST_F(SlTmFileTest, AFailedWriteUndoesEditAndRemovePlayer) {
  writeBytes(dir.file("SLTM001.SLT"), header + smithLines + "Smith\r\nJon\r\n1 1 7 6 1 190 3 2\r\n");
  open();
  {
    FailingFileOps ops;
    ops.failAll(FileCall::rename);
    ScopedFileOps opsGuard(ops);
    EXPECT_EQ(team.editPlayerName(playerName("Smith", "John"), player("Smythe", "Johnny", 21)), StoreResult::failed);
    EXPECT_EQ(team.removePlayer("Smith, Jon"), StoreResult::failed) << "with statistics: made inactive";
    EXPECT_EQ(team.removePlayer("Smith, John"), StoreResult::failed) << "without: deleted";
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>(3, "Error updating team information.  Check the disk."));
  EXPECT_EQ(team.getPlayer("Smythe, Johnny"), nullptr);
  ASSERT_NE(team.getPlayer("Smith, John"), nullptr);
  EXPECT_EQ(team.getPlayer("Smith, John")->uniformNumber, 12);
  ASSERT_NE(team.getPlayer("Smith, Jon"), nullptr);
  EXPECT_EQ(team.getPlayer("Smith, Jon")->active, 1);
  ASSERT_EQ(team.setTeamData("Blue Sox", 7, 1), StoreResult::ok);
  EXPECT_EQ(fileNow(), header + smithLines + "Smith\r\nJon\r\n1 1 7 6 1 190 3 2\r\n");
}

TEST_F(SlTmFileTest, AReadOnlyDirectoryKeepsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  open();
  ::chmod(dir.path().c_str(), 0555);
  EXPECT_EQ(team.setTeamData("Other", 3, 0), StoreResult::failed);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update team information.  Check the disk."});
  EXPECT_EQ(fileNow(), header);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
}

}  // namespace
