// The game dialog's cross-field checks and the text of the Remove Game
// question.

#include <gtest/gtest.h>

#include "entry/checks/gameChecks.h"

namespace {

const gameRefusal noOpponent{"A game cannot be added without an opponent name.", MessageKind::error};
const gameRefusal taken{"A game with this opponent and date already exists--another cannot be added.",
                        MessageKind::information};

TEST(GameChecks, AddNeedsAnOpponent) {
  EXPECT_EQ(checkAddedGame(""), noOpponent);
  EXPECT_EQ(checkAddedGame(" "), gameRefusal{});
  EXPECT_EQ(checkAddedGame("Eagles"), gameRefusal{});
}

struct editCase {
  const char* opponent;
  const char* description;  // of the edited game
  bool taken;               // some game has that description
  gameRefusal expected;
};

std::ostream& operator<<(std::ostream& os, const editCase& c) {
  return os << '"' << c.opponent << "\" \"" << c.description << "\" taken " << c.taken;
}

class EditChecks : public ::testing::TestWithParam<editCase> {};

TEST_P(EditChecks, AcceptTheGamesOwnDescriptionOrAFreeOne) {
  const editCase& c = GetParam();
  const char* own = "Apr 12  Eagles                       HOME";
  EXPECT_EQ(checkEditedGame(c.opponent, c.description, c.taken, own), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Games, EditChecks,
    ::testing::Values(editCase{"Eagles", "Apr 12  Eagles                       HOME", true, {}},  // only year or type
                      editCase{"Eagles", "Apr 13  Eagles                       HOME", false, {}},
                      editCase{"Hawks", "Apr 19  Hawks                        HOME", true, taken},
                      editCase{"Eagles", "Apr 12  Eagles                       AWAY", true, taken},
                      editCase{"", "Apr 12                               HOME", false, noOpponent},
                      editCase{"", "Apr 19                               HOME", true, noOpponent}));

TEST(RemoveGameQuestion, RunsOfBlanksBecomeOne) {
  struct {
    const char* line;
    const char* shown;
  } cases[] = {
      {"Apr 12  Eagles                       HOME", "Apr 12 Eagles HOME"},
      {"Apr  5  Central                      NEUTRAL", "Apr 5 Central NEUTRAL"},
      {"May 1 Owls AWAY", "May 1 Owls AWAY"},
      {"  Jun  3   ", " Jun 3 "},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(singleBlanks(c.line), c.shown) << '"' << c.line << '"';
}

}  // namespace
