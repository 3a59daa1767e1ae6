#include "storage/gameFileMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "cubsTeamTest.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "storage/teamFileMgr.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"

namespace {

const std::string zeros40 = [] {
  std::string s = "0";
  for (int i = 1; i < 40; ++i) s += " 0";
  return s;
}();
const std::string zeros30 = [] {
  std::string s = "0";
  for (int i = 1; i < 30; ++i) s += " 0";
  return s;
}();
const std::string zeros53 = [] {
  std::string s = "0";
  for (int i = 1; i < 53; ++i) s += " 0";
  return s;
}();

// A play-by-play file's records.
const std::string plays = "id,LAN202007230\r\nversion,2\r\n";

scheduleItem game(const char* date, const char* opponent, std::uint16_t location = locHome,
                  std::uint16_t type = gameNonconference) {
  return scheduleItem(date, opponent, location, type);
}

class GameFileMgrTest : public CubsTeamTest {
 protected:
  // Writes a game file of this team directly.
  void putGame(int number, const scheduleItem& item) {
    writeBytes(dir.file("T001G" + threeDigits(number) + ".SLG"), gameFile::newGameText(item, team.getPlayerList()));
  }
  std::vector<std::string> descriptions() {
    schedList list;
    mgr().getDateOpntStrings(list);
    return list.items();
  }
};

TEST_F(GameFileMgrTest, NamesFollowTheTeamNumber) {
  EXPECT_EQ(mgr().filePrefix(), dir.path() + "/T001G");
  EXPECT_EQ(mgr().dirPrefix(), dir.path() + "/");
  gameFileMgr root("", "SLTM042.SLT", team, current);
  EXPECT_EQ(root.filePrefix(), "/T042G");
  gameFileMgr slashed("/data/", "SLTM117.SLT", team, current);
  EXPECT_EQ(slashed.filePrefix(), "/data/T117G");
}

TEST_F(GameFileMgrTest, ANewGameTakesTheFirstFreeNumberAndIsOpened) {
  putGame(1, game("4/20/26", "Late"));
  putGame(3, game("4/1/26", "Early"));
  ASSERT_EQ(mgr().addGame(game("4/10/26", "Middle", locAway, gameConference)), StoreResult::ok);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  const std::string path = dir.file("T001G002.SLG");
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->getPath(), path);
  EXPECT_EQ(readBytes(path), "4 10 26\r\nMiddle\r\n1 0\r\n" + zeros40 + "\r\n" + zeros30 + "\r\n" +
                                 "Adams\r\nAl\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n" +
                                 "Baker\r\nBo\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n" +
                                 "Cole\r\n\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n");
  EXPECT_TRUE(mgr().isStale());
  EXPECT_EQ(descriptions(), (std::vector<std::string>{"Apr  1  Early                        HOME",
                                                      "Apr 10  Middle                       AWAY",
                                                      "Apr 20  Late                         HOME"}));
  ASSERT_EQ(mgr().getDFList().size(), 3u);
  EXPECT_EQ(mgr().getDFList()[1], (gameEntry{"Apr 10  Middle                       AWAY", path}));
}

TEST_F(GameFileMgrTest, TheScheduleOrderUsesTheYearWindowAndKeepsScanOrderOnOneDate) {
  putGame(1, game("4/5/26", "First scanned"));
  putGame(2, game("4/5/26", "Second scanned"));
  putGame(3, game("4/5/99", "In 1999"));
  putGame(4, game("4/5/68", "In 2068"));
  putGame(5, game("3/5/26", "In March"));
  std::vector<std::string> opponents;
  for (const scheduleItem& item : mgr().getScheduleList()) opponents.push_back(item.getOpponent());
  EXPECT_EQ(opponents, (std::vector<std::string>{"In 1999", "In March", "First scanned", "Second scanned", "In 2068"}));
}

TEST_F(GameFileMgrTest, AFileWithoutAReadableScheduleItemIsNoGameButKeepsItsNumber) {
  writeBytes(dir.file("T001G001.SLG"), "garbage");
  writeBytes(dir.file("T001G002.SLG"), "");
  writeBytes(dir.file("T002G003.SLG"), gameFile::newGameText(game("4/5/26", "Other team"), playerList()));
  putGame(4, game("4/5/26", "Ours"));
  EXPECT_EQ(descriptions(), std::vector<std::string>{"Apr  5  Ours                         HOME"});
  ASSERT_EQ(mgr().addGame(game("4/6/26", "Next")), StoreResult::ok);
  EXPECT_EQ(current->getPath(), dir.file("T001G003.SLG"));
  EXPECT_EQ(readBytes(dir.file("T001G001.SLG")), "garbage");
}

TEST_F(GameFileMgrTest, ADuplicateIsRefusedWhateverItsYearAndType) {
  putGame(1, game("4/5/96", "Central", locAway, gameConference));
  EXPECT_EQ(mgr().gameExists(game("4/5/26", "Central", locAway, gameTournament)), 1);
  EXPECT_EQ(mgr().gameExists(game("4/5/96", "Central", locHome, gameConference)), 0);
  EXPECT_EQ(mgr().addGame(game("4/5/97", "Central", locAway)), StoreResult::failed);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0],
            (RecordingMessageSink::Message{
                "A game with this opponent, date, and location already exists--another cannot be added.",
                MessageKind::information, mbOK}));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G001.SLG"}));
  EXPECT_EQ(current, nullptr);
}

TEST_F(GameFileMgrTest, TheFortyFirstGameIsRefused) {
  for (int n = 1; n <= 40; ++n) putGame(n * 2, game(("5/" + std::to_string(n % 28 + 1) + "/" + std::to_string(n)).c_str(), "Team"));
  EXPECT_EQ(mgr().getDFList().size(), 40u);
  EXPECT_EQ(mgr().addGame(game("6/1/26", "One Too Many")), StoreResult::failed);
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{
                {"A game cannot be added.  This team already has the maximum number of games.",
                 MessageKind::information, mbOK}}));
  EXPECT_EQ(fileExists(dir.file("T001G001.SLG")), false);
}

TEST_F(GameFileMgrTest, NoFreeNumberAmong999) {
  for (int n = 1; n <= 999; ++n) writeBytes(dir.file("T001G" + threeDigits(n) + ".SLG"), "x");
  EXPECT_EQ(mgr().addGame(game("6/1/26", "Anyone")), StoreResult::failed);
  // None of the 999 can be read as a game: the first five are told, not all.
  const RecordingMessageSink::Message unreadable{"Unable to access game information.  Check the disk.",
                                                 MessageKind::error, mbOK};
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{
                unreadable, unreadable, unreadable, unreadable, unreadable,
                {"This team contains the maximum number of games.  Remove games in order to add new ones.",
                 MessageKind::error, mbOK}}));
  EXPECT_EQ(messages.files().back(), dir.file("T001G005.SLG"));
  EXPECT_EQ(mgr().unreadableGames().size(), 999u);
}

TEST_F(GameFileMgrTest, AGameThatCannotBeCreatedLeavesNothing) {
  mgr();
  FailingFileOps ops;
  ops.failAll(FileCall::write);
  ScopedFileOps opsGuard(ops);
  EXPECT_EQ(mgr().addGame(game("6/1/26", "Anyone")), StoreResult::failed);
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{
                {"Unable to add game.  Check the disk.", MessageKind::error, mbOK}}));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
  EXPECT_EQ(current, nullptr);
}

TEST_F(GameFileMgrTest, RemoveGamesDeletesOnlyThisTeamsGamesAndTheirPlays) {
  putGame(1, game("4/1/26", "A"));
  putGame(2, game("4/2/26", "B"));
  putGame(3, game("4/3/26", "C"));
  writeBytes(dir.file("T001G002.SLE"), plays);
  writeBytes(dir.file("T001G009.SLE"), plays);  // left over from a game already gone
  writeBytes(dir.file("T002G001.SLG"), "another team's game");
  writeBytes(dir.file("T002G001.SLE"), plays);
  ASSERT_EQ(mgr().getDFList().size(), 3u);
  {
    FailingFileOps ops;
    ops.failNth(FileCall::unlink, 4);
    ScopedFileOps opsGuard(ops);
    EXPECT_EQ(mgr().removeGames(), StoreResult::failed);
  }
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{
                {"Unable to remove game information.  Check the disk.", MessageKind::warning, mbOK}}));
  EXPECT_EQ(dir.names(),
            (std::vector<std::string>{"SLTM001.SLT", "T001G002.SLG", "T001G003.SLG", "T002G001.SLE", "T002G001.SLG"}))
      << "the plays went first, then the first game; the second game failed, the third was not tried";
  EXPECT_TRUE(mgr().isStale());
  EXPECT_EQ(mgr().getDFList().size(), 2u);

  messages.clear();
  EXPECT_EQ(mgr().removeGames(), StoreResult::ok);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T002G001.SLE", "T002G001.SLG"}));
  EXPECT_TRUE(mgr().getDFList().empty());
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// One game removed goes with its plays; when its plays cannot be removed
// nothing is, and when only the game file cannot, the plays are gone all
// the same (the user asked for the whole game to go).
TEST_F(GameFileMgrTest, RemoveGameTakesItsPlaysFirst) {
  const struct {
    const char* name;
    int failUnlink;  // 0: none
    StoreResult result;
    std::vector<std::string> left;
  } cases[] = {
      {"both removed", 0, StoreResult::ok, {"SLTM001.SLT", "T001G002.SLE", "T001G002.SLG"}},
      {"the plays cannot be removed",
       1,
       StoreResult::failed,
       {"SLTM001.SLT", "T001G001.SLE", "T001G001.SLG", "T001G002.SLE", "T001G002.SLG"}},
      {"the game file cannot be removed",
       2,
       StoreResult::failed,
       {"SLTM001.SLT", "T001G001.SLG", "T001G002.SLE", "T001G002.SLG"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putGame(1, game("4/1/26", "A"));
    putGame(2, game("4/2/26", "B"));
    writeBytes(dir.file("T001G001.SLE"), plays);
    writeBytes(dir.file("T001G002.SLE"), plays);
    current = std::make_unique<gameFile>(dir.file("T001G001.SLG"));
    messages.clear();
    {
      FailingFileOps ops;
      if (c.failUnlink != 0) ops.failNth(FileCall::unlink, c.failUnlink);
      ScopedFileOps opsGuard(ops);
      EXPECT_EQ(mgr().removeGame(dir.file("T001G001.SLG")), c.result);
    }
    EXPECT_EQ(dir.names(), c.left);
    EXPECT_EQ(current, nullptr) << "the open game was the one removed";
    EXPECT_EQ(messages.texts(), c.result == StoreResult::ok
                                    ? std::vector<std::string>{}
                                    : std::vector<std::string>{"Unable to remove game.  Check the disk."});
  }
  // A game without plays is removed alone.
  ASSERT_EQ(mgr().removeGame(dir.file("T001G001.SLG")), StoreResult::ok);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G002.SLE", "T001G002.SLG"}));
}

// A new game never takes the number of plays left behind: they would be
// taken for its own.
TEST_F(GameFileMgrTest, ANewGamePassesOverANumberWhosePlaysAreLeft) {
  putGame(1, game("4/1/26", "A"));
  writeBytes(dir.file("T001G002.SLE"), plays);
  ASSERT_EQ(mgr().addGame(game("4/2/26", "B")), StoreResult::ok);
  EXPECT_EQ(current->getPath(), dir.file("T001G003.SLG"));
  EXPECT_EQ(readBytes(dir.file("T001G002.SLE")), plays);
}

TEST_F(GameFileMgrTest, DescriptionsByGameType) {
  putGame(1, game("4/3/26", "Tourney", locNeutral, gameTournament));
  putGame(2, game("4/1/26", "Friendly", locHome, gameNonconference));
  putGame(3, game("4/2/26", "Friendly Too", locAway, gameNonconference));
  schedList all, conference, nonconference, tournament;
  EXPECT_EQ(mgr().getDateOpntStrings(all), 3);
  EXPECT_EQ(mgr().getConfDOStrings(conference), 3);
  EXPECT_EQ(mgr().getNConfDOStrings(nonconference), 3);
  EXPECT_EQ(mgr().getTrmtDOStrings(tournament), 3);
  EXPECT_EQ(all.items(), (std::vector<std::string>{"Apr  1  Friendly                     HOME",
                                                   "Apr  2  Friendly Too                 AWAY",
                                                   "Apr  3  Tourney                      NEUTRAL"}));
  EXPECT_TRUE(conference.empty());
  EXPECT_EQ(nonconference.items(), (std::vector<std::string>{all[0], all[1]}));
  EXPECT_EQ(tournament.items(), std::vector<std::string>{all[2]});
  // appending keeps what the list held, duplicates included
  mgr().getTrmtDOStrings(tournament);
  EXPECT_EQ(tournament.items(), (std::vector<std::string>{all[2], all[2]}));
}

TEST_F(GameFileMgrTest, RosterChangesReachEveryGameAndTheOpenGameRereads) {
  putGame(1, game("4/1/26", "A"));
  putGame(2, game("4/2/26", "B"));
  current = std::make_unique<gameFile>(dir.file("T001G001.SLG"));
  ASSERT_EQ(current->getPlayerRecList()->size(), 3u);

  EXPECT_EQ(mgr().addPlayer(playerName("Diaz", "Ed")), StoreResult::ok);
  EXPECT_EQ(current->needsRead(), 1);
  ASSERT_NE(current->getPlayerRec(playerName("Diaz", "Ed")), nullptr) << "re-read from the changed file";
  EXPECT_NE(readBytes(dir.file("T001G002.SLG")).find("Diaz\r\nEd\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n"),
            std::string::npos);

  // Baker has figures in game 1
  statRecord s{};
  s[statSlot::hits] = 2;
  ASSERT_EQ(current->setPlayerRec(playerName("Baker", "Bo"), s), StoreResult::ok);
  playerName renamed("Barker", "Bo");
  playerName oldNames("Baker", "Bo");
  EXPECT_EQ(mgr().editPlayerName(oldNames, renamed, noPlaysToRename), StoreResult::ok);
  for (const char* file : {"T001G001.SLG", "T001G002.SLG"}) {
    gameFile g(dir.file(file));
    EXPECT_EQ(g.getPlayerRec(oldNames), nullptr) << file;
    ASSERT_NE(g.getPlayerRec(renamed), nullptr) << file;
  }
  EXPECT_EQ(current->getPlayerRec(renamed)->getStats()[statSlot::hits], 2);

  EXPECT_EQ(mgr().removePlayer("Barker, Bo"), StoreResult::ok);
  gameFile g1(dir.file("T001G001.SLG")), g2(dir.file("T001G002.SLG"));
  ASSERT_NE(g1.getPlayerRec(renamed), nullptr) << "kept where he has figures";
  EXPECT_EQ(g1.getPlayerRec(renamed)->getName().active, 0);
  EXPECT_EQ(g2.getPlayerRec(renamed), nullptr) << "deleted where he has none";
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(GameFileMgrTest, AddPlayerStopsAtTheFirstGameThatCannotBeUpdated) {
  putGame(1, game("4/1/26", "A"));
  putGame(2, game("4/2/26", "B"));
  putGame(3, game("4/3/26", "C"));
  mgr();
  {
    FailingFileOps ops;
    ops.failNth(FileCall::rename, 2);
    ScopedFileOps opsGuard(ops);
    EXPECT_EQ(mgr().addPlayer(playerName("Diaz", "Ed")), StoreResult::failed);
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Error updating game information.  Check the disk."});
  const char* files[] = {"T001G001.SLG", "T001G002.SLG", "T001G003.SLG"};
  const bool hasHim[] = {true, false, false};
  for (int i = 0; i < 3; ++i) {
    gameFile g(dir.file(files[i]));
    EXPECT_EQ(g.getPlayerRec(playerName("Diaz", "Ed")) != nullptr, hasHim[i]) << files[i];
  }
}

TEST_F(GameFileMgrTest, AGameThatCannotBeReadIsReportedAndSkipped) {
  playedGame(game("4/1/26", "Readable"), 5, 3);
  putGame(2, game("4/2/26", "Gone"));
  putGame(3, game("4/3/26", "Untouched"));
  ASSERT_EQ(mgr().getDFList().size(), 3u);
  current.reset();
  // The listed file turns into something that cannot be read.
  std::filesystem::remove(dir.file("T001G002.SLG"));
  std::filesystem::create_directory(dir.file("T001G002.SLG"));

  gameScores scores;
  teamTotalsRecord totals;
  winLossRecord record;
  EXPECT_EQ(mgr().getScrRec(scores, totals, record), 3);
  EXPECT_EQ(record, (winLossRecord{.nonconference = {.won = 1}, .season = {.won = 1}}));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to access game information.  Check the disk."});

  messages.clear();
  EXPECT_EQ(mgr().addPlayer(playerName("Diaz", "Ed")), StoreResult::failed);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to access game information.  Check the disk."});
  EXPECT_NE(gameFile(dir.file("T001G001.SLG")).getPlayerRec(playerName("Diaz", "Ed")), nullptr);
  EXPECT_EQ(gameFile(dir.file("T001G003.SLG")).getPlayerRec(playerName("Diaz", "Ed")), nullptr)
      << "the games after the failed one are not touched";
}

TEST_F(GameFileMgrTest, WhetherAnyGameHoldsAPlayersFiguresAndAnUnreadableOneCountsAsHolding) {
  putGame(1, game("4/1/26", "First"));
  putGame(2, game("4/2/26", "Second"));
  const playerName adams("Adams", "Al");
  EXPECT_FALSE(mgr().anyGameHasFigures(adams));
  statRecord one{};
  one[statSlot::walks] = 1;
  {
    gameFile second(dir.file("T001G002.SLG"));
    ASSERT_EQ(second.setPlayerRec(adams, one), StoreResult::ok);
  }
  EXPECT_TRUE(mgr().anyGameHasFigures(adams));
  EXPECT_FALSE(mgr().anyGameHasFigures(playerName("Baker", "Bo")));
  std::filesystem::remove(dir.file("T001G001.SLG"));
  std::filesystem::create_directory(dir.file("T001G001.SLG"));
  mgr().markListsStale();
  EXPECT_TRUE(mgr().anyGameHasFigures(playerName("Baker", "Bo"))) << "the unreadable game may hold some";
}

TEST_F(GameFileMgrTest, SeasonScoreboardAndRecord) {
  playedGame(game("4/1/26", "Won", locHome, gameConference), 5, 3);
  statRecord s{};
  s[statSlot::hits] = 3;
  s[statSlot::fieldingErrors] = 1;
  s[statSlot::passedBalls] = 1;
  ASSERT_EQ(current->setPlayerRec(playerName("Adams", "Al"), s), StoreResult::ok);
  opntRecord o;
  opntStatRecord os{};
  os[opntSlot::opHits] = 6;
  os[opntSlot::opThrowingErrors] = 1;
  os[opntSlot::opWildPitches] = 2;
  o.setOpntRecord(os);
  ASSERT_EQ(current->setOpntRec(o), StoreResult::ok);
  playedGame(game("4/2/26", "Lost", locAway, gameTournament), 2, 4);
  gameScores longer{};
  current->getScores(longer);
  longer[scoreIndex::innings] = 9;
  longer[scoreIndex::battedFirst] = 1;
  ASSERT_EQ(current->setScores(longer), StoreResult::ok);
  ASSERT_EQ(mgr().addGame(game("4/3/26", "Not yet played")), StoreResult::ok);

  gameScores scores;
  teamTotalsRecord totals;
  winLossRecord record;
  scores.fill(9);
  EXPECT_EQ(mgr().getScrRec(scores, totals, record), 3);
  EXPECT_EQ(record,
            (winLossRecord{.conference = {.won = 1}, .tournament = {.lost = 1}, .season = {.won = 1, .lost = 1}}));
  EXPECT_EQ(totals, (teamTotalsRecord{.teamHits = 3, .teamErrors = 2, .opntHits = 6, .opntErrors = 3}));
  EXPECT_EQ(scores[scoreIndex::innings], 9) << "the most innings of any game";
  EXPECT_EQ(scores[scoreIndex::battedFirst], 1);
  EXPECT_EQ(scores[scoreIndex::teamInning1], 7);
  EXPECT_EQ(scores[scoreIndex::teamScore], 7);
  EXPECT_EQ(scores[scoreIndex::opntInning1 + 1], 7);
  EXPECT_EQ(scores[scoreIndex::opntScore], 7);
  EXPECT_EQ(scores[scoreIndex::teamInning1 + 5], 0);
}

TEST_F(GameFileMgrTest, SeasonFiguresOverAListOfGames) {
  playedGame(game("4/1/26", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 5, 3);
  statRecord s{};
  s[statSlot::hits] = 2;
  s[statSlot::fullInnings] = 2;
  s[statSlot::thirdInnings] = 2;
  ASSERT_EQ(current->setPlayerRec(playerName("Adams", "Al"), s), StoreResult::ok);
  s[statSlot::fullInnings] = 3;
  ASSERT_EQ(current->setPlayerRec(playerName("Cole", ""), s), StoreResult::ok);
  opntRecord o;
  opntStatRecord os{};
  os[opntSlot::opThirdInnings] = 2;
  os[opntSlot::opRuns] = 3;
  o.setOpntRecord(os);
  ASSERT_EQ(current->setOpntRec(o), StoreResult::ok);
  ASSERT_EQ(current->setOpntRec(o), StoreResult::ok);
  playedGame(game("4/2/26", "Second"), 1, 0);
  ASSERT_EQ(current->setPlayerRec(playerName("Adams", "Al"), s), StoreResult::ok);
  ASSERT_EQ(current->setOpntRec(o), StoreResult::ok);
  ASSERT_EQ(mgr().addGame(game("4/3/26", "Unplayed")), StoreResult::ok);

  schedList list;
  mgr().getDateOpntStrings(list);
  list.insert("No such game");

  std::string opponent;
  statRecord totals{};
  EXPECT_TRUE(mgr().getGameTotals(list[0], opponent, totals));
  EXPECT_EQ(opponent, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(totals[statSlot::hits], 4);
  EXPECT_EQ(totals[statSlot::fullInnings], 6) << "2 2/3 and 3 2/3 make 6 1/3";
  EXPECT_EQ(totals[statSlot::thirdInnings], 1);
  EXPECT_FALSE(mgr().getGameTotals(list[2], opponent, totals)) << "no data entered";
  EXPECT_FALSE(mgr().getGameTotals("No such game", opponent, totals));

  EXPECT_EQ(mgr().getNGames(list), 3);

  opntStatRecord opntTotals{};
  EXPECT_EQ(mgr().getOpntTotals(list, opntTotals), 2);
  EXPECT_EQ(opntTotals[opntSlot::opThirdInnings], 4) << "thirds are not carried";
  EXPECT_EQ(opntTotals[opntSlot::opRuns], 6);

  playerGSList lines;
  EXPECT_EQ(mgr().getPlGSList("Cole, ", list, lines), 4);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].getName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(lines[0].getStats()[statSlot::fullInnings], 3);
  lines.clear();
  EXPECT_EQ(mgr().getPlGSList("Adams, Al", list, lines), 4);
  EXPECT_EQ(lines.size(), 2u);

  seasonRecordList seasons{seasonRecord("Adams, Al"), seasonRecord("Baker, Bo"), seasonRecord("Cole, ")};
  EXPECT_EQ(mgr().getSnPlStats(list, seasons), 4);
  EXPECT_EQ(seasons[0].games, 2);
  EXPECT_EQ(seasons[0].getStats()[statSlot::fullInnings], 5);
  EXPECT_EQ(seasons[0].getStats()[statSlot::thirdInnings], 4);
  EXPECT_EQ(seasons[1].games, 0);
  EXPECT_EQ(seasons[2].games, 1);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

}  // namespace

namespace {

// A rename must never leave a player's figures under two names: when a game
// cannot be read or written half-way, the games already renamed get the old
// name back, and a game that had nothing to rename is left alone.
TEST_F(GameFileMgrTest, ARenameThatAGameRefusesIsUndoneInTheGamesBeforeIt) {
  playedGame(game("4/1/26", "Played"), 5, 3);
  statRecord s{};
  s[statSlot::hits] = 2;
  ASSERT_EQ(current->setPlayerRec(playerName("Baker", "Bo"), s), StoreResult::ok);
  putGame(2, game("4/2/26", "Plain"));
  putGame(3, game("4/3/26", "Unreadable"));
  putGame(4, game("4/4/26", "After"));
  ASSERT_EQ(mgr().getDFList().size(), 4u);
  current.reset();
  // Written once as a rewrite writes them (a new game's score line ends
  // differently), so that the bytes can be compared.
  for (const char* file : {"T001G002.SLG", "T001G004.SLG"})
    ASSERT_EQ(gameFile(dir.file(file)).writeGame(), StoreResult::ok);
  const std::string before[] = {readBytes(dir.file("T001G001.SLG")), readBytes(dir.file("T001G002.SLG")),
                                readBytes(dir.file("T001G004.SLG"))};
  std::filesystem::remove(dir.file("T001G003.SLG"));
  std::filesystem::create_directory(dir.file("T001G003.SLG"));

  playerName oldNames("Baker", "Bo");
  playerName renamed("Barker", "Bo");
  EXPECT_EQ(mgr().editPlayerName(oldNames, renamed, noPlaysToRename), StoreResult::failed);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to access game information.  Check the disk."});
  EXPECT_EQ(readBytes(dir.file("T001G001.SLG")), before[0]) << "renamed back, his figures with him";
  EXPECT_EQ(readBytes(dir.file("T001G002.SLG")), before[1]);
  EXPECT_EQ(readBytes(dir.file("T001G004.SLG")), before[2]) << "not reached";
}

// A roster change taken back, or undone half-way, gives every game its
// bytes again: Baker's record in game 1 keeps its figures and its flags
// (also inactive, after an earlier removal), his record in game 2 comes
// back where it was.
TEST_F(GameFileMgrTest, ARosterChangeTakenBackLeavesEveryGameAsItWas) {
  const struct {
    const char* name;
    bool inactive;  // Baker's record in game 1 was marked inactive before
    std::function<StoreResult(rosterChanges&)> change;
    int failedWrite;  // the game write that fails (0: none)
    StoreResult result;
  } cases[] = {
      {"rename taken back", true,
       [&](rosterChanges& changes) {
         playerName renamed("Barker", "Bo");
         return mgr().editPlayerName(playerName("Baker", "Bo"), renamed, noPlaysToRename, &changes);
       },
       0, StoreResult::ok},
      {"removal taken back", false, [&](rosterChanges& changes) { return mgr().removePlayer("Baker, Bo", &changes); },
       0, StoreResult::ok},
      {"rename refused by the second game", true,
       [&](rosterChanges& changes) {
         playerName renamed("Barker", "Bo");
         return mgr().editPlayerName(playerName("Baker", "Bo"), renamed, noPlaysToRename, &changes);
       },
       2, StoreResult::failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putGame(1, game("4/1/26", "A"));
    putGame(2, game("4/2/26", "B"));
    {
      gameFile g1(dir.file("T001G001.SLG")), g2(dir.file("T001G002.SLG"));
      statRecord s{};
      s[statSlot::hits] = 2;
      ASSERT_EQ(g1.setPlayerRec(playerName("Baker", "Bo"), s), StoreResult::ok);
      if (c.inactive) {
        ASSERT_EQ(g1.removePlayer("Baker, Bo"), StoreResult::ok);
      }
      ASSERT_EQ(g2.writeGame(), StoreResult::ok);  // in the form a rewrite gives it
    }
    const std::string before[] = {readBytes(dir.file("T001G001.SLG")), readBytes(dir.file("T001G002.SLG"))};
    messages.clear();
    rosterChanges changes;
    FailingFileOps ops;
    if (c.failedWrite) ops.failNth(FileCall::fchmod, c.failedWrite);
    {
      ScopedFileOps guard(ops);
      ASSERT_EQ(c.change(changes), c.result);
    }
    if (c.result == StoreResult::ok) {
      ASSERT_EQ(changes.size(), 2u);
      EXPECT_NE(readBytes(dir.file("T001G001.SLG")), before[0]);
      EXPECT_NE(readBytes(dir.file("T001G002.SLG")), before[1]);
      EXPECT_EQ(mgr().putBackPlayer(changes), StoreResult::ok);
      EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    } else {
      EXPECT_EQ(changes.size(), 0u) << "nothing left to take back";
      EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update game information.  Check the disk."});
    }
    EXPECT_EQ(readBytes(dir.file("T001G001.SLG")), before[0]);
    EXPECT_EQ(readBytes(dir.file("T001G002.SLG")), before[1]);
  }
}

TEST_F(GameFileMgrTest, UndoingARenameLeavesAGameWhereTheNewNamesBelongToSomeoneElse) {
  putGame(1, game("4/1/26", "A"));
  putGame(2, game("4/2/26", "B"));
  mgr();
  // Game 1 has a record of another Barker, Bo and none of Baker, Bo.
  {
    gameFile g(dir.file("T001G001.SLG"));
    ASSERT_EQ(g.removePlayer("Baker, Bo"), StoreResult::ok);
    ASSERT_EQ(g.addPlayer(playerName("Barker", "Bo")), StoreResult::ok);
  }
  const std::string first = readBytes(dir.file("T001G001.SLG"));
  const std::string second = readBytes(dir.file("T001G002.SLG"));
  FailingFileOps ops;
  ops.failNth(FileCall::fchmod, 1);  // game 2, the only one with a rename to write
  playerName oldNames("Baker", "Bo");
  playerName renamed("Barker", "Bo");
  {
    ScopedFileOps guard(ops);
    EXPECT_EQ(mgr().editPlayerName(oldNames, renamed, noPlaysToRename), StoreResult::failed);
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update game information.  Check the disk."});
  EXPECT_EQ(readBytes(dir.file("T001G001.SLG")), first) << "his Barker, Bo is not turned into Baker, Bo";
  EXPECT_EQ(readBytes(dir.file("T001G002.SLG")), second);
}

}  // namespace

namespace {

// The plays of a game in which Baker, Bo played for the Cubs, and the same
// plays with him renamed as the fake change below renames him.
const std::string bakerPlays = "id,CHN202604010\r\nstart,bakeb001,\"Bo Baker\",1,1,6\r\nplay,1,1,bakeb001,00,X,S8\r\n";
const std::string barkerPlays =
    "id,CHN202604010\r\nstart,barkb001,\"Bo Barker\",1,1,6\r\nplay,1,1,barkb001,00,X,S8\r\n";

// A rename of Baker, Bo to Barker, Bo as the scoring library would make it,
// noting which games it was asked about.
struct fakeRename {
  std::vector<std::string> asked;
  std::string refuseIn;  // the opponent of the game whose plays refuse the name
  playsChange change() {
    return [this](const gameFile& game, std::vector<std::string>& lines, std::string& problem) {
      asked.push_back(game.getSchedItem().getOpponent());
      if (game.getSchedItem().getOpponent() == refuseIn) {
        problem = "line 2: a start record has 5 fields after its type, this one has 4.";
        return false;
      }
      for (std::string& line : lines) {
        for (auto [from, to] : {std::pair{"bakeb001", "barkb001"}, std::pair{"Bo Baker", "Bo Barker"}}) {
          const std::size_t at = line.find(from);
          if (at != std::string::npos) line.replace(at, std::string(from).size(), to);
        }
      }
      return true;
    };
  }
};

}  // namespace

// A rename reaches the plays of every game that has them, through the
// change handed in; a game without plays is not asked about.
TEST_F(GameFileMgrTest, ARenameReachesThePlaysOfEveryGame) {
  putGame(1, game("4/1/26", "A"));
  putGame(2, game("4/2/26", "B"));
  putGame(3, game("4/3/26", "C"));
  writeBytes(dir.file("T001G001.SLE"), bakerPlays);
  writeBytes(dir.file("T001G003.SLE"), "id,CHN202604030\r\n");  // plays without him
  fakeRename rename;
  playerName renamed("Barker", "Bo");
  rosterChanges changes;
  FailingFileOps ops;
  {
    ScopedFileOps guard(ops);
    ASSERT_EQ(mgr().editPlayerName(playerName("Baker", "Bo"), renamed, rename.change(), &changes), StoreResult::ok);
  }
  EXPECT_EQ(rename.asked, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(readBytes(dir.file("T001G001.SLE")), barkerPlays);
  EXPECT_EQ(readBytes(dir.file("T001G003.SLE")), "id,CHN202604030\r\n");
  EXPECT_EQ(ops.count(FileCall::rename), 4) << "three game files and one file of plays";
  for (const char* file : {"T001G001.SLG", "T001G002.SLG", "T001G003.SLG"})
    EXPECT_NE(gameFile(dir.file(file)).getPlayerRec(renamed), nullptr) << file;

  // Taken back (the team file did not take the new name): the plays too.
  ASSERT_EQ(mgr().putBackPlayer(changes), StoreResult::ok);
  EXPECT_EQ(readBytes(dir.file("T001G001.SLE")), bakerPlays);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// A rename that the plays of a later game cannot take, or that cannot be
// written or read there, leaves every game and its plays as they were.
TEST_F(GameFileMgrTest, ARenameThePlaysRefuseLeavesEveryGameAsItWas) {
  const struct {
    const char* name;
    std::string refuseIn;
    std::string secondPlays;  // the plays of game 2
    int failedWrite;          // the write that fails (0: none)
    std::string message;
  } cases[] = {
      {"the plays refuse the name", "B", bakerPlays, 0,
       "The play-by-play information cannot take the new name: line 2: a start record has 5 fields after its type, "
       "this one has 4."},
      {"the plays cannot be written", "", bakerPlays, 4, "Unable to update play-by-play information.  Check the disk."},
      {"the plays are damaged", "", "play ball\r\n", 0, "The play-by-play information is damaged.  It cannot be used."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putGame(1, game("4/1/26", "A"));
    putGame(2, game("4/2/26", "B"));
    for (const char* file : {"T001G001.SLG", "T001G002.SLG"})
      ASSERT_EQ(gameFile(dir.file(file)).writeGame(), StoreResult::ok);  // in the form a rewrite gives it
    writeBytes(dir.file("T001G001.SLE"), bakerPlays);
    writeBytes(dir.file("T001G002.SLE"), c.secondPlays);
    std::vector<std::string> before;
    for (const std::string& name : dir.names()) before.push_back(readBytes(dir.file(name)));
    messages.clear();
    fakeRename rename;
    rename.refuseIn = c.refuseIn;
    playerName renamed("Barker", "Bo");
    FailingFileOps ops;
    if (c.failedWrite) ops.failNth(FileCall::fchmod, c.failedWrite);
    {
      ScopedFileOps guard(ops);
      EXPECT_EQ(mgr().editPlayerName(playerName("Baker", "Bo"), renamed, rename.change()), StoreResult::failed);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
    std::vector<std::string> after;
    for (const std::string& name : dir.names()) after.push_back(readBytes(dir.file(name)));
    EXPECT_EQ(after, before);
  }
}
