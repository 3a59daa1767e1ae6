// The schedule item from a game file's head gives what the whole file
// gives, however the file is made, while reading only its first block for a
// file of the program's own.
#include "storage/scheduleLines.h"

#include <gtest/gtest.h>

#include "storage/fileOps.h"
#include "storage/gameFile.h"
#include "support/failingFileOps.h"
#include "support/scratchDir.h"

namespace {

std::optional<scheduleItem> itemOfWholeFile(const std::string& path, gameScores& scores) {
  gameFile game(path, gameFile::damageNotice::quiet);
  scores.fill(0);
  if (game.needsRead()) return std::nullopt;
  game.getScores(scores);
  return game.getSchedItem();
}

TEST(ScheduleLines, TheItemOfTheWholeFileFromItsHead) {
  const std::string scores = "7 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  const std::string rest = scores + std::string(2000, '0') + "\r\n";
  struct lineCase {
    const char* what;
    std::string bytes;
    bool headOnly;  // read no further than the first block
  };
  const lineCase cases[] = {
      {"a file of the program's own", "4 12 96\r\nEagles\r\n1 2\r\n" + rest, true},
      {"LF line ends", "4 12 96\nEagles\n1 2\n" + rest, true},
      {"no more than the schedule lines", "4 12 96\r\nEagles\r\n1 2\r\n", true},
      {"an opponent line longer than the block", "4 12 96\r\n" + std::string(400, 'x') + "\r\n1 2\r\n" + rest, false},
      {"a score line running past the block", "4 12 96\r\nEagles\r\n1 2\r\n" + std::string(300, ' ') + scores, false},
      {"blank lines before the date, past the block", std::string(300, '\n') + "4 12 96\r\nEagles\r\n1 2\r\n", false},
      // A file that holds no schedule item is read whole to be sure.
      {"a date line that is no date", "April 2\r\nEagles\r\n1 2\r\n" + rest, false},
      {"cut inside the schedule lines", "4 12 96\r\nEag", true},
      {"empty", "", true},
  };
  ScratchDir dir;
  for (const lineCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.file("T001G001.SLG");
    writeBytes(path, c.bytes);
    FailingFileOps ops;
    ScopedFileOps guard(ops);
    std::optional<scheduleItem> head = readScheduleLines(path);
    gameScores headScores{};
    std::optional<scheduleItem> withScores = readScheduleLines(path, &headScores);
    const std::size_t read = ops.bytesReadFrom(path);
    gameScores wholeScores{};
    std::optional<scheduleItem> whole = itemOfWholeFile(path, wholeScores);
    ASSERT_EQ(head.has_value(), whole.has_value());
    ASSERT_EQ(withScores.has_value(), whole.has_value());
    if (head) {
      EXPECT_EQ(*head, *whole);
      EXPECT_EQ(*withScores, *whole);
      EXPECT_EQ(headScores, wholeScores);
    }
    if (c.headOnly) {
      EXPECT_LE(read, 2 * 256u);
    }
  }
}

TEST(ScheduleLines, AFileTooLargeOrNoFileIsNoGame) {
  ScratchDir dir;
  writeBytes(dir.file("big"), "4 12 96\r\nEagles\r\n1 2\r\n" + std::string(gameFile::maxFileBytes, '0'));
  EXPECT_FALSE(readScheduleLines(dir.file("big")).has_value());
  EXPECT_FALSE(readScheduleLines(dir.file("missing")).has_value());
  EXPECT_FALSE(readScheduleLines(dir.path()).has_value());
}

}  // namespace
