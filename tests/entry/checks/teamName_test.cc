// The team name check of Add Team and Edit Team.

#include "entry/checks/teamName.h"

#include <gtest/gtest.h>

namespace {

struct nameCase {
  const char* typed;
  const char* ownName;  // "" in Add Team
  const char* refusal;  // "" when accepted
};

std::ostream& operator<<(std::ostream& os, const nameCase& c) {
  return os << '"' << c.typed << "\" (own name \"" << c.ownName << "\")";
}

class TeamNameCheck : public ::testing::TestWithParam<nameCase> {};

TEST_P(TeamNameCheck, RefusesEmptyAndTakenNames) {
  const std::vector<std::string> names{"Blue Sox", "Cubs", "Reds"};
  EXPECT_EQ(teamNameRefusal(GetParam().typed, names, GetParam().ownName), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeamNameCheck,
    ::testing::Values(
        nameCase{"", "", "Enter a team name or Cancel."},
        nameCase{"   ", "", "Enter a team name or Cancel."},
        nameCase{"", "Cubs", "Enter a team name or Cancel."},
        nameCase{"Reds", "", "The team name \"Reds\" already exists.  Use a different team name."},
        nameCase{"Blue Sox", "Cubs", "The team name \"Blue Sox\" already exists.  Use a different team name."},
        nameCase{"Cubs", "Cubs", ""},      // Edit Team keeps its own name
        nameCase{"reds", "", ""},          // letter case makes another name
        nameCase{"Reds ", "", ""},         // and so does a trailing blank
        nameCase{"Pirates", "", ""},
        nameCase{"Pirates", "Cubs", ""}));

TEST(TeamNameCheck, AnEmptyDirectoryTakesAnyName) {
  EXPECT_EQ(teamNameRefusal("Cubs", {}), "");
  EXPECT_EQ(teamNameRefusal("", {}), "Enter a team name or Cancel.");
}

}  // namespace
