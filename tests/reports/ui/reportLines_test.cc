// How a finished report is cut into the lines the printer and the window take.

#include "reports/ui/reportLines.h"

#include <gtest/gtest.h>

namespace {

struct linesCase {
  const char* what;
  std::string text;
  std::vector<std::string> lines;
};

TEST(ReportLines, SplitAtLineFeedsAndCutAt81Characters) {
  const std::string w81(81, 'a'), w82 = std::string(81, 'b') + "c";
  const linesCase cases[] = {
      {"empty text", "", {}},
      {"one line", "abc\n", {"abc"}},
      {"last line without an end", "abc\ndef", {"abc", "def"}},
      {"blank lines kept", "a\n\n\nb\n", {"a", "", "", "b"}},
      {"a CR before LF is dropped", "a\r\nb\r\n", {"a", "b"}},
      {"a CR elsewhere stays", "a\rb\n", {"a\rb"}},
      {"81 characters are one line", w81 + "\n", {w81}},
      {"82 characters go on as a second line", w82 + "\n", {std::string(81, 'b'), "c"}},
      {"three pieces", std::string(170, 'x') + "\nz\n", {std::string(81, 'x'), std::string(81, 'x'), "xxxxxxxx", "z"}},
  };
  for (const linesCase& c : cases) EXPECT_EQ(reportLines(c.text), c.lines) << c.what;
}

TEST(ReportLines, ReadingAMissingFileFails) {
  std::string bytes = "left over";
  EXPECT_FALSE(readReportFile("/nonexistent/dir/TMPabc", bytes));
  EXPECT_EQ(bytes, "");
}

}  // namespace
