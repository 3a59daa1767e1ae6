// Records that cannot happen: each one refused with its sentence, naming
// the inning and the half, and the game left exactly as it was.
#include <gtest/gtest.h>

#include "scoring/replay.h"
#include "support/scorebook.h"

namespace {

TEST(Refusals, APlayThatCannotHappenIsRefusedAndChangesNothing) {
  const struct {
    std::vector<std::string_view> before;
    std::string_view record;  // a play's event, or a whole record line
    const char* sentence;
  } cases[] = {
      {{"K", "K", "S8"}, "64(1)3/GDP", "Inning 1, top: the play makes a fourth out."},
      {{"K", "K"}, "K+CS2(26)", "Inning 1, top: there is no runner on first."},
      {{}, "SB3", "Inning 1, top: there is no runner on second."},
      {{"S8"}, "S9.2-H", "Inning 1, top: there is no runner on second."},
      {{}, "64(1)3/GDP", "Inning 1, top: there is no runner on first."},
      {{}, "WP.B-1", "Inning 1, top: the batter is still at bat."},
      {{"S8", "S8"}, "SB2", "Inning 1, top: two runners would be on second."},
      {{"D8"}, "S9.B-2", "Inning 1, top: two runners would be on second."},
      {{"S8", "S8"}, "S7.1-3", "Inning 1, top: the runner from first passes the runner from second."},
      {{"S8"}, "HR/F7", "Inning 1, top: the batter passes the runner from first."},
      {{"D8"}, "WP.2-1", "Inning 1, top: the runner on second cannot go back to first."},
      {{"K", "K", "S8.B-3"}, "63.3-H", "Inning 1, top: no run scores when the batter makes the third out."},
      {{}, "ZZ", "Inning 1, top: \"ZZ\" is not an event code."},
      {{}, "S8.2-", "Inning 1, top: \"2-\" is not an advance (such as 1-3 or 2XH)."},
      {{}, "play,1,0,v2,??,,S8", "Inning 1, top: v2 bats out of turn; v1 is due up."},
      {{}, "play,1,0,zz9,??,,S8", "Inning 1, top: zz9 bats out of turn; v1 is due up."},
      {{}, "play,1,1,h1,??,,S8", "Inning 1, top: the play is marked for inning 1, bottom."},
      {{"K", "K", "K"}, "play,2,0,v4,??,,S8", "Inning 1, bottom: the play is marked for inning 2, top."},
      {{}, "sub,h1,\"\",0,1,11", "Inning 1, top: h1 plays for the home side."},
      {{}, "sub,v10,\"\",0,0,12", "Inning 1, top: a pinch runner needs a batting slot."},
      {{}, "sub,v10,\"\",0,3,12", "Inning 1, top: v3 is not on base, so no one can run for him."},
      {{"S8"}, "sub,v2,\"\",0,1,12", "Inning 1, top: v2 bats in slot 2, not 1."},
      {{}, "start,v10,\"\",0,1,1", "Inning 1, top: the visitors have a batter in slot 1 already."},
      {{"K"}, "start,v10,\"\",0,0,10", "Inning 1, top: the game has begun; a player who comes in now is a substitute."},
      {{}, "radj,h2,2", "Inning 1, top: h2 is not in the batting order of the visitors."},
      {{"D8"}, "radj,v9,2", "Inning 1, top: there is a runner on second already."},
      {{}, "presadj,h1,1", "Inning 1, top: there is no runner on first."},
      {{}, "presadj,h2,1", "Inning 1, top: h2 has not pitched for the home side."},
      {{}, "data,er,h2,0", "Inning 1, top: h2 did not pitch, so has no earned runs."},
      {{}, "data,er,zz,0", "Inning 1, top: no pitcher zz took part in the game."},
      {{}, "data,xx,h1,0", "Inning 1, top: \"data,xx\" is not a kind of data the replay knows."},
      {{"K"}, "info,innings,7", "Inning 1, top: the game has begun; its innings cannot change now."},
      {{}, "info,innings,19", "Inning 1, top: a game is scheduled for 1 to 18 innings, not \"19\"."},
      {{}, "id,HOM202604051", "Inning 1, top: a second game begins here; replay one game at a time."},
  };
  for (const auto& c : cases) {
    scorebook game;
    for (std::string_view play : c.before) ASSERT_EQ(game.play(play), "") << play;
    const gameState before = game.state();
    const bool line = c.record.find(',') != std::string_view::npos;
    EXPECT_EQ(line ? game.add(c.record) : game.play(c.record), c.sentence) << c.record;
    EXPECT_TRUE(game.state() == before) << c.record;
  }
}

TEST(Refusals, ARecordMadeInTheProgramIsHeldToTheRulesOfItsFields) {
  const struct {
    eventRecord record;
    const char* sentence;
  } cases[] = {
      {makeRecord(recordType::sub, {"v10", "", "0", "1", "13"}),
       "Inning 1, top: the position \"13\" is not a number from 1 to 12."},
      {makeRecord(recordType::start, {"v10", "", "0", "10", "1"}),
       "Inning 1, top: the batting slot \"10\" is not a number from 0 to 9."},
      {makeRecord(recordType::ladj, {"2", "1"}), "Inning 1, top: the side \"2\" is not a number from 0 to 1."},
      {makeRecord(recordType::radj, {"v1", "7"}), "Inning 1, top: the base \"7\" is not a number from 1 to 3."},
      {makeRecord(recordType::play, {"1", "0", "v1", "??", "S8"}),
       "Inning 1, top: a play record has 6 fields after its type, this one has 5."},
  };
  for (const auto& c : cases) {
    scorebook game;
    const gameState before = game.state();
    gameState state = game.state();
    EXPECT_EQ(applyRecord(state, c.record).refusal, c.sentence);
    EXPECT_TRUE(state == before);
  }
}

TEST(Refusals, APositionWithoutAFielderCannotMakeAPlay) {
  scorebook game;
  game.retireSide();
  ASSERT_EQ(game.sub("h10", 1, 1, 11), "");  // a pinch hitter for the pitcher, who leaves the game
  game.retireSide();
  EXPECT_EQ(game.play("63"), "Inning 2, top: there is no fielder at position 1.");
  ASSERT_EQ(game.sub("h11", 1, 1, 1), "");
  ASSERT_EQ(game.sub("h12", 1, 0, 10), "");  // a designated hitter fields nothing
  EXPECT_EQ(game.play("63"), "");
  ASSERT_EQ(game.sub("h2", 1, 2, 3), "");  // the catcher moves to first: no one catches
  EXPECT_EQ(game.play("K"), "Inning 2, top: there is no fielder at position 2.");
  EXPECT_EQ(game.play("9/F"), "");
}

TEST(Refusals, APlayerWhoLeftCannotComeBack) {
  scorebook game;
  ASSERT_EQ(game.sub("v10", 0, 1, 11), "");
  EXPECT_EQ(game.sub("v1", 0, 1, 1), "Inning 1, top: v1 has left the game and cannot come back.");
  EXPECT_EQ(game.sub("v1", 0, 5, 5), "Inning 1, top: v1 has left the game and cannot come back.");
  ASSERT_EQ(game.play("S8"), "");
  ASSERT_EQ(game.sub("v11", 0, 1, 12), "");  // a pinch runner for the pinch hitter
  EXPECT_EQ(game.bases(), "1:v11");
  EXPECT_EQ(game.sub("v10", 0, 1, 12), "Inning 1, top: v10 has left the game and cannot come back.");
}

TEST(Refusals, NoPlayFollowsTheEndOfTheGame) {
  scorebook game(7);
  game.skipTo(7, true);
  ASSERT_EQ(game.play("HR"), "");
  EXPECT_TRUE(game.state().over);
  EXPECT_EQ(game.play("S8"), "Inning 7, bottom: the game is over.");
  EXPECT_EQ(game.play("NP"), "");  // a record of no play, for a change after the last out, is harmless
  EXPECT_EQ(game.add("data,er,v1,1"), "");
}

TEST(Refusals, AGameLongerThanTheGameFileHoldsIsRefused) {
  scorebook game(9);
  game.skipTo(18, true);
  EXPECT_EQ(game.state().inning, 18u);
  game.retireSide();
  EXPECT_EQ(game.state().inning, 19u);
  EXPECT_EQ(game.play("S8"), "Inning 19, top: a game file keeps at most 18 innings.");
}

TEST(Refusals, AReplayStopsAtTheFirstRefusalWithItsLine) {
  scorebook game;
  ASSERT_EQ(game.plays({"S8", "K"}), "");
  std::vector<eventRecord> records = game.records();
  eventRecord bad = records.back();
  bad.fields[2] = "v3";
  bad.fields[5] = "SB3";
  bad.line = 99;
  records.push_back(bad);
  records.push_back(records.back());
  const replayResult result = replayGame(records);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.line, 99u);
  EXPECT_EQ(result.refusal, "Inning 1, top: there is no runner on second.");
  EXPECT_EQ(result.state, replayGame(game.records()).state);
}

}  // namespace
