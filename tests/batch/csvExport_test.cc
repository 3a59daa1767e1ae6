// CSV fields as RFC 4180 writes them.
#include "batch/csvExport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(CsvExport, QuotesOnlyTheFieldsThatNeedIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"Central", "Central"},
      {"", ""},
      {"St. Mary's", "St. Mary's"},
      {"Smith, Jr.", "\"Smith, Jr.\""},
      {"The \"Bombers\"", "\"The \"\"Bombers\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
  std::ostringstream row;
  writeCsvRow(row, {"a", "b,c", ""});
  EXPECT_EQ(row.str(), "a,\"b,c\",\n");
}

}  // namespace
