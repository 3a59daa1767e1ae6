// What the scorer types on the scorebook screen: its pitches and its play,
// the record kept for it, and the text that makes the record again.
#include "scoring/typedPlay.h"

#include <gtest/gtest.h>

#include "support/scorebook.h"

namespace {

TEST(TypedPlay, PitchesInFrontAreTakenOnlyWhenAPlayFollows) {
  const struct {
    const char* typed;
    const char* pitches;
    const char* count;
    const char* event;
  } cases[] = {
      {"S8", "", "", "S8"},
      {"BCFX S8", "BCFX", "", "S8"},
      {"b c f x s8", "BCFX", "", "S8"},
      {"3-2 K", "", "32", "K"},
      {"6 K", "UUUUUU", "", "K"},
      {"7 8", "UUUUUUU", "", "8"},
      {"bbbb bb", "BBBB", "", "W"},
      // a play made of pitch letters stays a play
      {"K", "", "", "K"},
      {"HP", "", "", "HP"},
      {"SB2", "", "", "SB2"},
      {"B SB2", "B", "", "SB2"},
      {"K +SB2", "", "", "K+SB2"},
      {"1-2", "", "", "12"},
      // scorebook marks after the pitches, and blanks inside the play
      {"CSBX 6-4-3 DP", "CSBX", "", "64(1)3/GDP"},
      {"BX 1B8 .2-H", "BX", "", "S8.2-H"},
      // what is no play stays whole, for the replay to refuse
      {"BC ZZ", "", "", "BCZZ"},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    const typedPlay play = readTypedPlay(c.typed);
    EXPECT_EQ(play.pitches, c.pitches) << c.typed;
    EXPECT_EQ(play.count, c.count) << c.typed;
    EXPECT_EQ(play.event, c.event) << c.typed;
  }
}

TEST(TypedPlay, TheRecordNamesTheBatterDueAndKeepsTheUsualAdvances) {
  scorebook game;
  ASSERT_EQ(game.plays({"S8", "K"}), "");
  const struct {
    const char* typed;
    const char* record;
  } cases[] = {
      {"BCFX 1B7", "play,1,0,v3,12,BCFX,S7.1-2"}, {"bbbb bb", "play,1,0,v3,30,BBBB,W.1-2"},
      {"2-1 63", "play,1,0,v3,21,UUUU,63"},       {"5 K", "play,1,0,v3,??,UUUUU,K"},
      {"1-1 SB2", "play,1,0,v3,11,UU,SB2"},       {"0-0 HP", "play,1,0,v3,00,U,HP.1-2"},
      {"BCBC K", "play,1,0,v3,21,BCBC,K"},        {"SB2", "play,1,0,v3,??,,SB2"},
      {"CB SB2", "play,1,0,v3,11,CB,SB2"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatRecord(playRecordFor(game.state(), c.typed, "")), c.record) << c.typed;
}

TEST(TypedPlay, AStrikeoutLookingIsOneWhoseLastPitchTypedIsCalled) {
  scorebook game;
  ASSERT_EQ(game.add(formatRecord(playRecordFor(game.state(), "BCBC K", ""))), "");
  ASSERT_EQ(game.add(formatRecord(playRecordFor(game.state(), "KC", ""))), "");
  EXPECT_EQ(game.figures("v1"), "atBats=1 strikeOuts=1 calledThirdStrikes=1");
  EXPECT_EQ(game.figures("v2"), "atBats=1 strikeOuts=1");
}

TEST(TypedPlay, ATimeAtBatGoingOnRepeatsItsEarlierPitches) {
  scorebook game;
  ASSERT_EQ(game.play("S8"), "");
  const eventRecord steal = playRecordFor(game.state(), "CB SB2", "");
  ASSERT_EQ(game.add(formatRecord(steal)), "");
  const eventRecord out = playRecordFor(game.state(), "FX 63", steal.field(4));
  EXPECT_EQ(formatRecord(out), "play,1,0,v2,12,CB.FX,63");
  ASSERT_EQ(game.add(formatRecord(out)), "");
  const gamePlayer& pitcher = game.state().at(side::home).players[0];
  EXPECT_EQ(pitcher.pitches.pitches, 4);
}

// A count typed tells the pitches thrown, of no kind given: the pitcher's
// pitch count counts them and the screen shows the count in a time at bat
// going on.
TEST(TypedPlay, ACountTypedCountsThePitchesItTells) {
  scorebook game;
  ASSERT_EQ(game.play("S8"), "");
  const eventRecord steal = playRecordFor(game.state(), "1-1 SB2", "");
  ASSERT_EQ(game.add(formatRecord(steal)), "");
  EXPECT_EQ(game.state().count, (ballStrikeCount{1, 1}));
  const eventRecord out = playRecordFor(game.state(), "3-2 K", steal.field(4));
  EXPECT_EQ(formatRecord(out), "play,1,0,v2,32,UU.UUUU,K");
  ASSERT_EQ(game.add(formatRecord(out)), "");
  // the single's pitch was not given: Adams's 1-1 and 3-2 count 6
  EXPECT_EQ(game.state().at(side::home).players[0].pitches.pitches, 6);
  // a count lower than the pitches before it adds none
  ASSERT_EQ(game.play("S8"), "");
  const eventRecord steal2 = playRecordFor(game.state(), "BBC SB3", "");
  ASSERT_EQ(game.add(formatRecord(steal2)), "");
  EXPECT_EQ(formatRecord(playRecordFor(game.state(), "0-1 K", steal2.field(4))), "play,1,0,v4,01,BBC,K");
}

TEST(TypedPlay, TheCountFollowsThePitchesAsTheyAreTyped) {
  const std::optional<ballStrikeCount> none;
  const struct {
    ballStrikeCount before;
    const char* typed;
    std::optional<ballStrikeCount> count;
  } cases[] = {
      {{0, 0}, "", none},
      {{0, 0}, "B", none},  // maybe the start of BK
      {{0, 0}, "B ", ballStrikeCount{1, 0}},
      {{0, 0}, "bc f ", ballStrikeCount{1, 2}},
      {{0, 2}, "F F ", ballStrikeCount{0, 2}},
      {{1, 1}, "B ", ballStrikeCount{2, 1}},  // after a steal earlier in the time at bat
      {{0, 0}, "BC S", ballStrikeCount{1, 1}},
      {{0, 0}, "BC SB2", ballStrikeCount{1, 1}},
      {{0, 0}, "BCX S8", ballStrikeCount{1, 1}},
      {{0, 0}, "1-1 ", ballStrikeCount{1, 1}},
      {{0, 0}, "2-1 S8", ballStrikeCount{2, 1}},
      // plays made of pitch letters, and pitches of no kind given
      {{0, 0}, "K", none},
      {{0, 0}, "BB", none},
      {{0, 0}, "1-1", none},
      {{0, 0}, "6 K", none},
      {{0, 0}, "S8", none},
  };
  for (const auto& c : cases) EXPECT_EQ(countBeingTyped(c.before, c.typed), c.count) << '"' << c.typed << '"';
}

TEST(TypedPlay, TheTypedFormLeavesOutWhatTheRulesFillIn) {
  const struct {
    std::vector<std::string_view> before;
    const char* typed;
    const char* shown;
  } cases[] = {
      {{"S8"}, "S7", "S7"},
      {{"S8"}, "BX S7.1-3", "BX S7.1-3"},
      {{"S8", "S7"}, "WP", "WP"},
      {{"S8", "S7"}, "PB.2-3", "PB.2-3"},
      {{"S8"}, "2-2 K", "2-2 K"},
      {{"S8"}, "7 K", "7 K"},
      {{"S8"}, "1-0 SB2", "1-0 SB2"},
      {{"W", "W", "W"}, "HR", "HR"},
      {{"S8", "S7"}, "S9.2-H", "S9.2-H"},
  };
  for (const auto& c : cases) {
    scorebook game;
    for (std::string_view play : c.before) ASSERT_EQ(game.add(formatRecord(playRecordFor(game.state(), play, ""))), "");
    const eventRecord record = playRecordFor(game.state(), c.typed, "");
    EXPECT_EQ(typedFormOf(game.state(), record, ""), c.shown) << c.typed;
    // and the form shown makes the same record again
    EXPECT_EQ(formatRecord(playRecordFor(game.state(), typedFormOf(game.state(), record, ""), "")),
              formatRecord(record))
        << c.typed;
  }
}

}  // namespace
