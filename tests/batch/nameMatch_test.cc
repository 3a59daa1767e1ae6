// Names and words of the command line matched without regard to case, where
// that leaves no doubt.
#include "batch/nameMatch.h"

#include <gtest/gtest.h>

namespace {

TEST(NameMatch, TheNameEqualFirstElseTheOnlyOneAlikeButForCase) {
  const std::vector<std::string> teams = {"Hawks", "HAWKS", "Owls", "Mu\xF1oz Tigers"};
  struct matchCase {
    std::string wanted;
    std::optional<std::size_t> found;
  };
  const matchCase cases[] = {
      {"HAWKS", 1},                                    // equal wins over alike
      {"Hawks", 0},          {"hawks", std::nullopt},  // alike to two, equal to none
      {"owls", 2},           {"MU\xD1OZ TIGERS", 3},   // Latin-1 letters have a case too
      {"Owl", std::nullopt}, {"", std::nullopt},
  };
  for (const matchCase& c : cases) EXPECT_EQ(matchName(teams, c.wanted), c.found) << c.wanted;
}

TEST(NameMatch, OnlyLettersHaveACase) {
  EXPECT_TRUE(sameLetters("Season-Games", "season-games"));
  EXPECT_TRUE(sameLetters("\xC9t\xE9", "\xE9T\xC9"));  // Été
  EXPECT_FALSE(sameLetters("\xD7", "\xF7"));           // the multiplication and division signs
  EXPECT_FALSE(sameLetters("[", "{"));
  EXPECT_FALSE(sameLetters("home", "homes"));
}

}  // namespace
