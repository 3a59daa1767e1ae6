// A game scored on the scorebook screen, below the screen: plays added,
// the scorebook's boxes, undo and redo back to the line-ups, a game called
// early, and the change of an earlier record with the mending of the
// records it makes impossible.
#include "scoring/scorebookGame.h"

#include <gtest/gtest.h>

#include "scoring/lineupRecords.h"
#include "scoring/typedPlay.h"

namespace {

// Nine players a side, v1 to v9 and h1 to h9, each at the position of his
// number; a seven-inning game.
std::vector<eventRecord> headOfGame(unsigned innings = 7) {
  lineupCard visitors, home;
  for (std::uint8_t i = 0; i < 9; ++i) {
    const std::string n = std::to_string(i + 1);
    visitors.batters[i] = {"v" + n, "Vee " + n, static_cast<std::uint8_t>(i + 1)};
    home.batters[i] = {"h" + n, "", static_cast<std::uint8_t>(i + 1)};
  }
  return headRecords({"T001G001", "Cubs", "Eagles", "2026/04/12", innings}, visitors, home);
}

// Types each play for the batter due, as the screen does; the first
// refusal, or "".
std::string type(scorebookGame& game, std::initializer_list<const char*> plays) {
  for (const char* typed : plays) {
    stepResult result = game.add(playRecordFor(game.state(), typed, game.priorPitches()));
    if (!result.ok()) return std::string(typed) + ": " + result.refusal;
  }
  return {};
}

std::vector<std::string> lines(const std::vector<eventRecord>& records) {
  std::vector<std::string> out;
  for (const eventRecord& record : records) out.push_back(formatRecord(record));
  return out;
}

std::string marks(const scorebookGame& game) {
  std::string text;
  for (const timeAtBat& box : game.boxes())
    text += (text.empty() ? "" : " ") + std::to_string(box.slot) + ":" + box.mark + (box.scored ? "*" : "");
  return text;
}

std::string events(const scorebookGame& game) {
  std::string text;
  for (std::size_t i = game.firstPlay(); i < game.records().size(); ++i)
    text += (text.empty() ? "" : " ") + game.records()[i].field(5);
  return text;
}

TEST(ScorebookGame, PlaysFillTheBoxesAndScoreTheRunners) {
  scorebookGame game(headOfGame());
  EXPECT_FALSE(game.hasPlays());
  ASSERT_EQ(type(game, {"S8", "BB", "K", "2B7", "6-3", "F8"}), "");
  EXPECT_EQ(events(game), "S8 W.1-2 K D7.2-H;1-3 63 8/F");
  EXPECT_EQ(marks(game), "1:S8* 2:BB 3:K 4:D7 5:6-3 6:F8");
  EXPECT_EQ(game.state().bottom, true);
  EXPECT_EQ(game.state().at(side::visitors).runs, 1);
  EXPECT_EQ(game.notes()[game.firstPlay()].text, "Vee 1: S8");
  EXPECT_EQ(halfInningName(game.notes()[game.firstPlay()].inning, game.notes()[game.firstPlay()].bottom), "Top 1st");
}

TEST(ScorebookGame, UndoTakesBackToTheLineUpsAndRedoPutsBack) {
  scorebookGame game(headOfGame());
  ASSERT_EQ(type(game, {"S8", "BB"}), "");
  ASSERT_TRUE(game.add(makeRecord(recordType::sub, {"x1", "Ex One", "0", "1", "12"})).ok());
  EXPECT_EQ(game.notes().back().text, "Ex One pinch runs for Vee 1");
  ASSERT_EQ(type(game, {"SB3"}), "");
  EXPECT_EQ(game.notes().back().text, "SB3 (Vee 3 at bat)");
  ASSERT_TRUE(game.undo());
  EXPECT_EQ(game.notes().size(), game.records().size());
  ASSERT_TRUE(game.undo());
  ASSERT_TRUE(game.undo());
  EXPECT_EQ(events(game), "S8");
  ASSERT_TRUE(game.undo());
  EXPECT_FALSE(game.canUndo());
  EXPECT_FALSE(game.undo());
  EXPECT_EQ(game.state(), scorebookGame(headOfGame()).state());
  ASSERT_TRUE(game.redo().ok());
  ASSERT_TRUE(game.redo().ok());
  EXPECT_EQ(events(game), "S8 W.1-2");
  // a new play forgets what could still be redone
  ASSERT_EQ(type(game, {"K"}), "");
  EXPECT_FALSE(game.canRedo());
  EXPECT_FALSE(game.redo().ok());
}

TEST(ScorebookGame, ARefusedPlayChangesNothing) {
  scorebookGame game(headOfGame());
  ASSERT_EQ(type(game, {"S8"}), "");
  const gameState before = game.state();
  const std::size_t records = game.records().size();
  const stepResult result = game.add(playRecordFor(game.state(), "CS3(25)", ""));
  EXPECT_EQ(result.refusal, "Inning 1, top: there is no runner on second.");
  EXPECT_EQ(game.state(), before);
  EXPECT_EQ(game.records().size(), records);
}

TEST(ScorebookGame, ACalledGameTakesNoMorePlaysUntilItsEndIsTakenBack) {
  scorebookGame game(headOfGame());
  EXPECT_EQ(game.callGame().refusal, "A game is called only after its first play.");
  ASSERT_EQ(type(game, {"S8", "K"}), "");
  ASSERT_TRUE(game.callGame().ok());
  EXPECT_TRUE(game.called());
  EXPECT_TRUE(game.over());
  EXPECT_EQ(type(game, {"K"}), "K: Inning 1, top: the game was called.");
  // read again, the game is still called
  scorebookGame read(game.records());
  EXPECT_TRUE(read.called());
  ASSERT_TRUE(game.undo());
  EXPECT_FALSE(game.over());
  EXPECT_EQ(type(game, {"K"}), "");
}

// The game ends by the outs and the score, never by a command: after the
// last half inning with a side ahead, with the home side ahead before its
// last turn, on the run that puts the home side ahead in its last turn, and
// not while the score is tied.
TEST(ScorebookGame, TheGameEndsByTheOutsAndTheScore) {
  const std::vector<const char*> threeOuts = {"K", "K", "K"};
  const struct {
    const char* name;
    unsigned innings;
    std::vector<std::vector<const char*>> halves;
    bool over;
    unsigned inning;
    bool bottom;
  } cases[] = {
      {"visitors ahead after the last half", 1, {{"HR", "K", "K", "K"}, threeOuts}, true, 1, true},
      {"the home side's last turn not needed", 2, {threeOuts, {"HR", "K", "K", "K"}, threeOuts}, true, 2, false},
      {"a walk-off home run", 1, {threeOuts, {"K", "HR"}}, true, 1, true},
      {"a walk-off walk with the bases full", 1, {threeOuts, {"BB", "BB", "BB", "BB"}}, true, 1, true},
      {"tied: an extra inning", 1, {threeOuts, threeOuts}, false, 2, false},
      {"tied after the home side scores: on", 1, {{"HR", "K", "K", "K"}, {"HR", "K"}}, false, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scorebookGame game(headOfGame(c.innings));
    for (const auto& half : c.halves)
      for (const char* play : half) ASSERT_EQ(type(game, {play}), "");
    EXPECT_EQ(game.over(), c.over);
    EXPECT_EQ(game.state().inning, c.inning);
    EXPECT_EQ(game.state().bottom, c.bottom);
    if (c.over) {
      EXPECT_NE(type(game, {"K"}), "");  // no play after the end
    }
  }
}

TEST(ScorebookGame, AChangedPlayReplaysThoseAfterIt) {
  scorebookGame game(headOfGame());
  ASSERT_EQ(type(game, {"S8", "K", "SB2", "63"}), "");
  // the single was a double: the steal of second no longer fits
  const std::size_t single = game.firstPlay();
  const scorebookGame::changeResult result =
      game.change(single, scorebookGame::edit::replace, playRecordFor(game.stateBefore(single), "D8", ""));
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.waiting);
  EXPECT_TRUE(game.waiting());
  EXPECT_EQ(game.waitingRecord().field(5), "SB2");
  EXPECT_EQ(game.waitingReason(), "Inning 1, top: there is no runner on first.");
  EXPECT_EQ(events(game), "D8 K");
  EXPECT_FALSE(game.add(playRecordFor(game.state(), "K", "")).ok());
  EXPECT_FALSE(game.canUndo());
  // mended: a steal of third instead; the ground out follows it
  EXPECT_FALSE(game.mend(playRecordFor(game.state(), "SB2", "")).ok());
  const scorebookGame::changeResult mended = game.mend(playRecordFor(game.state(), "SB3", ""));
  EXPECT_TRUE(mended.ok() && !mended.waiting);
  EXPECT_EQ(events(game), "D8 K SB3 63");
  EXPECT_FALSE(game.waiting());
}

TEST(ScorebookGame, AWaitingRecordCanBeLeftOutOrTheChangeTakenBack) {
  scorebookGame game(headOfGame());
  ASSERT_EQ(type(game, {"S8", "SB2", "K"}), "");
  const std::vector<std::string> before = lines(game.records());
  // without the single, the steal and the strikeout are of a batter not due
  ASSERT_TRUE(game.change(game.firstPlay(), scorebookGame::edit::remove).waiting);
  EXPECT_EQ(game.waitingRecord().field(5), "SB2");
  EXPECT_EQ(game.waitingReason(), "Inning 1, top: Vee 2 bats out of turn; Vee 1 is due up.");
  game.takeBackChange();
  EXPECT_EQ(lines(game.records()), before);
  ASSERT_TRUE(game.change(game.firstPlay(), scorebookGame::edit::remove).waiting);
  EXPECT_TRUE(game.leaveOut().ok());
  EXPECT_TRUE(game.waiting());
  EXPECT_EQ(game.waitingRecord().field(5), "K");
  EXPECT_EQ(game.waitingReason(), "Inning 1, top: Vee 2 bats out of turn; Vee 1 is due up.");
  EXPECT_TRUE(game.leaveOut().ok());
  EXPECT_FALSE(game.waiting());
  EXPECT_EQ(events(game), "");
}

TEST(ScorebookGame, APlayMissingBeforeTheWaitingOneCanBePutIn) {
  scorebookGame game(headOfGame());
  ASSERT_EQ(type(game, {"K", "K", "63", "K"}), "");
  // the third out was a single: the half goes on, and the home side's
  // strikeout waits for the out that now ends it
  const std::size_t out = game.firstPlay() + 2;
  ASSERT_TRUE(game.change(out, scorebookGame::edit::replace, playRecordFor(game.stateBefore(out), "S6", "")).waiting);
  EXPECT_EQ(game.waitingReason(), "Inning 1, top: the play is marked for inning 1, bottom.");
  // a play the replay refuses is not put in, and the same record waits
  const scorebookGame::changeResult refused = game.putBefore(playRecordFor(game.state(), "SB3", ""));
  EXPECT_EQ(refused.refusal, "Inning 1, top: there is no runner on second.");
  EXPECT_EQ(events(game), "K K S6");
  ASSERT_TRUE(game.waiting());
  EXPECT_EQ(game.waitingRecord().field(2), "h1");
  // the missing out put in: the strikeout replays in the bottom half
  const scorebookGame::changeResult put = game.putBefore(playRecordFor(game.state(), "F7", ""));
  EXPECT_TRUE(put.ok() && !put.waiting);
  EXPECT_FALSE(game.waiting());
  EXPECT_EQ(events(game), "K K S6 7/F K");
  EXPECT_TRUE(game.state().bottom);
  EXPECT_EQ(game.state().outs, 1);
  EXPECT_EQ(marks(game), "1:K 2:K 3:S6 4:F7 1:K");
}

TEST(ScorebookGame, APlayInsertedBeforeAnotherTakesItsPlace) {
  scorebookGame game(headOfGame());
  ASSERT_EQ(type(game, {"S8", "K"}), "");
  // a steal during the second time at bat was forgotten
  const std::size_t strikeout = game.firstPlay() + 1;
  const gameState before = game.stateBefore(strikeout);
  eventRecord steal = playRecordFor(before, "SB2", "");
  const scorebookGame::changeResult result = game.change(strikeout, scorebookGame::edit::insertBefore, steal);
  EXPECT_TRUE(result.ok() && !result.waiting);
  EXPECT_EQ(events(game), "S8 SB2 K");
  EXPECT_EQ(game.state().bases[2].player, 0);
}

TEST(ScorebookGame, AChangeTheReplayRefusesChangesNothing) {
  scorebookGame game(headOfGame());
  ASSERT_EQ(type(game, {"S8", "K"}), "");
  const std::vector<std::string> before = lines(game.records());
  const std::size_t first = game.firstPlay();
  const auto result =
      game.change(first, scorebookGame::edit::replace, playRecordFor(game.stateBefore(first), "SB2", ""));
  EXPECT_EQ(result.refusal, "Inning 1, top: there is no runner on first.");
  EXPECT_EQ(lines(game.records()), before);
  EXPECT_FALSE(game.waiting());
}

TEST(ScorebookGame, AGameReadThatDoesNotReplayWaitsAtItsFirstRefusedRecord) {
  std::vector<eventRecord> records = headOfGame();
  records.push_back(makeRecord(recordType::play, {"1", "0", "v1", "??", "", "S8"}));
  records.push_back(makeRecord(recordType::play, {"1", "0", "v2", "??", "", "CS3(25)"}));
  records.push_back(makeRecord(recordType::play, {"1", "0", "v2", "??", "", "K"}));
  scorebookGame game(records);
  ASSERT_TRUE(game.waiting());
  EXPECT_EQ(game.waitingReason(), "Inning 1, top: there is no runner on second.");
  EXPECT_EQ(game.records().size(), records.size() - 2);
  EXPECT_TRUE(game.mend(playRecordFor(game.state(), "CS2(26)", "")).ok());
  EXPECT_EQ(events(game), "S8 CS2(26) K");
}

TEST(ScorebookGame, ACommentAmongTheLineUpsIsPartOfThem) {
  std::vector<eventRecord> records = headOfGame();
  records.insert(records.begin() + 7, makeRecord(recordType::com, {"line-ups from the dugout card"}));
  scorebookGame game(records);
  EXPECT_FALSE(game.waiting());
  EXPECT_EQ(game.firstPlay(), records.size());
  EXPECT_FALSE(game.canUndo());
}

TEST(ScorebookGame, TheStartingLineUpsCanBeChangedAndTheGameReplayed) {
  scorebookGame game(headOfGame());
  ASSERT_EQ(type(game, {"S8", "K"}), "");
  // slot 2 of the visitors was x2, not v2: his strikeout now bats out of turn
  const std::size_t slot2 = 8;
  ASSERT_EQ(game.records()[slot2].field(0), "v2");
  const auto result =
      game.change(slot2, scorebookGame::edit::replace, makeRecord(recordType::start, {"x2", "Ex Two", "0", "2", "2"}));
  ASSERT_TRUE(result.waiting);
  EXPECT_EQ(game.waitingReason(), "Inning 1, top: v2 bats out of turn; Ex Two is due up.");
  EXPECT_TRUE(game.mend(playRecordFor(game.state(), "K", "")).ok());
  EXPECT_EQ(game.records()[slot2].field(0), "x2");
  EXPECT_EQ(game.firstPlay(), headOfGame().size());
  EXPECT_EQ(events(game), "S8 K");
}

}  // namespace
