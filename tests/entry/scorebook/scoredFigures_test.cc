// The figures a game's plays give to its game file: nobody wins before the
// end, and what no play can tell stays as it was typed.
#include "entry/scorebook/scoredFigures.h"

#include <gtest/gtest.h>

#include "rosterGame.h"
#include "scoring/gameBox.h"

namespace {

TEST_F(rosterGame, TheFiguresOfAnUnfinishedGameHaveNoDecisionYet) {
  // Adams singles and scores on Baker's double: the Blue Sox lead 1 to 0.
  type("S8");
  type("D7.1-H");
  const gameBox box = boxScore(game->state());
  const gameFigureSet going = scoredFigures(box, side::visitors, roster, nullptr, false);
  const gameFigureSet ended = scoredFigures(box, side::visitors, roster, nullptr, true);
  const auto slotsOf = [](const gameFigureSet& set, const char* last) {
    for (const playerFigureSlots& p : set.players)
      if (p.names.getLastName() == last) return p.slots;
    return statRecord{};
  };
  EXPECT_EQ(slotsOf(going, "Adams")[statSlot::win], 0);
  EXPECT_EQ(slotsOf(going, "Baker")[statSlot::gameWinningHit], 0);
  EXPECT_EQ(slotsOf(going, "Baker")[statSlot::runsBattedIn], 1);
  EXPECT_EQ(slotsOf(ended, "Adams")[statSlot::win], 1);
  EXPECT_EQ(slotsOf(ended, "Baker")[statSlot::gameWinningHit], 1);
  EXPECT_EQ(going.scores[scoreIndex::teamScore], 1);
  EXPECT_EQ(going.opponent[opntSlot::opHitsAllowed], 2);
  // only the players who have a figure are marked as having played
  EXPECT_EQ(playersWithFigures(going).size(), 2u);
}

TEST_F(rosterGame, TheFiguresTypedByHandThatNoPlayTellsAreKept) {
  type("S8");
  playerRecordList records;
  for (std::size_t i = 0; i < roster.size(); ++i) records.insert(playerRecord(roster[i]));
  statRecord typed{};
  typed[statSlot::hits] = 3;           // the plays tell hits: replaced
  typed[statSlot::qualityAtBats] = 2;  // no play tells these: kept
  records.find(playerName("Ives", "Ian"))->setStatRecord(typed);
  const gameFigureSet figures = scoredFigures(boxScore(game->state()), side::visitors, roster, &records, false);
  for (const playerFigureSlots& p : figures.players)
    if (p.names.getLastName() == "Ives") {
      EXPECT_EQ(p.slots[statSlot::hits], 0);
      EXPECT_EQ(p.slots[statSlot::qualityAtBats], 2);
    }
  EXPECT_EQ(figures.players.size(), roster.size());
}

}  // namespace
