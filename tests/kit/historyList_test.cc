#include "kit/historyList.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::string>;

TEST(HistoryList, NewestFirstNoDuplicatesNoBlanksPerNumber) {
  THistoryList h;
  h.add(204, "/home/coach");
  h.add(204, "/tmp");
  h.add(204, "");
  h.add(204, "/home/coach");
  h.add(7, "other");
  EXPECT_EQ(h.entries(204), (Entries{"/home/coach", "/tmp"}));
  EXPECT_EQ(h.entries(7), (Entries{"other"}));
  EXPECT_EQ(h.entries(8), Entries{});
  h.clear();
  EXPECT_EQ(h.entries(204), Entries{});
}

TEST(HistoryList, KeepsOnlyTheNewestEntriesAndCutsLongTexts) {
  THistoryList h;
  for (int i = 0; i < 15; ++i) h.add(1, "e" + std::to_string(i));
  ASSERT_EQ(h.entries(1).size(), THistoryList::kMaxEntries);
  EXPECT_EQ(h.entries(1).front(), "e14");
  EXPECT_EQ(h.entries(1).back(), "e5");
  h.add(2, std::string(300, 'x'));
  EXPECT_EQ(h.entries(2), Entries{std::string(THistoryList::kMaxLength, 'x')});
}

}  // namespace
