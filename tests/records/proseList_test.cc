#include "records/proseList.h"

#include <gtest/gtest.h>

TEST(ProseList, NamesAreJoinedAsASentenceJoinsThem) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, ""},
      {{"T001G003.SLG"}, "T001G003.SLG"},
      {{"A", "B"}, "A and B"},
      {{"A", "B", "C", "D"}, "A, B, C and D"},
  };
  for (const auto& [items, text] : cases) EXPECT_EQ(proseList(items), text);
}
