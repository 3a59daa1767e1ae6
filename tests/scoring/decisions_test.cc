// The end of a game and what follows from it: the line score (a walk-off,
// extra innings, a game called by rain), the win, the loss and the save by
// the rules or as the file gives them, complete games and the game-winning
// hit.
#include <gtest/gtest.h>

#include "scoring/gameBox.h"
#include "scoring/replay.h"
#include "support/scorebook.h"
#include "support/scoredGames.h"

namespace {

gameBox boxOf(const std::vector<eventRecord>& records) {
  const replayResult replay = replayGame(records);
  EXPECT_TRUE(replay.ok()) << replay.line << ": " << replay.refusal;
  return boxScore(replay.state);
}

// The players of a side who have the slot, by id: "h10" or "h10 v1".
std::string holders(const gameBox& box, std::size_t slot) {
  std::string ids;
  for (const sideBox& team : box.sides)
    for (const boxPlayer& p : team.players)
      if (p.stats[slot] != 0) ids += (ids.empty() ? "" : " ") + p.id;
  return ids;
}

std::string decisions(const gameBox& box) {
  return "W " + holders(box, statSlot::win) + ", L " + holders(box, statSlot::loss) + ", S " +
         holders(box, statSlot::save) + ", CG " + holders(box, statSlot::completeGame) + ", GWH " +
         holders(box, statSlot::gameWinningHit);
}

// The 40 score numbers as "innings 7, first 1, 1000100 2 / 2000000 3".
std::string lineScore(const gameScores& s) {
  std::string text = "innings " + std::to_string(s[scoreIndex::innings]) + ", first " +
                     std::to_string(s[scoreIndex::battedFirst]) + ", ";
  for (std::size_t i = 0; i < s[scoreIndex::innings]; ++i) text += std::to_string(s[scoreIndex::teamInning1 + i]);
  text += " " + std::to_string(s[scoreIndex::teamScore]) + " / ";
  for (std::size_t i = 0; i < s[scoreIndex::innings]; ++i) text += std::to_string(s[scoreIndex::opntInning1 + i]);
  return text + " " + std::to_string(s[scoreIndex::opntScore]);
}

TEST(GameEnd, AWalkOffEndsTheGameAndCountsItsInning) {
  const gameBox box = boxOf(walkOffGame());
  EXPECT_EQ(lineScore(scoresFor(box, side::home)), "innings 7, first 0, 2000001 3 / 0100001 2");
  EXPECT_EQ(lineScore(scoresFor(box, side::visitors)), "innings 7, first 1, 0100001 2 / 2000001 3");
  // The reliever was on the mound when the lead was taken for good; the
  // starter's lead had been lost.
  EXPECT_EQ(decisions(box), "W h10, L v1, S , CG v1, GWH h4");
  EXPECT_TRUE(replayGame(walkOffGame()).state.over);
}

TEST(GameEnd, AnExtraInningGameWithAPlacedRunner) {
  const std::vector<eventRecord> records = extraInningGame();
  const gameBox box = boxOf(records);
  EXPECT_EQ(lineScore(scoresFor(box, side::visitors)), "innings 8, first 1, 00000001 1 / 00000000 0");
  EXPECT_EQ(decisions(box), "W v1, L h1, S v10, CG h1, GWH ");
  // The placed runner's run is unearned to the pitcher and the team; the
  // sacrifice fly drives it in all the same.
  const sideBox& home = box.at(side::home);
  EXPECT_EQ(home.totals[statSlot::runsAllowed], 1);
  EXPECT_EQ(home.totals[statSlot::earnedRuns], 0);
  EXPECT_EQ(home.teamEarnedRuns, 0);
  EXPECT_EQ(box.at(side::visitors).totals[statSlot::runsBattedIn], 1);
  EXPECT_TRUE(replayGame(records).state.over);
}

TEST(GameEnd, AGameCalledByRain) {
  const std::vector<eventRecord> records = rainShortenedGame();
  const gameBox box = boxOf(records);
  EXPECT_EQ(lineScore(scoresFor(box, side::home)), "innings 5, first 0, 10100 2 / 00010 1");
  // Four innings are enough for the starter in a game of six or fewer; the
  // lead never lost came with his own home run in the first.
  EXPECT_EQ(decisions(box), "W h1, L v1, S h10, CG v1, GWH h1");
  EXPECT_FALSE(replayGame(records).state.over);  // the file ends; the rules did not end it
}

TEST(Decisions, AStarterShortOfFiveInningsLosesTheWinToTheReliefPitcherWithMostOuts) {
  scorebook game;
  ASSERT_EQ(game.play("HR/F7"), "");
  game.skipTo(5, true);
  ASSERT_EQ(game.sub("v10", 0, 1, 1), "");
  game.skipTo(8, true);
  ASSERT_EQ(game.sub("v11", 0, 1, 1), "");
  game.skipTo(10, false);
  ASSERT_TRUE(game.state().over);
  EXPECT_EQ(decisions(boxScore(game.state())), "W v10, L h1, S v11, CG h1, GWH v1");
}

TEST(Decisions, TheLossIsThePitchersChargedWithTheRunOfTheLeadNeverLost) {
  scorebook game;
  ASSERT_EQ(game.play("HR/F7"), "");  // 1-0
  game.skipTo(3, true);
  ASSERT_EQ(game.plays({"W", "HR/F8.1-H"}), "");  // 1-2 off the starter v1
  game.skipTo(6, false);
  ASSERT_EQ(game.sub("h10", 1, 1, 1), "");
  ASSERT_EQ(game.plays({"W", "W"}), "");
  const std::string hitter = game.state().at(side::visitors).players[game.state().batterDue()].id;
  ASSERT_EQ(game.play("D7.2-H;1-H"), "");  // 3-2 off h10
  game.skipTo(7, true);
  ASSERT_EQ(game.sub("v10", 0, 1, 1), "");  // three innings with a lead of one
  game.skipTo(10, false);
  EXPECT_EQ(decisions(boxScore(game.state())), "W v1, L h10, S v10, CG , GWH " + hitter);
}

TEST(Decisions, ASaveNeedsALeadOfThreeOrTheTyingRunNearOrThreeInnings) {
  const struct {
    int lead;         // the visitors' lead when v10 comes in for the ninth's bottom half
    int walksBefore;  // the runners v1 leaves him
    int fromInning;   // the inning he comes in
    const char* save;
  } cases[] = {
      {3, 0, 9, "v10"},  // a lead of three, one inning
      {4, 0, 9, ""},     // a lead of four, one inning
      {4, 3, 9, "v10"},  // the tying run on deck
      {5, 0, 7, "v10"},  // three innings
      {5, 1, 9, ""},     // the tying run not near, one inning
  };
  for (const auto& c : cases) {
    scorebook game;
    for (int run = 0; run < c.lead; ++run) ASSERT_EQ(game.play("HR/F7"), "");
    game.skipTo(static_cast<unsigned>(c.fromInning), true);
    for (int walk = 0; walk < c.walksBefore; ++walk) ASSERT_EQ(game.play("W"), "");
    ASSERT_EQ(game.sub("v10", 0, 1, 1), "");
    game.skipTo(10, false);
    ASSERT_TRUE(game.state().over);
    EXPECT_EQ(holders(boxScore(game.state()), statSlot::save), c.save) << c.lead << " " << c.walksBefore;
  }
}

TEST(Decisions, TheFileSaysWhoWonLostAndSaved) {
  // The file's decisions stand where they name pitchers of the right side;
  // one that does not falls back to the rules. Here the rules give the win
  // to v10, the reliever with most outs, as the starter v1 pitched four
  // innings.
  const struct {
    std::vector<std::string> info;
    const char* decisions;
  } cases[] = {
      {{}, "W v10, L h1, S , CG h1, GWH v1"},
      {{"info,wp,v1", "info,lp,h1", "info,save,v10"}, "W v1, L h1, S v10, CG h1, GWH v1"},
      {{"info,wp,h1", "info,lp,zz001", "info,save,h1"}, "W v10, L h1, S , CG h1, GWH v1"},
      {{"info,wp,v10", "info,lp,h1", "info,save,v10"}, "W v10, L h1, S , CG h1, GWH v1"},
  };
  for (const auto& c : cases) {
    scorebook game(9, c.info);
    ASSERT_EQ(game.play("HR/F7"), "");
    game.skipTo(5, true);
    ASSERT_EQ(game.sub("v10", 0, 1, 1), "");
    game.skipTo(10, false);
    EXPECT_EQ(decisions(boxScore(game.state())), c.decisions) << testing::PrintToString(c.info);
  }
}

TEST(Decisions, ATiedGameHasNone) {
  scorebook game(7);
  game.skipTo(7, true);
  game.retireSide();  // tied 0-0 after seven: extra innings go on
  EXPECT_FALSE(game.state().over);
  EXPECT_EQ(game.state().inning, 8u);
  EXPECT_EQ(decisions(boxScore(game.state())), "W , L , S , CG v1 h1, GWH ");
}

TEST(GameBox, TheOpponentsRecordIsTheOtherSidesTotals) {
  const gameBox box = boxOf(openingDay2020());
  const opntStatRecord them = opponentFigures(box.at(side::visitors).totals);
  namespace os = opntSlot;
  const std::pair<std::size_t, int> expected[] = {
      {os::opAtBats, 32},         {os::opRuns, 1},        {os::opHits, 8},         {os::opRunsBattedIn, 1},
      {os::opSacrifices, 1},      {os::opStrikeOuts, 8},  {os::opAssists, 12},     {os::opPutOuts, 24},
      {os::opFieldingErrors, 1},  {os::opFullInnings, 8}, {os::opThirdInnings, 0}, {os::opHitsAllowed, 12},
      {os::opRunsAllowed, 8},     {os::opEarnedRuns, 8},  {os::opWalksAllowed, 5}, {os::opHitBatters, 1},
      {os::opPitchStrikeOuts, 6},
  };
  for (auto [slot, value] : expected) EXPECT_EQ(them[slot], value) << opntSlotInfoOf(slot).name;
  // The run of the lead never lost scored on a fielder's choice: no
  // game-winning hit.
  EXPECT_EQ(decisions(box), "W kolaa001, L roget002, S , CG , GWH ");
}

}  // namespace
