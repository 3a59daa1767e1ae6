// A game of the scorebook below its screen: the Blue Sox of the fixture's
// roster as the visitors (their line-up as it opens) against nine unnamed
// Eagles, two innings, with plays typed as the screen makes them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "entry/checks/lineupDefaults.h"
#include "scorebookFixture.h"
#include "scoring/scorebookGame.h"
#include "scoring/typedPlay.h"

class rosterGame : public ::testing::Test {
 public:
  void SetUp() override {
    std::istringstream in(kScorebookRoster);
    roster.read(in);
    std::vector<std::string> taken;
    const lineupCard ours = cardOf(lineupFromRoster(roster), roster, taken);
    const lineupCard theirs = opponentCard(unnamedLineup());
    game.emplace(headRecords({"T001G001", "Blue Sox", "Eagles", "2026/04/12", 2}, ours, theirs));
  }

  void type(const char* play) {
    ASSERT_TRUE(game->add(playRecordFor(game->state(), play, game->priorPitches())).ok()) << play;
  }

  playerList roster;
  std::optional<scorebookGame> game;
};
