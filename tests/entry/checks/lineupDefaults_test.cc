// The line-up a new scorebook opens with: from the roster and its
// positions, or from the last game scored; the cards for the records made
// from what the dialog holds, and the positions it refuses.
#include "entry/checks/lineupDefaults.h"

#include <gtest/gtest.h>

namespace {

// Builds small rosters in memory and checks the line-ups and cards derived from them. The player
// and roster helpers feed lineupFromRoster, lineupFromCard and cardOf, while the opponent's side
// starts from typed text and needs no roster. Line-ups hold names as "Last, First" and cards as
// "First Last", so the expected values change form with the direction of the conversion. Faults
// come back as sentences, with an empty string for none.
playerNmGr player(const char* last, const char* first, std::uint16_t positions, std::int16_t active = 1) {
  playerNmGr entry(last, first, 0, 6, 0, 180, 3, positions);
  entry.active = active;
  return entry;
}

playerList rosterOf(std::initializer_list<playerNmGr> players) {
  playerList roster;
  for (const playerNmGr& p : players) roster.insert(p);
  return roster;
}

TEST(LineupDefaults, TheFirstNineActivePlayersTakeThePositionsTheirEntriesAllow) {
  // In roster order: two pitchers (the second finds P taken), a catcher,
  // infielders and outfielders, one inactive, one without positions.
  const playerList roster = rosterOf({
      player("Abel", "A", posPitcher),
      player("Bond", "B", posPitcher | posOutfield),
      player("Cruz", "C", posCatcher),
      player("Diaz", "D", 0),
      player("Egan", "E", posInfield),
      player("Falk", "F", posInfield, 0),
      player("Gill", "G", posInfield),
      player("Hart", "H", posInfield | posCatcher),
      player("Ince", "I", posOutfield),
      player("Judd", "J", posOutfield),
      player("Kent", "K", posInfield),
  });
  // Ten players are active, so Kent, the tenth, is left out. Diaz comes fourth but is served after
  // those with positions: Egan, Gill and Hart take 3, 4 and 5 first, which leaves 6. Serving him
  // in turn would have given him 3.
  const rosterLineup lineup = lineupFromRoster(roster);
  EXPECT_EQ(lineup.names, (std::array<std::string, 9>{"Abel, A", "Bond, B", "Cruz, C", "Diaz, D", "Egan, E", "Gill, G",
                                                      "Hart, H", "Ince, I", "Judd, J"}));
  // Bond's first free one is LF; Diaz, with none, gets the first left (SS).
  EXPECT_EQ(lineup.positions, (std::array<std::uint8_t, 9>{1, 7, 2, 6, 3, 4, 5, 8, 9}));
  EXPECT_EQ(lineup.pitcher, "");
}

TEST(LineupDefaults, AShortRosterLeavesPlacesEmpty) {
  // Bond's own position, 2, is kept for him, and Abel, who has none, gets 1.
  const rosterLineup lineup = lineupFromRoster(rosterOf({player("Abel", "A", 0), player("Bond", "B", posCatcher)}));
  EXPECT_EQ(lineup.names[1], "Bond, B");
  EXPECT_EQ(lineup.names[2], "");
  EXPECT_EQ(lineup.positions[0], 1);
  EXPECT_EQ(lineup.positions[1], 2);
}

TEST(LineupDefaults, TheLastGamesLineUpComesBackWhileAllOfItsPlayersAreActive) {
  playerList roster = rosterOf({player("Abel", "A", 0), player("Bond", "B", 0), player("Cruz", "C", 0)});
  lineupCard card;
  // Two players fill nine slots under one shared id, so the match must go by name, and a repeated
  // player is no reason to refuse the card here.
  for (std::size_t i = 0; i < 9; ++i) card.batters[i] = {"x", i % 2 == 0 ? "A Abel" : "B Bond", 0};
  card.batters[0].position = 10;
  card.pitcher = lineupPlace{"c", "C Cruz", 1};
  const std::optional<rosterLineup> again = lineupFromCard(card, roster);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->names[0], "Abel, A");
  EXPECT_EQ(again->names[1], "Bond, B");
  EXPECT_EQ(again->positions[0], 10);
  EXPECT_EQ(again->pitcher, "Cruz, C");
  // Cruz is only the pitcher, not a batter, so this shows that the pitcher must be active too.
  roster.findDisplayName("Cruz, C")->active = 0;
  EXPECT_FALSE(lineupFromCard(card, roster));
  // Without the inactive pitcher, the unknown batter alone can cause the next refusal.
  card.pitcher.reset();
  card.batters[4].name = "Zed Zane";
  EXPECT_FALSE(lineupFromCard(card, roster));
}

TEST(LineupDefaults, OurCardTakesIdsFromTheNamesAndKeepsOneIdForAPlayerTwice) {
  const playerList roster =
      rosterOf({player("Abel", "Al", 0), player("Abel", "Ann", 0), player("Bond", "B", 0), player("Cruz", "C", 0),
                player("Diaz", "D", 0), player("Egan", "E", 0), player("Falk", "F", 0)});
  rosterLineup lineup;
  lineup.names = {"Abel, Al", "Abel, Ann", "Bond, B", "Bond, B", "", "Cruz, C", "Diaz, D", "Egan, E", "Falk, F"};
  lineup.positions = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<std::string> taken;
  // Both Abels would get the id abela001, so the second one counts on to 002.
  const lineupCard card = cardOf(lineup, roster, taken);
  EXPECT_EQ(card.batters[0], (lineupPlace{"abela001", "Al Abel", 1}));
  EXPECT_EQ(card.batters[1], (lineupPlace{"abela002", "Ann Abel", 2}));
  EXPECT_EQ(card.batters[2].id, card.batters[3].id);
  EXPECT_EQ(card.batters[4], (lineupPlace{"", "", 5}));
  // Slots are counted from 1 in the message, so index 4 is slot 5. The empty slot is reported
  // although Bond already stands twice.
  EXPECT_EQ(lineupFault(card, "Sox"), "Sox: batting slot 5 has no player.");
  // Filling the empty slot lets the check reach the repeated player.
  lineup.names[4] = "Bond, B";
  taken.clear();
  EXPECT_EQ(lineupFault(cardOf(lineup, roster, taken), "Sox"), "Sox: B Bond is in the line-up twice.");
}

TEST(LineupDefaults, TheOtherSideIsNamedAsTypedAndItsPositionsRead) {
  typedLineup theirs = unnamedLineup();
  EXPECT_EQ(theirs.positions[5], "SS");
  EXPECT_EQ(positionFault(theirs, "Eagles"), "");
  theirs.names[0] = "#12";
  theirs.positions[0] = "dh";
  lineupCard card = opponentCard(theirs);
  EXPECT_EQ(card.batters[0], (lineupPlace{"opnt0001", "#12", 10}));
  // Position 10 is the DH, who bats for the pitcher, so the card carries a pitcher as a tenth
  // place, with the id after those of the nine batters.
  ASSERT_TRUE(card.pitcher);
  EXPECT_EQ(card.pitcher->id, "opnt0010");
  EXPECT_EQ(lineupFault(card, "Eagles"), "");
  theirs.positions[3] = "2nd";
  EXPECT_EQ(positionFault(theirs, "Eagles"),
            "Eagles: the position of slot 4 is none of P, C, 1B to SS, LF to RF or DH.");
}

}  // namespace
