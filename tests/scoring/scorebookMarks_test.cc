// The scorebook's marks turned into the notation that is stored.
#include "scoring/scorebookMarks.h"

#include <gtest/gtest.h>

#include "scoring/playNotation.h"

namespace {

TEST(ScorebookMarks, BecomeTheStandardForm) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"1B", "S"},
      {"1B8", "S8"},
      {"2b7", "D7"},
      {"3B9", "T9"},
      {"HR", "HR"},
      {"BB", "W"},
      {"IBB", "IW"},
      {"HBP", "HP"},
      {"KS", "K"},
      {"KC", "K"},
      {"6-3", "63"},
      {"4-6-3", "463"},
      {"6-4-3 DP", "64(1)3/GDP"},
      {"5-4-3DP", "54(1)3/GDP"},
      {"F8", "8/F"},
      {"L7", "7/L"},
      {"P4", "4/P"},
      {"G6", "6/G"},
      {"SAC 1-3", "13/SH"},
      {"SAC13", "13/SH"},
      {"SH5-4", "54/SH"},
      {"SF8", "8/SF"},
      {"ROE6", "E6"},
      // marks followed by the notation's own modifiers and advances
      {"1B8.2-H;1-3", "S8.2-H;1-3"},
      {"BB+WP.1-3", "W+WP.1-3"},
      {"SF9.3-H", "9/SF.3-H"},
      {"2B7/L7D", "D7/L7D"},
      // the notation itself is kept
      {"S8", "S8"},
      {"63", "63"},
      {"64(1)3/GDP", "64(1)3/GDP"},
      {"3(B)3(1)/LDP", "3(B)3(1)/LDP"},
      {"FC6", "FC6"},
      {"FLE5", "FLE5"},
      {"PO1(13)", "PO1(13)"},
      {"PB.2-3", "PB.2-3"},
      {"SB2", "SB2"},
      {"E6", "E6"},
      {" k ", "K"},
      // not a mark: left for the notation to refuse
      {"SAC", "SAC"},
      {"SF", "SF"},
      {"1B78", "1B78"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(standardForm(c.typed), c.stored) << c.typed;
  }
  // Every mark's form is one the notation reads.
  for (const auto& c : cases) {
    const std::string stored = standardForm(c.typed);
    if (stored != "SAC" && stored != "SF" && stored != "1B78") {
      EXPECT_TRUE(notation::parseEvent(stored).ok()) << stored;
    }
  }
}

}  // namespace
