// How a finished report is cut into the lines the printer and the window take.

#include "reports/ui/reportLines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/scratchDir.h"

namespace {

// Tests the two steps that bring a finished report back from disk: reading the file whole, and
// splitting its text into lines. Both tests run a table of cases with expectations that do not
// stop at the first failure, so one run shows every case that differs. They need no screen or
// printer.
struct linesCase {
  const char* what;
  std::string text;
  std::vector<std::string> lines;
};

TEST(ReportLines, SplitAtLineFeedsAndCutAt81Characters) {
  // The 82nd character differs from the rest, so the cut must fall exactly after 81.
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

TEST(ReportLines, OnlyARegularFileOfBoundedSizeIsReadBack) {
  ScratchDir dir;
  const std::string report = dir.file("TMPreport");
  writeBytes(report, "line\n");
  const std::string atLimit = dir.file("TMPlimit");
  writeBytes(atLimit, std::string(kMaxReportBytes, 'x'));
  const std::string tooLarge = dir.file("TMPlarge");
  writeBytes(tooLarge, "");
  // Sets the size one byte over the limit without writing that many bytes.
  std::filesystem::resize_file(tooLarge, kMaxReportBytes + 1);
  const std::string pipe = dir.file("TMPpipe");
  // Opening a pipe that has no writer can block, so a refusal has to come without waiting on it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string endless = dir.file("TMPzero");
  // Reading this to its end would go on for ever. The link has a harmless name, so what it points
  // to has to be checked.
  std::filesystem::create_symlink("/dev/zero", endless);
  struct readCase {
    const char* what;
    std::string path;
    bool read;
    std::size_t size;
  };
  const readCase cases[] = {
      {"a report", report, true, 5},
      {"a report as large as allowed", atLimit, true, kMaxReportBytes},
      {"a file one byte larger", tooLarge, false, 0},
      {"a named pipe", pipe, false, 0},
      {"a link to an endless device", endless, false, 0},
      {"a directory", dir.path(), false, 0},
      {"a missing file", "/nonexistent/dir/TMPabc", false, 0},
  };
  for (const readCase& c : cases) {
    // Starts with nine bytes, so a size of 0 shows that a refused read also empties the caller's
    // string.
    std::string bytes = "left over";
    EXPECT_EQ(readReportFile(c.path, bytes), c.read) << c.what;
    EXPECT_EQ(bytes.size(), c.size) << c.what;
  }
}

}  // namespace
