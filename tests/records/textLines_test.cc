// The lines of a text: line ends of either kind taken off, a last line
// without one kept, numbers counted over blank lines too.

#include "records/textLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextLines, GivesEachLineWithoutItsEndAndItsNumber) {
  textLines lines("id,one\r\n\r\n  \t\nplay,1\nlast");
  std::vector<std::string> seen;
  std::vector<std::uint32_t> numbers;
  for (std::string_view line; lines.next(line);) {
    if (blankLine(line)) continue;
    seen.emplace_back(line);
    numbers.push_back(lines.number());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"id,one", "play,1", "last"}));
  EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 4, 5}));
}

TEST(TextLines, OnlyBlankLeftTellsTrailingBlanksFromMore) {
  textLines blanks("\r\n \n\t");
  EXPECT_TRUE(blanks.onlyBlankLeft());
  textLines more("\n\nx\n");
  EXPECT_FALSE(more.onlyBlankLeft());
  textLines none("");
  std::string_view line;
  EXPECT_FALSE(none.next(line));
  EXPECT_TRUE(none.onlyBlankLeft());
}

}  // namespace
