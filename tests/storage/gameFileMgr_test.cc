/*
 * Tests the manager of one team's game files, working on real files in a scratch directory. A test
 * puts down T001Gnnn.SLG files, with plays in .SLE files of the same number where it needs them,
 * calls the manager, and compares the returned values, the directory's names, the bytes of the
 * files and the messages told. The open game, current, is shared with the manager: adding a game
 * sets it, removing that game clears it, and a roster change marks it to be read again. Roster
 * changes are staged in a teamChange and committed only after every game took its part. Failures
 * come from a FailingFileOps that is in force for one scope.
 */
#include "storage/gameFileMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "cubsTeamTest.h"
#include "storage/messageSink.h"
#include "storage/pitchCountFile.h"
#include "storage/slTmFile.h"
#include "storage/teamChange.h"
#include "storage/teamFileMgr.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"

namespace {

// The score line of a game without data, as newGameText writes it: 40 zeros with one blank between
// them and none after the last.
const std::string zeros40 = [] {
  std::string s = "0";
  for (int i = 1; i < 40; ++i) s += " 0";
  return s;
}();
// The opponent's line of a game without data, 30 zeros.
const std::string zeros30 = [] {
  std::string s = "0";
  for (int i = 1; i < 30; ++i) s += " 0";
  return s;
}();
// The line of figures of a player who has none, 53 zeros.
const std::string zeros53 = [] {
  std::string s = "0";
  for (int i = 1; i < 53; ++i) s += " 0";
  return s;
}();

// A play-by-play file's records.
const std::string plays = "id,LAN202007230\r\nversion,2\r\n";

// Without a location and type this is a home game outside the conference, which the expected
// descriptions and win counts below rely on.
scheduleItem game(const char* date, const char* opponent, std::uint16_t location = locHome,
                  std::uint16_t type = gameNonconference) {
  return scheduleItem(date, opponent, location, type);
}

class GameFileMgrTest : public CubsTeamTest {
 protected:
  // Writes a game file of this team directly.
  void putGame(int number, const scheduleItem& item) {
    // The text holds one empty record for each player on the team's roster. The write goes past
    // the manager, so a test whose game lists may already have been read calls markListsStale
    // afterwards.
    writeBytes(dir.file("T001G" + threeDigits(number) + ".SLG"), gameFile::newGameText(item, team.getPlayerList()));
  }
  // One line for each game in schedule order: date, opponent and location, padded into columns.
  std::vector<std::string> descriptions() {
    schedList list;
    mgr().getDateOpntStrings(list);
    return list.items();
  }
  // Hands a roster change of the games to a change of the team's files and
  // commits it once every game took it.
  StoreResult commitGames(const std::function<StoreResult(teamChange&)>& part) {
    // A new change for each call. When the part fails, the change goes out of scope uncommitted,
    // and the game files must then be as they were.
    teamChange change(dir.path(), "SLTM001.SLT", "a test");
    const StoreResult result = part(change);
    return result == StoreResult::ok ? change.commit() : result;
  }
};

TEST_F(GameFileMgrTest, NamesFollowTheTeamNumber) {
  EXPECT_EQ(mgr().filePrefix(), dir.path() + "/T001G");
  EXPECT_EQ(mgr().dirPrefix(), dir.path() + "/");
  // An empty directory still gets its slash, so the prefix is "/T042G". The number comes from the
  // digits in the team file's name.
  gameFileMgr root("", "SLTM042.SLT", team, current);
  EXPECT_EQ(root.filePrefix(), "/T042G");
  // A directory that already ends in a slash does not get a second one.
  gameFileMgr slashed("/data/", "SLTM117.SLT", team, current);
  EXPECT_EQ(slashed.filePrefix(), "/data/T117G");
}

TEST_F(GameFileMgrTest, ANewGameTakesTheFirstFreeNumberAndIsOpened) {
  putGame(1, game("4/20/26", "Late"));
  // Numbers 1 and 3 are taken, so the new game must get 2 and not 4. The dates run against the
  // numbers to show that the list is sorted by date.
  putGame(3, game("4/1/26", "Early"));
  ASSERT_EQ(mgr().addGame(game("4/10/26", "Middle", locAway, gameConference)), StoreResult::ok);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  const std::string path = dir.file("T001G002.SLG");
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->getPath(), path);
  // The date is stored as three numbers, then the opponent, then location 1 (away) and type 0
  // (conference). Cole has no first name and still gets an empty line for it, since a record is
  // read by counting lines.
  EXPECT_EQ(readBytes(path), "4 10 26\r\nMiddle\r\n1 0\r\n" + zeros40 + "\r\n" + zeros30 + "\r\n" +
                                 "Adams\r\nAl\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n" +
                                 "Baker\r\nBo\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n" +
                                 "Cole\r\n\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n");
  // Adding a game does not update the lists; it leaves them stale, and the next call that needs
  // them reads the directory again.
  EXPECT_TRUE(mgr().isStale());
  EXPECT_EQ(descriptions(), (std::vector<std::string>{"Apr  1  Early                        HOME",
                                                      "Apr 10  Middle                       AWAY",
                                                      "Apr 20  Late                         HOME"}));
  ASSERT_EQ(mgr().getDFList().size(), 3u);
  // An entry pairs the description shown to the user with the path of its file, so the right file
  // is found from a chosen line.
  EXPECT_EQ(mgr().getDFList()[1], (gameEntry{"Apr 10  Middle                       AWAY", path}));
}

// Two-digit years are placed in a window: 99 is 1999, 26 is 2026 and 68 is 2068. Sorting by the
// bare numbers would put 26 first and 99 last. Games 1 and 2 share a date and must stay in the
// order of their numbers, so the sort has to be stable.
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
  // Numbers 1 and 2 hold files that are no games. They are left out of the list, but their numbers
  // count as taken, or a new game would overwrite them.
  writeBytes(dir.file("T001G001.SLG"), "garbage");
  writeBytes(dir.file("T001G002.SLG"), "");
  // Another team's file with number 3, which neither appears in this team's list nor blocks the
  // number 3 for it.
  writeBytes(dir.file("T002G003.SLG"), gameFile::newGameText(game("4/5/26", "Other team"), playerList()));
  putGame(4, game("4/5/26", "Ours"));
  EXPECT_EQ(descriptions(), std::vector<std::string>{"Apr  5  Ours                         HOME"});
  // 1 and 2 are taken by the unreadable files and 4 by a game, which leaves 3.
  ASSERT_EQ(mgr().addGame(game("4/6/26", "Next")), StoreResult::ok);
  EXPECT_EQ(current->getPath(), dir.file("T001G003.SLG"));
  EXPECT_EQ(readBytes(dir.file("T001G001.SLG")), "garbage");
}

TEST_F(GameFileMgrTest, ADuplicateIsRefusedWhateverItsYearAndType) {
  putGame(1, game("4/5/96", "Central", locAway, gameConference));
  // Opponent, month and day, and location make a duplicate. Here the year is 2026 and not 1996 and
  // the type is another one, and the game still counts as existing.
  EXPECT_EQ(mgr().gameExists(game("4/5/26", "Central", locAway, gameTournament)), 1);
  // The same opponent and date at another location is a different game.
  EXPECT_EQ(mgr().gameExists(game("4/5/96", "Central", locHome, gameConference)), 0);
  EXPECT_EQ(mgr().addGame(game("4/5/97", "Central", locAway)), StoreResult::failed);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0],
            (RecordingMessageSink::Message{
                "A game with this opponent, date, and location already exists--another cannot be added.",
                MessageKind::information, mbOK}));
  // The refusal comes before anything is written: no file for number 2 is there and no game has
  // been opened.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G001.SLG"}));
  EXPECT_EQ(current, nullptr);
}

TEST_F(GameFileMgrTest, TheFortyFirstGameIsRefused) {
  // The games take the even numbers 2 to 80, so number 1 is free and the refusal can only come
  // from the limit of 40 games. Month and day repeat, as for n = 1 and n = 29, which is possible
  // because putGame does not check for duplicates.
  for (int n = 1; n <= 40; ++n) putGame(n * 2, game(("5/" + std::to_string(n % 28 + 1) + "/" + std::to_string(n)).c_str(), "Team"));
  EXPECT_EQ(mgr().getDFList().size(), 40u);
  EXPECT_EQ(mgr().addGame(game("6/1/26", "One Too Many")), StoreResult::failed);
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{
                {"A game cannot be added.  This team already has the maximum number of games.",
                 MessageKind::information, mbOK}}));
  // The lowest free number was not used up by the refused game.
  EXPECT_EQ(fileExists(dir.file("T001G001.SLG")), false);
}

TEST_F(GameFileMgrTest, NoFreeNumberAmong999) {
  // One byte is enough to take a number. With all 999 taken there is nowhere to put a game, though
  // the team has no readable game and is far from the limit of 40.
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
  // Messages about unreadable files name the file. The last one named is number 5, which shows
  // that the first five in order were told.
  EXPECT_EQ(messages.files().back(), dir.file("T001G005.SLG"));
  // The limit of five holds for the messages only; the list of unreadable games has every one of
  // them.
  EXPECT_EQ(mgr().unreadableGames().size(), 999u);
}

TEST_F(GameFileMgrTest, AGameThatCannotBeCreatedLeavesNothing) {
  // Called once before the writes start to fail, so that nothing it may do on a first call meets
  // the failure.
  mgr();
  FailingFileOps ops;
  ops.failAll(FileCall::write);
  ScopedFileOps opsGuard(ops);
  EXPECT_EQ(mgr().addGame(game("6/1/26", "Anyone")), StoreResult::failed);
  EXPECT_EQ(messages.messages(),
            (std::vector<RecordingMessageSink::Message>{
                {"Unable to add game.  Check the disk.", MessageKind::error, mbOK}}));
  // Neither a game file nor an unfinished one stays behind, so the number is free for another try.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"SLTM001.SLT"});
  EXPECT_EQ(current, nullptr);
}

// One game removed goes with its plays; when its plays cannot be removed
// nothing is, and when only the game file cannot, the plays are gone all
// the same (the user asked for the whole game to go).
TEST_F(GameFileMgrTest, RemoveGameTakesItsPlaysFirst) {
  const struct {
    const char* name;
    // Which unlink call fails, counted from 1. The plays are unlinked first and the game file
    // second, so 1 keeps both files and 2 leaves the game without its plays.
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
  // Both games and their plays are written again for each case, since the case before may have
  // removed some of them. The order of the cases matters: the last one leaves game 1 without plays
  // for the check after the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putGame(1, game("4/1/26", "A"));
    putGame(2, game("4/2/26", "B"));
    writeBytes(dir.file("T001G001.SLE"), plays);
    writeBytes(dir.file("T001G002.SLE"), plays);
    // The game about to be removed is also the open one. The manager must let go of it even when
    // the removal fails, as the check below shows.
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
  // Game 1 had lost its plays in the last case of the loop. Missing plays are no error, and the
  // files of game 2 are not touched.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G002.SLE", "T001G002.SLG"}));
}

// A new game never takes the number of plays left behind: they would be
// taken for its own.
TEST_F(GameFileMgrTest, ANewGamePassesOverANumberWhosePlaysAreLeft) {
  putGame(1, game("4/1/26", "A"));
  // Plays without a game file. Number 2 looks free when only .SLG files are considered, so the
  // search for a number has to look at both kinds and go on to 3.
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
  // The four calls return the number of the team's games, 3, and not how many lines they added:
  // the conference list stays empty and its call still returns 3.
  EXPECT_EQ(mgr().getDateOpntStrings(all), 3);
  EXPECT_EQ(mgr().getConfDOStrings(conference), 3);
  EXPECT_EQ(mgr().getNConfDOStrings(nonconference), 3);
  EXPECT_EQ(mgr().getTrmtDOStrings(tournament), 3);
  EXPECT_EQ(all.items(), (std::vector<std::string>{"Apr  1  Friendly                     HOME",
                                                   "Apr  2  Friendly Too                 AWAY",
                                                   "Apr  3  Tourney                      NEUTRAL"}));
  EXPECT_TRUE(conference.empty());
  // A list for one type keeps the schedule order of the full list.
  EXPECT_EQ(nonconference.items(), (std::vector<std::string>{all[0], all[1]}));
  EXPECT_EQ(tournament.items(), std::vector<std::string>{all[2]});
  // appending keeps what the list held, duplicates included
  mgr().getTrmtDOStrings(tournament);
  EXPECT_EQ(tournament.items(), (std::vector<std::string>{all[2], all[2]}));
}

TEST_F(GameFileMgrTest, RosterChangesReachEveryGameAndTheOpenGameRereads) {
  putGame(1, game("4/1/26", "A"));
  putGame(2, game("4/2/26", "B"));
  // Opened before the roster change, so its image in memory is older than the file once the change
  // is committed.
  current = std::make_unique<gameFile>(dir.file("T001G001.SLG"));
  ASSERT_EQ(current->getPlayerRecList()->size(), 3u);

  EXPECT_EQ(commitGames([&](teamChange& c) { return mgr().addPlayer(playerName("Diaz", "Ed"), c); }), StoreResult::ok);
  // The commit replaced the file under the open game. Marked in this way, the game is read again
  // at its next use; otherwise its next save would write the old roster back and lose Diaz.
  EXPECT_EQ(current->needsRead(), 1);
  ASSERT_NE(current->getPlayerRec(playerName("Diaz", "Ed")), nullptr) << "re-read from the changed file";
  EXPECT_NE(readBytes(dir.file("T001G002.SLG")).find("Diaz\r\nEd\r\n1 0 0 0 0 0 0 0\r\n" + zeros53 + "\r\n"),
            std::string::npos);

  // Baker has figures in game 1
  statRecord s{};
  // Stored in game 1 and not in game 2. That difference decides below whether removing the player
  // keeps his record or deletes it.
  s[statSlot::hits] = 2;
  ASSERT_EQ(current->setPlayerRec(playerName("Baker", "Bo"), s), StoreResult::ok);
  playerName renamed("Barker", "Bo");
  playerName oldNames("Baker", "Bo");
  EXPECT_EQ(commitGames([&](teamChange& c) { return mgr().editPlayerName(oldNames, renamed, c); }), StoreResult::ok);
  // Opened anew from disk, so that the check is on the files and not on an image in memory.
  for (const char* file : {"T001G001.SLG", "T001G002.SLG"}) {
    gameFile g(dir.file(file));
    EXPECT_EQ(g.getPlayerRec(oldNames), nullptr) << file;
    ASSERT_NE(g.getPlayerRec(renamed), nullptr) << file;
  }
  EXPECT_EQ(current->getPlayerRec(renamed)->getStats()[statSlot::hits], 2);

  // Removal takes the name as "Last, First", unlike the add and the rename, which take a
  // playerName.
  EXPECT_EQ(commitGames([&](teamChange& c) { return mgr().removePlayer("Barker, Bo", c); }), StoreResult::ok);
  gameFile g1(dir.file("T001G001.SLG")), g2(dir.file("T001G002.SLG"));
  ASSERT_NE(g1.getPlayerRec(renamed), nullptr) << "kept where he has figures";
  // The record stays so that the game's totals still add up, but he is no longer on the roster.
  EXPECT_EQ(g1.getPlayerRec(renamed)->getName().active, 0);
  EXPECT_EQ(g2.getPlayerRec(renamed), nullptr) << "deleted where he has none";
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G001.SLG", "T001G002.SLG"}))
      << "no journal is left";
}

TEST_F(GameFileMgrTest, AGameThatCannotBeReadIsReportedAndSkipped) {
  playedGame(game("4/1/26", "Readable"), 5, 3);
  putGame(2, game("4/2/26", "Gone"));
  putGame(3, game("4/3/26", "Untouched"));
  // Makes the manager read its lists while all three games are readable. Game 2 must already be
  // listed when it turns bad, or the scan would leave it out and the later calls would not come
  // across it.
  ASSERT_EQ(mgr().getDFList().size(), 3u);
  current.reset();
  // The listed file turns into something that cannot be read.
  std::filesystem::remove(dir.file("T001G002.SLG"));
  // A directory has the listed name but cannot be read as a file.
  std::filesystem::create_directory(dir.file("T001G002.SLG"));

  gameScores scores;
  teamTotalsRecord totals;
  winLossRecord record;
  // The result counts the listed games, the skipped one included. The record has the 5 to 3 win
  // alone: game 2 is skipped and game 3 has no data.
  EXPECT_EQ(mgr().getScrRec(scores, totals, record), 3);
  EXPECT_EQ(record, (winLossRecord{.nonconference = {.won = 1}, .season = {.won = 1}}));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to access game information.  Check the disk."});

  // A roster change must reach every game: it is refused, and no game has it.
  messages.clear();
  // Game 1 comes before the unreadable game and may already have been changed in the staging, so
  // its bytes show that nothing was committed.
  const std::string first = readBytes(dir.file("T001G001.SLG"));
  EXPECT_EQ(commitGames([&](teamChange& c) { return mgr().addPlayer(playerName("Diaz", "Ed"), c); }),
            StoreResult::failed);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to access game information.  Check the disk."});
  EXPECT_EQ(messages.files(), std::vector<std::string>{dir.file("T001G002.SLG")});
  EXPECT_EQ(readBytes(dir.file("T001G001.SLG")), first);
}

TEST_F(GameFileMgrTest, WhetherAnyGameHoldsAPlayersFiguresAndAnUnreadableOneCountsAsHolding) {
  putGame(1, game("4/1/26", "First"));
  putGame(2, game("4/2/26", "Second"));
  const playerName adams("Adams", "Al");
  EXPECT_FALSE(mgr().anyGameHasFigures(adams));
  statRecord one{};
  one[statSlot::walks] = 1;
  {
    // Its own object in its own scope: the figures reach the manager through the file, not through
    // the open game.
    gameFile second(dir.file("T001G002.SLG"));
    ASSERT_EQ(second.setPlayerRec(adams, one), StoreResult::ok);
  }
  EXPECT_TRUE(mgr().anyGameHasFigures(adams));
  EXPECT_FALSE(mgr().anyGameHasFigures(playerName("Baker", "Bo")));
  std::filesystem::remove(dir.file("T001G001.SLG"));
  std::filesystem::create_directory(dir.file("T001G001.SLG"));
  // The directory was changed behind the manager's back, so the lists have to be read again to
  // meet the unreadable game.
  mgr().markListsStale();
  // Baker has no figures in either game, yet the answer is yes. A no must mean that every game was
  // looked at, since a caller may drop a player on the strength of it.
  EXPECT_TRUE(mgr().anyGameHasFigures(playerName("Baker", "Bo"))) << "the unreadable game may hold some";
}

TEST_F(GameFileMgrTest, SeasonScoreboardAndRecord) {
  playedGame(game("4/1/26", "Won", locHome, gameConference), 5, 3);
  statRecord s{};
  s[statSlot::hits] = 3;
  // One fielding error and one passed ball make the 2 team errors expected below.
  s[statSlot::fieldingErrors] = 1;
  s[statSlot::passedBalls] = 1;
  ASSERT_EQ(current->setPlayerRec(playerName("Adams", "Al"), s), StoreResult::ok);
  opntRecord o;
  opntStatRecord os{};
  os[opntSlot::opHits] = 6;
  // One throwing error and two wild pitches make the opponent's 3 errors.
  os[opntSlot::opThrowingErrors] = 1;
  os[opntSlot::opWildPitches] = 2;
  o.setOpntRecord(os);
  ASSERT_EQ(current->setOpntRec(o), StoreResult::ok);
  playedGame(game("4/2/26", "Lost", locAway, gameTournament), 2, 4);
  gameScores longer{};
  // The scores are read, changed and stored again, because setScores replaces the whole set and
  // would otherwise wipe out the 2 to 4 result.
  current->getScores(longer);
  longer[scoreIndex::innings] = 9;
  longer[scoreIndex::battedFirst] = 1;
  ASSERT_EQ(current->setScores(longer), StoreResult::ok);
  ASSERT_EQ(mgr().addGame(game("4/3/26", "Not yet played")), StoreResult::ok);

  gameScores scores;
  teamTotalsRecord totals;
  winLossRecord record;
  // Filled with a wrong value first, to show that getScrRec clears the scores before it adds. The
  // check that a team inning without runs is 0 would find 9 if it did not.
  scores.fill(9);
  // Three games are counted, but the one not yet played adds neither a win nor a loss.
  EXPECT_EQ(mgr().getScrRec(scores, totals, record), 3);
  EXPECT_EQ(record,
            (winLossRecord{.conference = {.won = 1}, .tournament = {.lost = 1}, .season = {.won = 1, .lost = 1}}));
  EXPECT_EQ(totals, (teamTotalsRecord{.teamHits = 3, .teamErrors = 2, .opntHits = 6, .opntErrors = 3}));
  EXPECT_EQ(scores[scoreIndex::innings], 9) << "the most innings of any game";
  EXPECT_EQ(scores[scoreIndex::battedFirst], 1);
  // 5 runs from the first game and 2 from the second. The opponent's 3 and 4 also make 7, in the
  // second inning.
  EXPECT_EQ(scores[scoreIndex::teamInning1], 7);
  EXPECT_EQ(scores[scoreIndex::teamScore], 7);
  EXPECT_EQ(scores[scoreIndex::opntInning1 + 1], 7);
  EXPECT_EQ(scores[scoreIndex::opntScore], 7);
  EXPECT_EQ(scores[scoreIndex::teamInning1 + 5], 0);
}

TEST_F(GameFileMgrTest, SeasonFiguresOverAListOfGames) {
  // An opponent of 26 letters, one more than getGameTotals gives back.
  playedGame(game("4/1/26", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 5, 3);
  statRecord s{};
  s[statSlot::hits] = 2;
  // Innings pitched are two figures, the full ones and the thirds left over, so Adams has 2 2/3
  // here and Cole gets 3 2/3 below.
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
  // Stored a second time on purpose: a set replaces and does not add. The opponent's runs over
  // both games are 3 + 3 = 6 below, where adding would give 9.
  ASSERT_EQ(current->setOpntRec(o), StoreResult::ok);
  playedGame(game("4/2/26", "Second"), 1, 0);
  ASSERT_EQ(current->setPlayerRec(playerName("Adams", "Al"), s), StoreResult::ok);
  ASSERT_EQ(current->setOpntRec(o), StoreResult::ok);
  ASSERT_EQ(mgr().addGame(game("4/3/26", "Unplayed")), StoreResult::ok);

  schedList list;
  mgr().getDateOpntStrings(list);
  // An entry that matches no game. The calls below must pass over it without a message.
  list.insert("No such game");

  std::string opponent;
  statRecord totals{};
  EXPECT_TRUE(mgr().getGameTotals(list[0], opponent, totals));
  // The name is cut to 25 letters here, while the player's line for the same game further down has
  // all 26.
  EXPECT_EQ(opponent, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(totals[statSlot::hits], 4);
  // 2 2/3 and 3 2/3 are 5 full innings and 4 thirds, and 3 of those thirds become one more inning.
  EXPECT_EQ(totals[statSlot::fullInnings], 6) << "2 2/3 and 3 2/3 make 6 1/3";
  EXPECT_EQ(totals[statSlot::thirdInnings], 1);
  EXPECT_FALSE(mgr().getGameTotals(list[2], opponent, totals)) << "no data entered";
  EXPECT_FALSE(mgr().getGameTotals("No such game", opponent, totals));

  // Three of the four entries name a game; the one not played counts too.
  EXPECT_EQ(mgr().getNGames(list), 3);

  opntStatRecord opntTotals{};
  // Counts the games with data, so 2 and not 3.
  EXPECT_EQ(mgr().getOpntTotals(list, opntTotals), 2);
  EXPECT_EQ(opntTotals[opntSlot::opThirdInnings], 4) << "thirds are not carried";
  EXPECT_EQ(opntTotals[opntSlot::opRuns], 6);

  playerGSList lines;
  // Returns the length of the list handed in, 4, and not the number of lines found. A player
  // without a first name is asked for with the comma and the blank still in place.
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
  // 2 full innings in the first game and 3 in the second. The thirds, 2 and 2, stay at 4 and are
  // not carried as getGameTotals does, so a caller has to do that before showing them.
  EXPECT_EQ(seasons[0].getStats()[statSlot::fullInnings], 5);
  EXPECT_EQ(seasons[0].getStats()[statSlot::thirdInnings], 4);
  EXPECT_EQ(seasons[1].games, 0);
  EXPECT_EQ(seasons[2].games, 1);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

}  // namespace

namespace {

// A roster change that cannot be made in one game (its file cannot be read,
// or cannot be written) is made in none: every game keeps its bytes. Made,
// a rename leaves alone a game where the new names belong to someone else.
TEST_F(GameFileMgrTest, ARosterChangeIsMadeInEveryGameOrInNone) {
  const struct {
    const char* name;
    std::function<StoreResult(teamChange&)> change;
    FileCall failing;
    // Counts calls of that kind from 1. Each file written makes one fchmod, the journal first, so
    // the third belongs to game 2. The journal makes no rename, so the third rename is the one
    // that puts game 3 in place.
    int nth;
    const char* message;
  } cases[] = {
      {"rename, game 3 cannot be read",
       [&](teamChange& c) {
         playerName renamed("Barker", "Bo");
         return mgr().editPlayerName(playerName("Baker", "Bo"), renamed, c);
       },
       FileCall::read, 3, "Unable to access game information.  Check the disk."},
      {"add, game 2 cannot be written", [&](teamChange& c) { return mgr().addPlayer(playerName("Diaz", "Ed"), c); },
       FileCall::fchmod, 3, "Unable to update game information.  Check the disk."},
      {"remove, game 3 cannot be put in place", [&](teamChange& c) { return mgr().removePlayer("Baker, Bo", c); },
       FileCall::rename, 3, "Unable to update game information.  Check the disk."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written afresh for each case, so that no case starts from what the one before left.
    for (int g = 1; g <= 3; ++g) putGame(g, game(("4/" + std::to_string(g) + "/26").c_str(), "G"));
    {
      // Game 1 holds another Barker, Bo, and Baker, Bo has figures there.
      gameFile g1(dir.file("T001G001.SLG"));
      statRecord s{};
      s[statSlot::hits] = 2;
      ASSERT_EQ(g1.setPlayerRec(playerName("Baker", "Bo"), s), StoreResult::ok);
      ASSERT_EQ(g1.addPlayer(playerName("Barker", "Bo")), StoreResult::ok);
    }
    // The games were written past the manager, so its lists may be out of date.
    mgr().markListsStale();
    std::vector<std::string> before;
    // Taken after Baker's figures and the second Barker went in, so this is the state a failed
    // change must leave.
    for (int g = 1; g <= 3; ++g) before.push_back(readBytes(dir.file("T001G00" + std::to_string(g) + ".SLG")));
    messages.clear();
    {
      FailingFileOps ops;
      ops.failNth(c.failing, c.nth);
      ScopedFileOps guard(ops);
      // When the third rename fails, games 1 and 2 already have their new files in place, so the
      // commit has to put the old ones back.
      EXPECT_EQ(commitGames(c.change), StoreResult::failed);
    }
    EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
    for (int g = 1; g <= 3; ++g)
      EXPECT_EQ(readBytes(dir.file("T001G00" + std::to_string(g) + ".SLG")), before[static_cast<std::size_t>(g - 1)])
          << "game " << g;
    // Neither a journal nor a half-written file may stay behind after a failure.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", "T001G001.SLG", "T001G002.SLG", "T001G003.SLG"}));

    // The rename is made again without a failure, to show that it was the failed call and not game
    // 1 that stopped it.
    if (std::string(c.name).rfind("rename", 0) == 0) {
      messages.clear();
      EXPECT_EQ(commitGames(c.change), StoreResult::ok);
      // Both names have a record in game 1, and renaming one onto the other would lose one of
      // them. The game is left as it is, and the rename still counts as made.
      EXPECT_EQ(readBytes(dir.file("T001G001.SLG")), before[0]) << "his Barker, Bo is not turned into Baker, Bo";
      EXPECT_NE(readBytes(dir.file("T001G002.SLG")), before[1]);
      EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    }
  }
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
  // The returned function holds a pointer to this object, so the fakeRename has to outlive each
  // call that uses it.
  playsChange change() {
    return [this](const gameFile& game, std::vector<std::string>& lines, std::string& problem) {
      // Noted before the refusal, so a game that refuses is also in the list.
      asked.push_back(game.getSchedItem().getOpponent());
      if (game.getSchedItem().getOpponent() == refuseIn) {
        // The text comes back to the user behind the manager's own words, and the false result
        // stops the whole rename.
        problem = "line 2: a start record has 5 fields after its type, this one has 4.";
        return false;
      }
      for (std::string& line : lines) {
        for (auto [from, to] : {std::pair{"bakeb001", "barkb001"}, std::pair{"Bo Baker", "Bo Barker"}}) {
          // Replaces the first match in a line, which is enough because no line here has the same
          // text twice. The new name is one letter longer, so the line may grow.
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
  // No failure is set; it is there to count the renames.
  FailingFileOps ops;
  {
    ScopedFileOps guard(ops);
    ASSERT_EQ(commitGames([&](teamChange& c) {
                return mgr().editPlayerName(playerName("Baker", "Bo"), renamed, c, rename.change());
              }),
              StoreResult::ok);
  }
  // Games are asked in order, and B is left out because it has no plays.
  EXPECT_EQ(rename.asked, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(readBytes(dir.file("T001G001.SLE")), barkerPlays);
  EXPECT_EQ(readBytes(dir.file("T001G003.SLE")), "id,CHN202604030\r\n");
  // The plays of game 3 were looked at but came back unchanged, so they are not written. Writing
  // them as well would make this 5.
  EXPECT_EQ(ops.count(FileCall::rename), 4) << "three game files and one file of plays";
  for (const char* file : {"T001G001.SLG", "T001G002.SLG", "T001G003.SLG"})
    EXPECT_NE(gameFile(dir.file(file)).getPlayerRec(renamed), nullptr) << file;
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// A rename that the plays of a later game cannot take, or that cannot be
// written or read there, leaves every game and its plays as they were.
TEST_F(GameFileMgrTest, ARenameThePlaysRefuseLeavesEveryGameAsItWas) {
  const struct {
    const char* name;
    std::string refuseIn;
    std::string secondPlays;  // the plays of game 2
    // Counted in fchmod calls, one for each file written.
    int failedWrite;          // the write that fails (0: none)
    std::string message;
  } cases[] = {
      {"the plays refuse the name", "B", bakerPlays, 0,
       "The play-by-play information cannot take the new name: line 2: a start record has 5 fields after its type, "
       "this one has 4."},
      // The journal, game 1, its plays, game 2, then its plays.
      {"the plays cannot be written", "", bakerPlays, 5, "Unable to update play-by-play information.  Check the disk."},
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
    // Takes the files in the order of their names. Comparing the whole list afterwards also finds
    // a file too many or too few.
    for (const std::string& name : dir.names()) before.push_back(readBytes(dir.file(name)));
    messages.clear();
    fakeRename rename;
    rename.refuseIn = c.refuseIn;
    playerName renamed("Barker", "Bo");
    FailingFileOps ops;
    if (c.failedWrite) ops.failNth(FileCall::fchmod, c.failedWrite);
    {
      ScopedFileOps guard(ops);
      EXPECT_EQ(commitGames([&](teamChange& change) {
                  return mgr().editPlayerName(playerName("Baker", "Bo"), renamed, change, rename.change());
                }),
                StoreResult::failed);
    }
    // One message for the whole rename, though game 1 had already taken the new name when game 2
    // stopped it.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
    std::vector<std::string> after;
    for (const std::string& name : dir.names()) after.push_back(readBytes(dir.file(name)));
    EXPECT_EQ(after, before);
  }
}

namespace {

// A removed game's pitch counts go first, so that a later game of its
// number never takes them; pitch counts that cannot be changed keep the
// game.
TEST_F(GameFileMgrTest, ARemovedGameTakesItsPitchCountsFirst) {
  putGame(1, game("4/1/26", "A"));
  putGame(2, game("4/2/26", "B"));
  {
    pitchCountFile counts(dir.file("SLTM001.SLT"));
    // The first figure of an entry is its game number. It is given as 0 and filled in from the
    // number passed in front, as the 2 read back for game 2 shows.
    ASSERT_EQ(counts.setGameFigures(1, {{0, true, "Adams, Al", 60, 15}}), StoreResult::ok);
    ASSERT_EQ(counts.setGameFigures(2, {{0, true, "Baker, Bo", 40, 11}}), StoreResult::ok);
  }
  ASSERT_EQ(mgr().removeGame(dir.file("T001G001.SLG")), StoreResult::ok);
  pitchCountFile after(dir.file("SLTM001.SLT"));
  ASSERT_EQ(after.read(), StoreResult::ok);
  // The other game's counts are kept, and a later game that takes number 1 finds none waiting.
  EXPECT_EQ(after.getFigures(), (std::vector<enteredPitches>{{2, true, "Baker, Bo", 40, 11}}));

  // The pitch counts are in one file for the whole team, so a damaged one stops the removal of any
  // game that would have to take its counts out.
  writeBytes(dir.file("SLTM001.SLP"), "not pitch counts\r\n");
  messages.clear();
  EXPECT_EQ(mgr().removeGame(dir.file("T001G002.SLG")), StoreResult::failed);
  // The cause is told first, then what could not be done because of it.
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"The pitch count information is damaged.  It cannot be used.",
                                                        "Unable to remove game.  Check the disk."}));
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLP", "SLTM001.SLT", "T001G002.SLG"}));
}

}  // namespace
