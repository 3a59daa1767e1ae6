// The player dialog's cross-field checks: which entry is refused with which
// message and which field, in Add Player and in Edit Player.

#include <gtest/gtest.h>

#include "entry/checks/playerChecks.h"

namespace {

const char* const noLast = "A player cannot be added without a last name.";
const char* const comma = "A player name cannot contain a comma.";
const char* const onRoster = "This player is already on the team roster.";

struct playerCase {
  const char* last;
  const char* first;
  const char* editing;  // "Last|First" of the entry being edited, or null in Add
  playerRefusal expected;
};

std::ostream& operator<<(std::ostream& os, const playerCase& c) {
  return os << '"' << c.last << "\" \"" << c.first << "\" editing " << (c.editing ? c.editing : "none");
}

class PlayerChecks : public ::testing::TestWithParam<playerCase> {};

TEST_P(PlayerChecks, RefuseTheFirstFaultWithItsField) {
  playerList roster;
  roster.insert(playerNmGr("Smith", "John", 12, 5, 10, 175, 2, 0));
  roster.insert(playerNmGr("Smith", "", 3, 6, 0, 180, 1, 0));
  const playerCase& c = GetParam();
  std::unique_ptr<playerName> editing;
  if (c.editing != nullptr) {
    const std::string key = c.editing;
    editing = std::make_unique<playerName>(key.substr(0, key.find('|')), key.substr(key.find('|') + 1));
  }
  EXPECT_EQ(checkPlayerEntry(c.last, c.first, roster, editing.get()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PlayerChecks,
    ::testing::Values(
        playerCase{"Smyth", "John", nullptr, {}},
        playerCase{"Smith", "Jon", nullptr, {}},
        playerCase{"smith", "John", nullptr, {}},  // names are compared byte by byte
        playerCase{"Smith", "John", nullptr, {onRoster, playerField::firstName}},
        playerCase{"Smith", "", nullptr, {onRoster, playerField::firstName}},
        playerCase{"", "John", nullptr, {noLast, playerField::lastName}},
        playerCase{"", "J,R", nullptr, {noLast, playerField::lastName}},  // the last name first
        playerCase{"Smith,", "John", nullptr, {comma, playerField::lastName}},
        playerCase{"Smith,Jr", "J,R", nullptr, {comma, playerField::lastName}},
        playerCase{"Jones", ",", nullptr, {comma, playerField::firstName}},
        playerCase{"Smith", "John", "Smith|John", {}},  // his own names
        playerCase{"Smith", "", "Smith|John", {onRoster, playerField::firstName}},
        playerCase{"Smythe", "John", "Smith|John", {}},
        playerCase{"Smith", "Jo,hn", "Smith|John", {comma, playerField::firstName}},
        playerCase{"", "John", "Smith|John", {noLast, playerField::lastName}}));

}  // namespace
