// The records that open a scored game, the line-ups read back from them,
// what keeps a line-up from starting a game, and the sub record of each
// kind of substitution.
#include "scoring/lineupRecords.h"

#include <gtest/gtest.h>

#include "scoring/replay.h"
#include "support/scorebook.h"

namespace {

lineupCard numbered(const std::string& letter) {
  lineupCard card;
  for (std::uint8_t i = 0; i < 9; ++i)
    card.batters[i] = {letter + std::to_string(i + 1), "", static_cast<std::uint8_t>(i + 1)};
  return card;
}

std::vector<std::string> lines(const std::vector<eventRecord>& records) {
  std::vector<std::string> out;
  for (const eventRecord& record : records) out.push_back(formatRecord(record));
  return out;
}

TEST(LineupRecords, TheHeadOfAGameHoldsItsInfoAndBothLineUps) {
  lineupCard visitors = numbered("v");
  visitors.batters[0] = {"adama001", "Al Adams", 10};
  visitors.pitcher = lineupPlace{"bakeb001", "Bo Baker", 1};
  const lineupCard home = numbered("h");
  const std::vector<eventRecord> records =
      headRecords({"T001G004", "Cubs", "Eagles, Jr.", "2026/04/12", 7}, visitors, home);
  const std::vector<std::string> text = lines(records);
  ASSERT_EQ(text.size(), 7u + 10u + 9u);
  EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + 9),
            (std::vector<std::string>{"id,T001G004", "version,2", "info,visteam,Cubs", "info,hometeam,\"Eagles, Jr.\"",
                                      "info,date,2026/04/12", "info,number,0", "info,innings,7",
                                      "start,adama001,\"Al Adams\",0,1,10", "start,v2,\"\",0,2,2"}));
  EXPECT_EQ(text[16], "start,bakeb001,\"Bo Baker\",0,0,1");
  EXPECT_EQ(text[17], "start,h1,\"\",1,1,1");
  EXPECT_EQ(startingLineup(records, side::visitors), visitors);
  EXPECT_EQ(startingLineup(records, side::home), home);
  EXPECT_TRUE(replayGame(records).ok());
}

TEST(LineupRecords, ALineUpThatCannotStartAGameSaysWhy) {
  const auto with = [](auto change) {
    lineupCard card = numbered("v");
    change(card);
    return card;
  };
  const struct {
    lineupCard card;
    const char* fault;
  } cases[] = {
      {numbered("v"), ""},
      {with([](lineupCard& c) { c.batters[3].id.clear(); }), "Cubs: batting slot 4 has no player."},
      {with([](lineupCard& c) { c.batters[3] = c.batters[2]; }), "Cubs: the player in slot 3 is in the line-up twice."},
      {with([](lineupCard& c) { c.batters[3].position = 3; }), "Cubs: only one player can start at 1B."},
      {with([](lineupCard& c) { c.batters[3].position = 0; }),
       "Cubs: each player needs a position from P to RF, or DH."},
      {with([](lineupCard& c) { c.batters[0].position = 10; }),
       "Cubs: the designated hitter needs a pitcher who does not bat."},
      {with([](lineupCard& c) {
         c.pitcher = lineupPlace{"p", "Pat", 1};
       }),
       "Cubs: a pitcher who does not bat goes with a designated hitter."},
      {with([](lineupCard& c) {
         c.batters[0].position = 10;
         c.pitcher = lineupPlace{"p", "Pat", 2};
       }),
       "Cubs: the player who does not bat pitches."},
      {with([](lineupCard& c) {
         c.batters[0].position = 10;
         c.pitcher = lineupPlace{"p", "Pat", 1};
       }),
       ""},
      {with([](lineupCard& c) {
         c.batters[8].position = 10;
         c.pitcher = lineupPlace{"p", "Pat", 1};
       }),
       "Cubs: only one player can start at P."},
  };
  for (const auto& c : cases) EXPECT_EQ(lineupFault(c.card, "Cubs"), c.fault) << c.fault;
}

TEST(LineupRecords, APositionIsNamedByItsLettersOrItsNumber) {
  EXPECT_EQ(positionNumber("SS"), 6);
  EXPECT_EQ(positionNumber("ss"), 6);
  EXPECT_EQ(positionNumber(" 1b"), 3);
  EXPECT_EQ(positionNumber("8"), 8);
  EXPECT_EQ(positionNumber("DH"), 10);
  EXPECT_EQ(positionNumber("10"), 10);
  EXPECT_EQ(positionNumber("PH"), 0);
  EXPECT_EQ(positionNumber("11"), 0);
  EXPECT_EQ(positionNumber(""), 0);
}

TEST(LineupRecords, TheOtherSidesIdsAreNoneANameCanGive) {
  const std::vector<std::string> taken = {"opnt0001", "opnt0002", "adama001"};
  EXPECT_EQ(opponentId(taken), "opnt0003");
  EXPECT_EQ(opponentId({}), "opnt0001");
  scorebook game;
  ASSERT_EQ(game.sub("ex1", 0, 1, 11), "");
  EXPECT_EQ(takenIds(game.records()).size(), 19u);
}

TEST(LineupRecords, EachSubstitutionFindsItsSlotAndPosition) {
  scorebook game;
  ASSERT_EQ(game.plays({"S8", "K"}), "");
  const struct {
    substitution change;
    const char* record;
  } cases[] = {
      {{side::visitors, substitutionKind::pinchHitter, 0, 0, 0, "ph", "Pete"}, "sub,ph,\"Pete\",0,3,11"},
      {{side::visitors, substitutionKind::pinchRunner, 1, 0, 0, "pr", "Rita"}, "sub,pr,\"Rita\",0,1,12"},
      {{side::home, substitutionKind::fielder, 0, 1, 0, "p2", "Reliever"}, "sub,p2,\"Reliever\",1,1,1"},
      {{side::home, substitutionKind::fielder, 0, 4, 0, "h6", ""}, "sub,h6,\"\",1,6,4"},
      {{side::home, substitutionKind::fielder, 0, 4, 7, "new", ""}, "sub,new,\"\",1,7,4"},
  };
  for (const auto& c : cases) {
    const composedRecord made = substitutionRecord(game.state(), c.change);
    ASSERT_TRUE(made.ok()) << made.refusal;
    EXPECT_EQ(formatRecord(made.record), c.record);
  }
}

TEST(LineupRecords, ASubstitutionThatCannotBeMadeNowSaysWhy) {
  scorebook game;
  ASSERT_EQ(game.play("S8"), "");
  ASSERT_EQ(game.sub("ph", 0, 2, 11), "");
  const struct {
    substitution change;
    const char* refusal;
  } cases[] = {
      {{side::home, substitutionKind::pinchHitter, 0, 0, 0, "x", "X"}, "Only the side at bat sends up a pinch hitter."},
      {{side::visitors, substitutionKind::pinchHitter, 0, 0, 0, "v5", "Vee"}, "Vee is in the game already."},
      {{side::visitors, substitutionKind::pinchRunner, 2, 0, 0, "x", "X"}, "There is no runner on second."},
      {{side::home, substitutionKind::pinchRunner, 1, 0, 0, "x", "X"}, "Only the side at bat has runners to run for."},
      {{side::visitors, substitutionKind::pinchHitter, 0, 0, 0, "v2", "Vee Two"},
       "Vee Two has left the game and cannot come back."},
      {{side::home, substitutionKind::fielder, 0, 5, 0, "h5", "Hal"}, "Hal plays 3B already."},
      {{side::home, substitutionKind::fielder, 0, 11, 0, "x", "X"}, "A fielder plays a position from P to RF, or DH."},
  };
  for (const auto& c : cases) EXPECT_EQ(substitutionRecord(game.state(), c.change).refusal, c.refusal);
}

TEST(LineupRecords, AFielderForAPinchHitterTakesTheOnlySlotWithoutAPosition) {
  scorebook game;
  ASSERT_EQ(game.sub("ph", 0, 1, 11), "");
  ASSERT_EQ(game.play("K"), "");
  game.retireSide();
  // the visitors take the field: nobody pitches, and the pinch hitter's slot
  // is the only one without a position
  EXPECT_EQ(slotForFielder(game.state(), side::visitors, 1), 1);
  const composedRecord made =
      substitutionRecord(game.state(), {side::visitors, substitutionKind::fielder, 0, 1, 0, "rp", "Relief"});
  EXPECT_EQ(formatRecord(made.record), "sub,rp,\"Relief\",0,1,1");
  ASSERT_EQ(game.sub("ph2", 0, 2, 11), "");
  EXPECT_EQ(slotForFielder(game.state(), side::visitors, 2), -1);
}

}  // namespace
