/*
 * Tests one game file as an object: the text is read into an image in memory, queries answer from
 * the image, and a change writes the whole file again. The tests compare the bytes on disk line by
 * line with a sample game. They also fix what happens around a failure: a save that fails must
 * leave both file and image as they were, an unreadable file is never written, and a damaged one
 * is kept until a real change is made. An image marked with setNeedsRead is read again before its
 * next use.
 */
#include "storage/gameFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "saveFailures.h"
#include "storage/messageSink.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

// Told when nothing of the file can be used, and told again at each new attempt to read it.
const char* const accessText = "Unable to access game information.  Check the disk.";

// Each line gets the ending, the last one too, as a game file needs it.
std::string crlf(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string out;
  for (const std::string& l : lines) out += l + end;
  return out;
}

// |count| numbers separated by blanks, the first ones given, the rest 0.
std::string numbers(std::size_t count, std::initializer_list<unsigned> first, bool trailingBlank = false) {
  std::string out;
  std::size_t i = 0;
  // The blank goes in front of each number but the first, so the line does not end in one:
  // numbers(4, {7, 1}) gives "7 1 0 0".
  for (unsigned n : first) out += (i++ ? " " : "") + std::to_string(n);
  // The case without a blank is reached only when no first numbers were given.
  for (; i < count; ++i) out += (i ? " 0" : "0");
  if (trailingBlank) out += ' ';
  return out;
}

// Adams, Al pitched 2 2/3 innings with a wild pitch; Smith, John had 2 runs,
// 3 hits and a fielding error and pitched 3 2/3; Young, Cy did not play.
// One line per entry: the schedule item (3 lines), the score line, the
// opponent's line, then three lines of names and flags and one of figures
// for each player (Adams from line 5, Smith from 9, Young from 13).
std::vector<std::string> sampleLines(bool trailingBlank = true) {
  // The score line starts with the innings played and who batted first. The runs agree with the
  // scores: 2 + 1 + 3 + 1 = 7 for the team and 1 + 1 = 2 for the opponent. The tests change these
  // lines by index, counted from 0, so a line added here shifts every index behind it.
  return {"4 5 96", "Central", "0 0",
          numbers(40, {7, 1, 0, 2, 0, 1, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7,  // team: innings 1-18, score
                       1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},      // opponent
                  trailingBlank),
          numbers(30, {31, 4, 7}),
          "Adams", "Al", "1 1 0 0 0 0 0 0",
          numbers(53, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                       0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 1}),
          "Smith", "John", "1 1 0 0 0 0 0 0",
          numbers(53, {0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                       0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 2}),
          "Young", "Cy", "1 0 0 0 0 0 0 0", numbers(53, {})};
}

std::string sampleGame(bool trailingBlank = true, const char* end = "\r\n") {
  return crlf(sampleLines(trailingBlank), end);
}

class GameFileTest : public ::testing::Test {
 protected:
  GameFileTest() : guard(messages) {}
  std::string path() const { return dir.file("T001G001.SLG"); }

  ScratchDir dir;
  RecordingMessageSink messages;
  // Declared after messages because it is built from it: members are made in this order and
  // destroyed in reverse, so the sink outlives the guard that refers to it.
  ScopedMessageSink guard;
};

}  // namespace

TEST_F(GameFileTest, RewritingAFileItReadGivesTheSameBytes) {
  writeBytes(path(), sampleGame());
  gameFile game(path());
  ASSERT_EQ(game.needsRead(), 0);
  // This holds because the sample is already in the form the class writes, with CR LF and a blank
  // after the last score.
  EXPECT_EQ(game.fileText(), sampleGame());
  EXPECT_EQ(game.writeGame(), StoreResult::ok);
  EXPECT_EQ(readBytes(path()), sampleGame());
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// A file may end its lines either way and may lack the blank after the last score. All four
// mixtures give the same figures and are written back in one form, so a rewrite can change bytes
// that no user touched.
TEST_F(GameFileTest, BothScoreLinesAndBothLineEndsReadAlike) {
  for (bool blank : {true, false}) {
    for (const char* end : {"\r\n", "\n"}) {
      SCOPED_TRACE(std::string(blank ? "blank after last score, " : "no blank, ") + (*end == '\r' ? "CR LF" : "LF"));
      writeBytes(path(), sampleGame(blank, end));
      gameFile game(path());
      gameScores scores;
      game.getScores(scores);
      EXPECT_EQ(scores[scoreIndex::innings], 7);
      EXPECT_EQ(game.getTeamScore(), 7);
      EXPECT_EQ(game.getOpntScore(), 2);
      EXPECT_EQ(game.getOpntRec().getStats()[opntSlot::opHits], 7);
      ASSERT_NE(game.getPlayerRecList(), nullptr);
      EXPECT_EQ(game.getPlayerRecList()->size(), 3u);
      EXPECT_EQ(game.fileText(), sampleGame()) << "always written in the one form";
    }
  }
}

TEST_F(GameFileTest, TotalsCarryThirdsAndCountPassedBallsAndWildPitchesAsErrors) {
  writeBytes(path(), sampleGame());
  gameFile game(path());
  statRecord totals{};
  // The caller's value stays in the sum: 1 + 2 + 3 full innings, and the 4 thirds carry one more,
  // which makes 7 and 1 third.
  totals[statSlot::fullInnings] = 1;  // added into, not replaced
  game.getStatTotals(totals);
  EXPECT_EQ(totals[statSlot::fullInnings], 1 + 6);
  EXPECT_EQ(totals[statSlot::thirdInnings], 1);
  EXPECT_EQ(totals[statSlot::hits], 3);
  // Added up from the players' figures, where Smith has 2 runs. The score line says 7 and is not
  // used here.
  EXPECT_EQ(game.getTotalRuns(), 2);
  EXPECT_EQ(game.getTotalHits(), 3);
  EXPECT_EQ(game.getTotalErrors(), 2);  // one fielding error, one wild pitch
}

TEST_F(GameFileTest, DataEnteredFromScoresOrOpponentFigures) {
  scheduleItem item("04/05/96", "Central", locHome, gameConference);
  playerList roster;
  writeBytes(path(), gameFile::newGameText(item, roster));
  gameFile game(path());
  // A new game has its lines of zeros, and these do not count as data.
  EXPECT_EQ(game.dataEntered(), 0);
  opntStatRecord op{};
  op[opntSlot::opWalks] = 1;
  opntRecord record;
  record.setOpntRecord(op);
  ASSERT_EQ(game.setOpntRec(record), StoreResult::ok);
  EXPECT_EQ(game.dataEntered(), 1);
  gameScores scores{};
  scores[scoreIndex::opntScore] = 1;
  // Takes the walk out again first, so that the last check rests on the opponent's score alone.
  ASSERT_EQ(game.setOpntRec(opntRecord()), StoreResult::ok);
  ASSERT_EQ(game.setScores(scores), StoreResult::ok);
  EXPECT_EQ(game.dataEntered(), 1);
}

TEST_F(GameFileTest, NewGameTextForARosterOfThree) {
  playerList roster;
  // Put in out of order; the records in the text come out sorted by name.
  roster.insert(playerNmGr("Smith", "John", 12, 5, 11, 170, 2, 5));
  roster.insert(playerNmGr("Adams", "Al", 3, 6, 0, 180, 1, 1));
  roster.insert(playerNmGr("Young", "", 40, 6, 2, 200, 3, 4));
  scheduleItem item("10/12/03", "Central", locAway, gameTournament);
  std::string zeros53 = numbers(53, {});
  // The date loses its leading zero, 03 becoming 3. New text has no blank after the last score,
  // unlike a rewritten file. The first flag says active, the second that there are no figures yet.
  EXPECT_EQ(gameFile::newGameText(item, roster),
            crlf({"10 12 3", "Central", "1 2", numbers(40, {}), numbers(30, {}),
                  "Adams", "Al", "1 0 0 0 0 0 0 0", zeros53,
                  "Smith", "John", "1 0 0 0 0 0 0 0", zeros53,
                  "Young", "", "1 0 0 0 0 0 0 0", zeros53}));
}

TEST_F(GameFileTest, PlayerRecordsLookupSetAndWhoPlayed) {
  writeBytes(path(), sampleGame());
  gameFile game(path());
  // One letter short of Smith, John: names have to match in full.
  playerName smith("Smith", "John"), nobody("Smith", "Jon");
  ASSERT_NE(game.getPlayerRec(smith), nullptr);
  EXPECT_EQ(game.getPlayerRec(nobody), nullptr);

  playerRecordList played;
  game.playersWhoPlayed(played);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].getName().getLastName(), "Adams");
  EXPECT_EQ(played[1].getName().getLastName(), "Smith");

  statRecord slots{};
  slots[statSlot::atBats] = 4;
  EXPECT_EQ(game.setPlayerRec(playerName("Young", "Cy"), slots), StoreResult::ok);
  // Figures for a player the game has no record of are refused, not added, and no message is told,
  // so the caller has to look at the result.
  EXPECT_EQ(game.setPlayerRec(nobody, slots), StoreResult::failed);
  // A second object reads the file again, so the checks show what was written and not the image
  // that was changed.
  gameFile again(path());
  const playerRecord* young = again.getPlayerRec(playerName("Young", "Cy"));
  ASSERT_NE(young, nullptr);
  EXPECT_EQ(young->getStats()[statSlot::atBats], 4);
  EXPECT_EQ(young->getName().dataEntered, 1);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

TEST_F(GameFileTest, RemovePlayerKeepsOneWithFiguresAsInactive) {
  writeBytes(path(), sampleGame());
  gameFile game(path());
  EXPECT_EQ(game.removePlayer("Smith, John"), StoreResult::ok);  // has figures
  EXPECT_EQ(game.removePlayer("Young, Cy"), StoreResult::ok);    // has none
  // A name the game does not hold is no failure. A roster change goes to every game, and some may
  // not have the player.
  EXPECT_EQ(game.removePlayer("Nobody, At"), StoreResult::ok);
  std::vector<std::string> expected = sampleLines();
  // Index 11 is Smith's line of flags. Active goes to 0, while the second flag stays 1 because his
  // figures stay.
  expected[11] = "0 1 0 0 0 0 0 0";  // Smith, inactive now
  expected.resize(13);               // Young gone
  EXPECT_EQ(readBytes(path()), crlf(expected));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
}

// Figures taken away leave no record of playing: the flag goes with them,
// and a player off the roster (kept only for his figures) leaves the game.
TEST_F(GameFileTest, AllZeroFiguresClearTheFlagAndTakeAnInactivePlayerOut) {
  writeBytes(path(), sampleGame());
  gameFile game(path());
  ASSERT_EQ(game.removePlayer("Smith, John"), StoreResult::ok);  // inactive, kept for his figures
  EXPECT_EQ(game.setPlayerRec(playerName("Adams", "Al"), statRecord{}), StoreResult::ok);
  EXPECT_EQ(game.setPlayerRec(playerName("Smith", "John"), statRecord{}), StoreResult::ok);
  std::vector<std::string> expected = sampleLines();
  // Index 7 has Adams's flags and 8 his figures. He is still active, so his record stays with
  // zeros.
  expected[7] = "1 0 0 0 0 0 0 0";  // Adams stays on, without figures
  expected[8] = numbers(53, {});
  // Indexes 9 to 12 are Smith's four lines. He was kept for his figures alone, so without them
  // nothing holds his record.
  expected.erase(expected.begin() + 9, expected.begin() + 13);  // Smith gone
  EXPECT_EQ(readBytes(path()), crlf(expected));
}

TEST_F(GameFileTest, SetFiguresStoresPlayersAndOpponentInOneWriteOrNothing) {
  writeBytes(path(), sampleGame());
  gameFile game(path());
  statRecord young{};
  young[statSlot::hits] = 1;
  opntStatRecord theirs{};
  theirs[opntSlot::opRuns] = 2;
  opntRecord opponent;
  opponent.setOpntRecord(theirs);
  const std::string before = readBytes(path());
  // Young comes first and could be stored, but Nobody has no record, so the whole set is refused
  // before the file is touched.
  EXPECT_EQ(game.setFigures({{playerName("Young", "Cy"), young}, {playerName("Nobody", "At"), young}}, opponent),
            StoreResult::failed);
  EXPECT_EQ(readBytes(path()), before);
  EXPECT_EQ(game.setFigures({{playerName("Young", "Cy"), young}, {playerName("Adams", "Al"), statRecord{}}}, opponent),
            StoreResult::ok);
  std::vector<std::string> expected = sampleLines();
  // The opponent's old figures 31, 4 and 7 are gone: the new record replaces the line and is not
  // added to it.
  expected[4] = numbers(30, {0, 2});
  expected[7] = "1 0 0 0 0 0 0 0";
  expected[8] = numbers(53, {});
  // Young's second flag turns to 1 because he now has a figure; the caller does not set it.
  expected[15] = "1 1 0 0 0 0 0 0";
  expected[16] = numbers(53, {0, 0, 1});
  EXPECT_EQ(readBytes(path()), crlf(expected));
}

TEST_F(GameFileTest, EditPlayerRenamesAndCarriesFlags) {
  writeBytes(path(), sampleGame());
  gameFile game(path());
  playerNmGr oldEntry("Smith", "John", 0, 0, 0, 0, 3, 0);
  // The flags of the old entry are made to differ from those in the file, to show where each set
  // ends up.
  oldEntry.active = 0;
  oldEntry.dataEntered = 1;
  playerNmGr newEntry("Smyth", "Jon", 0, 0, 0, 0, 3, 0);
  EXPECT_EQ(game.editPlayer(oldEntry, newEntry), StoreResult::ok);
  // The new entry takes its flags from the old entry, while the record in the file keeps its own:
  // it is still active further down.
  EXPECT_EQ(newEntry.active, 0);
  EXPECT_EQ(newEntry.dataEntered, 1);
  gameFile again(path());
  EXPECT_EQ(again.getPlayerRec(playerName("Smith", "John")), nullptr);
  const playerRecord* renamed = again.getPlayerRec(playerName("Smyth", "Jon"));
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->getStats()[statSlot::hits], 3);
  EXPECT_EQ(renamed->getName().dataEntered, 1);
  EXPECT_EQ(renamed->getName().active, 1);
  std::vector<std::string> expected = sampleLines();
  expected[9] = "Smyth";
  expected[10] = "Jon";
  EXPECT_EQ(readBytes(path()), crlf(expected));

  // Renaming onto another record's names would lose one of them: refused.
  std::string before = readBytes(path());
  playerNmGr adams("Adams", "Al", 0, 0, 0, 0, 3, 0);
  // The refusal comes back as ok and shows only in the unchanged bytes. One game where the names
  // clash does not stop a rename that runs over many games.
  EXPECT_EQ(again.editPlayer(playerNmGr("Smyth", "Jon", 0, 0, 0, 0, 3, 0), adams), StoreResult::ok);
  EXPECT_EQ(readBytes(path()), before);
  EXPECT_EQ(again.getPlayerRecList()->size(), 3u);
}

TEST_F(GameFileTest, AddPlayerWhoseWriteFailsIsTakenOutAgain) {
  writeBytes(path(), sampleGame());
  gameFile game(path());
  FailingFileOps ops;
  // The rename puts the finished new file in the place of the old one, so failing it leaves the
  // old file whole.
  ops.failNth(FileCall::rename, 1);
  {
    ScopedFileOps opsGuard(ops);
    EXPECT_EQ(game.addPlayer(playerName("Baker", "Bo")), StoreResult::failed);
  }
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Error updating game information.  Check the disk."});
  // The player must also leave the image, or the next successful save would write him without
  // anyone having asked for it.
  EXPECT_EQ(game.getPlayerRec(playerName("Baker", "Bo")), nullptr);
  EXPECT_EQ(readBytes(path()), sampleGame());
  EXPECT_EQ(game.addPlayer(playerName("Baker", "Bo")), StoreResult::ok);
  // In name order after Adams, active, with no figures.
  std::vector<std::string> expected = sampleLines();
  expected.insert(expected.begin() + 9, {"Baker", "Bo", "1 0 0 0 0 0 0 0", numbers(53, {})});
  EXPECT_EQ(readBytes(path()), crlf(expected));
}

// The whole game's figures at once: the score, the opponent's and some
// players' (one the game has no record of gets one), in one write; the
// others keep theirs; the same figures again write nothing; a write that
// fails leaves the image as the file is.
TEST_F(GameFileTest, SetGameFiguresWritesTheWholeGameOnce) {
  writeBytes(path(), sampleGame());
  gameFile game(path());
  // Just the figures set below are not zero. The score and the opponent's line are replaced as a
  // whole, so the old runs by inning go.
  gameFigureSet figures;
  figures.scores[scoreIndex::innings] = 9;
  figures.scores[scoreIndex::teamScore] = 3;
  figures.opponent[opntSlot::opAtBats] = 30;
  statRecord smith{}, baker{};
  smith[statSlot::atBats] = 4;
  baker[statSlot::hits] = 1;
  // Baker has no record in the sample and gets one here, which setPlayerRec and setFigures refuse
  // to do.
  figures.players = {{playerName("Smith", "John"), smith}, {playerName("Baker", "Bo"), baker}};

  FailingFileOps ops;
  ops.failNth(FileCall::rename, 1);
  {
    ScopedFileOps opsGuard(ops);
    EXPECT_EQ(game.setGameFigures(figures), StoreResult::failed);
  }
  EXPECT_EQ(readBytes(path()), sampleGame());
  // The new score of 3 must not stay in memory when the file still says 7.
  EXPECT_EQ(game.getTeamScore(), 7) << "the image is the file's";
  EXPECT_EQ(game.getPlayerRec(playerName("Baker", "Bo")), nullptr);

  // Takes the failure away and starts the count afresh, so the 1 below belongs to the next save
  // alone.
  ops.reset();
  {
    ScopedFileOps opsGuard(ops);
    ASSERT_EQ(game.setGameFigures(figures), StoreResult::ok);
    EXPECT_EQ(ops.count(FileCall::rename), 1);
    ASSERT_EQ(game.setGameFigures(figures), StoreResult::ok);
    EXPECT_EQ(ops.count(FileCall::rename), 1) << "nothing changed, nothing written";
  }
  std::vector<std::string> expected = sampleLines();
  expected[3] = numbers(40, {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, true);
  expected[4] = numbers(30, {30});
  // Smith's old runs, hits and innings are replaced by his 4 at bats. This is set before Baker is
  // inserted, because the insert moves Smith's figures from index 12 to 16.
  expected[12] = numbers(53, {4});
  expected.insert(expected.begin() + 9, {"Baker", "Bo", "1 1 0 0 0 0 0 0", numbers(53, {0, 0, 1})});
  EXPECT_EQ(readBytes(path()), crlf(expected)) << "Adams and Young keep theirs; Smith keeps his flags";
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Error updating game information.  Check the disk."});
}

TEST_F(GameFileTest, MarkedImageIsReadAgainBeforeItsNextChange) {
  // A player added to every game file while this game is open must survive
  // the next change made through this object.
  writeBytes(path(), sampleGame());
  gameFile open(path());
  {
    gameFile other(path());
    ASSERT_EQ(other.addPlayer(playerName("Baker", "Bo")), StoreResult::ok);
  }
  // Without the mark, open would write its older image below, one without Baker, and take him out
  // of the file again.
  open.setNeedsRead();
  opntRecord record;
  ASSERT_EQ(open.setOpntRec(record), StoreResult::ok);
  EXPECT_NE(gameFile(path()).getPlayerRec(playerName("Baker", "Bo")), nullptr);
}

TEST_F(GameFileTest, UnreadableFileIsReportedAndNeverWritten) {
  // The constructor reads the file at once, so the first message is there before any other call.
  gameFile game(path());  // no such file
  EXPECT_EQ(game.needsRead(), 1);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{accessText});
  EXPECT_EQ(messages.messages()[0].kind, MessageKind::error);
  messages.clear();

  // Queries on an unreadable game give zeros or a null list, and changes fail. Callers have to
  // check the list for null.
  statRecord totals{};
  game.getStatTotals(totals);
  EXPECT_EQ(totals, statRecord{});
  EXPECT_EQ(game.getTotalHits(), 0);
  EXPECT_EQ(game.getPlayerRecList(), nullptr);
  EXPECT_EQ(game.getPlayerRec(playerName("Smith", "John")), nullptr);
  EXPECT_EQ(game.setScores(gameScores{}), StoreResult::failed);
  EXPECT_EQ(game.writeGame(), StoreResult::failed);
  // A failed change must not leave a file where there was none, since it would look like a game
  // without data.
  EXPECT_FALSE(fileExists(path()));
  // Each re-read that fails says so again.
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{accessText, accessText, accessText, accessText, accessText}));

  // A directory of that name, and a file too large to be a game file, are unreadable too.
  messages.clear();
  std::filesystem::create_directory(path());
  EXPECT_EQ(gameFile(path()).needsRead(), 1);
  std::filesystem::remove(path());
  // The text is a whole game followed by line ends, which are allowed after the last record, so
  // the size alone makes it unreadable.
  writeBytes(path(), sampleGame() + std::string(gameFile::maxFileBytes, '\n'));
  EXPECT_EQ(gameFile(path()).needsRead(), 1);
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{accessText, accessText}));
}

// Told when the schedule item could be read but something after it was wrong. The game can still
// be used with what was read.
const char* const damagedText = "The game information is damaged.  Part of it could not be read.";

// The sample with line |index| (0-based) replaced by |text|.
std::string sampleWith(std::size_t index, const std::string& text) {
  std::vector<std::string> lines = sampleLines();
  lines[index] = text;
  return crlf(lines);
}

// An unreadable file stays marked as needing a read; a damaged one does not, since its image holds
// what could be read. The readable date line makes the difference: a fault behind it is damage.
enum class readsAs { whole, damaged, unreadable };

struct damageCase {
  const char* what;
  std::string bytes;
  readsAs result;
  // A player whose four lines are not complete is not counted, and neither are those after him.
  std::size_t players;  // records held
};

TEST_F(GameFileTest, DamagedFilesAreReadAsFarAsTheyGoAndToldOnce) {
  const std::string full = sampleGame();
  // Adams's figures take 105 characters and the line end 2, so 20 characters before this point is
  // still inside his figures.
  const std::size_t smithAt = full.find("Smith");
  // The bytes include NULs, so the string is built from sizeof less the closing NUL; built from
  // the pointer alone it would stop at the first one.
  const char garbageBytes[] = "\xE0\xff\0\0garbage 99999999999999 -7\n\n\n";
  // Two kinds of damage differ in what they cost. Where the lines no longer fit, reading ends
  // there: a bad number in Smith's figures leaves Adams alone. A value out of range, such as
  // innings 19 where 18 is the most, is told, but the reading goes on and all three players are
  // held.
  const damageCase cases[] = {
      {"whole", full, readsAs::whole, 3},
      {"blank lines after the last record", full + "\r\n  \r\n\n", readsAs::whole, 3},
      {"the last line end cut off", full.substr(0, full.size() - 2), readsAs::whole, 3},
      {"cut inside a player's figures", full.substr(0, smithAt - 20), readsAs::damaged, 0},
      {"cut after a player's names", full.substr(0, full.find("1 1 0 0", smithAt)), readsAs::damaged, 1},
      {"cut inside the score line", full.substr(0, 30), readsAs::damaged, 0},
      {"text after the last record", full + "Zed\r\n", readsAs::damaged, 3},
      {"a bad number in a player's figures ends the list", sampleWith(12, "1 2 x"), readsAs::damaged, 1},
      {"innings 19", sampleWith(3, numbers(40, {19})), readsAs::damaged, 3},
      {"innings 18", sampleWith(3, numbers(40, {18})), readsAs::whole, 3},
      {"location 3", sampleWith(2, "3 0"), readsAs::damaged, 3},
      {"game type 3", sampleWith(2, "0 3"), readsAs::damaged, 3},
      {"a NUL inside a player's name", sampleWith(9, std::string("Sm\0ith", 6)), readsAs::damaged, 3},
      {"a negative figure", sampleWith(8, "-2" + numbers(53, {}).substr(1)), readsAs::damaged, 3},
      {"a negative score", sampleWith(3, "-7" + numbers(40, {}).substr(1)), readsAs::damaged, 3},
      {"empty", "", readsAs::unreadable, 0},
      {"cut inside the date line", full.substr(0, 3), readsAs::unreadable, 0},
      {"a bad date line", sampleWith(0, "April 5"), readsAs::unreadable, 0},
      {"binary", std::string(garbageBytes, sizeof garbageBytes - 1), readsAs::unreadable, 0},
  };
  for (const damageCase& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    writeBytes(path(), c.bytes);
    gameFile game(path());
    EXPECT_EQ(game.needsRead(), c.result == readsAs::unreadable ? 1 : 0);
    EXPECT_EQ(game.damaged(), c.result == readsAs::damaged);
    const playerRecordList* records = game.getPlayerRecList();
    // The list is null for an unreadable file, which counts as no players here. The call also
    // makes such a game try the read again.
    EXPECT_EQ(records ? records->size() : 0u, c.players);
    switch (c.result) {
      case readsAs::whole: EXPECT_EQ(messages.texts(), std::vector<std::string>{}); break;
      case readsAs::damaged: EXPECT_EQ(messages.texts(), std::vector<std::string>{damagedText}); break;
      case readsAs::unreadable:
        // getPlayerRecList read it again, and says so again.
        EXPECT_EQ(messages.texts(), (std::vector<std::string>{accessText, accessText}));
        break;
    }
    if (!messages.texts().empty()) {
      EXPECT_EQ(messages.files().front(), path());
    }
    // Reading the same damaged file again does not tell it again.
    messages.clear();
    // Makes the next query read the file once more. The object remembers that it has told of the
    // damage, while an unreadable file is told each time and is left out of the check.
    game.setNeedsRead();
    game.getPlayerRecList();
    if (c.result != readsAs::unreadable) {
      EXPECT_EQ(messages.texts(), std::vector<std::string>{});
    }
    EXPECT_EQ(readBytes(path()), c.bytes) << "reading never writes";
  }
}

TEST_F(GameFileTest, ADamagedFileIsRewrittenOnlyWhenTheUserChangesIt) {
  // One line too many after the last record: all three players are read, but the file counts as
  // damaged.
  const std::string damaged = sampleGame() + "Zed\r\n";
  writeBytes(path(), damaged);
  gameFile game(path());
  ASSERT_TRUE(game.damaged());
  // No change: nothing is written.
  EXPECT_EQ(game.removePlayer("Nobody, Here"), StoreResult::ok);
  // Smith is already in the game, so adding him changes nothing. Writing here would drop the extra
  // line without the user having changed anything.
  EXPECT_EQ(game.addPlayer(playerName("Smith", "John")), StoreResult::ok);
  EXPECT_EQ(readBytes(path()), damaged);
  // A change writes what could be read, with the change.
  gameScores scores;
  game.getScores(scores);
  scores[scoreIndex::teamScore] = 8;
  EXPECT_EQ(game.setScores(scores), StoreResult::ok);
  // The new score of 8 is in and the extra line is gone for good, so a new read finds the file
  // whole.
  EXPECT_EQ(readBytes(path()), sampleWith(3, numbers(40, {7, 1, 0, 2, 0, 1, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8,
                                                          1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
                                                     true)));
  EXPECT_FALSE(gameFile(path()).damaged());
}

TEST_F(GameFileTest, FailingAnyCallOfASaveKeepsTheOldFile) {
  gameScores scores{};
  scores[scoreIndex::innings] = 9;
  scores[scoreIndex::teamScore] = 5;
  checkEveryFailure(dir, {path(), sampleGame(),
                          [&] {
                            // Opened inside the action, so that each call of it starts from the
                            // file on disk and carries over no image from a save that failed.
                            gameFile game(path());
                            return game.setScores(scores);
                          },
                          "Unable to update game information.  Check the disk.",
                          "Error updating game information.  Check the disk."});
}
