// The pitch counts of a team: the file beside the team file, its rules and
// figures read back as written, every way a file is refused whole and kept,
// a failed write that leaves the old file, and a change another program made.
#include "storage/pitchCountFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "storage/fileOps.h"
#include "storage/messageSink.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

namespace {

using texts = std::vector<std::string>;

// Tests compare these texts whole, so a new wording of a message has to be made here as well.
const char* const damaged = "The pitch count information is damaged.  It cannot be used.";
const char* const writeFailed = "Unable to update pitch count information.  Check the disk.";
const char* const changed =
    "The pitch count information was changed by another program and has been read again.  Enter the change again.";

// Each rest entry holds the first and last pitch count of a range and the days of rest: 31 to 50
// pitches ask for one day. The ranges join without a gap, and the last one ends at the daily
// maximum of 105.
pitchRules varsity() {
  pitchRules rules;
  rules.name = "High school varsity";
  rules.rest = {{1, 30, 0}, {31, 50, 1}, {51, 75, 2}, {76, 105, 3}};
  rules.dailyMaximum = 105;
  rules.finishBatter = true;
  rules.daysInARow = 2;
  rules.restAfterRow = 1;
  return rules;
}

// RULES gives the number of lines that follow it: one name, four rests, the daily maximum,
// finish-batter and consecutive-days make 8. The FIGURES part is left off, so that a test can add
// its own.
const std::string varsityBytes =
    "ScoreLoft pitch counts 1\r\nRULES 8\r\nname High school varsity\r\nrest 1-30 0\r\nrest 31-50 1\r\n"
    "rest 51-75 2\r\nrest 76-105 3\r\ndaily-maximum 105\r\nfinish-batter yes\r\nconsecutive-days 2 1\r\n";

class PitchCountFileTest : public ::testing::Test {
 protected:
  std::string teamPath() const { return dir.file("SLTM001.SLT"); }
  std::string countsPath() const { return dir.file("SLTM001.SLP"); }

  ScratchDir dir;
  RecordingMessageSink messages;
  // Declared after |messages|, which it refers to, so that it is destroyed first.
  ScopedMessageSink sinkGuard{messages};
};

// Only a dot in the last part of the path starts an extension. In /data.old/SLTM002 the dot
// belongs to the directory, so .SLP is added at the end and nothing is cut off.
TEST(PitchCountPath, TheTeamFilesNameWithTheExtensionSLP) {
  EXPECT_EQ(pitchCountFile::pathFor("/data/SLTM001.SLT"), "/data/SLTM001.SLP");
  EXPECT_EQ(pitchCountFile::pathFor("/data.old/SLTM002"), "/data.old/SLTM002.SLP");
}

TEST_F(PitchCountFileTest, RulesAndFiguresAreReadBackAsWritten) {
  pitchCountFile counts(teamPath());
  // A file that is not there yet is no error: read() succeeds and exists() stays false.
  ASSERT_EQ(counts.read(), StoreResult::ok);
  EXPECT_FALSE(counts.exists());
  ASSERT_EQ(counts.setRules(varsity()), StoreResult::ok);
  // The entries carry game 0, but the game written is the one in the first argument, so their
  // lines in the file start with 4.
  ASSERT_EQ(counts.setGameFigures(4, {{0, false, "#12 Jones", 95, 27}, {0, true, "Baker, Tom", 87, 24}}),
            StoreResult::ok);
  ASSERT_EQ(counts.setGameFigures(2, {{0, true, "Cole, Sam", 40, 11}}), StoreResult::ok);
  // The second number of a figure line is the side, 0 for ours and 1 for theirs, the reverse of
  // the bool: Baker's true is written as "4 0 87 24". FIGURES counts the pitchers and not the
  // lines, and games stay in the order they were set, 4 before 2.
  EXPECT_EQ(readBytes(countsPath()), varsityBytes +
                                         "FIGURES 3\r\n4 1 95 27\r\n#12 Jones\r\n4 0 87 24\r\nBaker, Tom\r\n"
                                         "2 0 40 11\r\nCole, Sam\r\n");
  pitchCountFile again(teamPath());
  ASSERT_EQ(again.read(), StoreResult::ok);
  EXPECT_EQ(again.getRules(), varsity());
  const std::vector<enteredPitches> game4 = again.figuresOfGame(4);
  ASSERT_EQ(game4.size(), 2u);
  EXPECT_EQ(game4[0], (enteredPitches{4, true, "Baker, Tom", 87, 24}));  // ours first
  EXPECT_EQ(game4[1], (enteredPitches{4, false, "#12 Jones", 95, 27}));
  EXPECT_EQ(messages.texts(), texts{});
}

TEST_F(PitchCountFileTest, GamesAndPitchersChangeWithoutTouchingTheRest) {
  pitchCountFile counts(teamPath());
  ASSERT_EQ(counts.setGameFigures(4, {{0, true, "Baker, Tom", 87, 24}}), StoreResult::ok);
  ASSERT_EQ(counts.setGameFigures(5, {{0, true, "Baker, Tom", 20, 5}, {0, true, "Cole, Sam", 30, 8}}), StoreResult::ok);
  // One call renames the pitcher in every game that has him. Game 4 is removed next, so it is the
  // figure of game 5 that shows it.
  ASSERT_EQ(counts.renamePitcher("Baker, Tom", "Baker, Thomas"), StoreResult::ok);
  ASSERT_EQ(counts.removeGame(4), StoreResult::ok);
  pitchCountFile again(teamPath());
  ASSERT_EQ(again.read(), StoreResult::ok);
  EXPECT_EQ(again.getFigures(),
            (std::vector<enteredPitches>{{5, true, "Baker, Thomas", 20, 5}, {5, true, "Cole, Sam", 30, 8}}));
  EXPECT_FALSE(again.getRules().has_value());
  // Nothing to change writes nothing: the file is not even made again.
  ASSERT_EQ(std::remove(countsPath().c_str()), 0);
  pitchCountFile none(teamPath());
  EXPECT_EQ(none.removeGame(5), StoreResult::ok);
  EXPECT_EQ(none.renamePitcher("Cole, Sam", "Cole, Samuel"), StoreResult::ok);
  EXPECT_EQ(none.setGameFigures(5, {}), StoreResult::ok);
  EXPECT_FALSE(fileExists(countsPath()));
}

// A roster name is kept with whatever bytes the team file gave it (a tab,
// an escape), so that it still names the player, and the file reads back;
// a line end, which would break the file, becomes a blank.
TEST_F(PitchCountFileTest, ANameOfAnyBytesIsKeptAndReadBack) {
  pitchCountFile counts(teamPath());
  // The carriage return and the line feed each become a blank, so "#7\r\nJones" is read back with
  // two blanks between its parts.
  ASSERT_EQ(counts.setGameFigures(4, {{0, true, "Ba\tker, Bo\x1b", 87, 24}, {0, false, "#7\r\nJones", 30, 9}}),
            StoreResult::ok);
  ASSERT_EQ(counts.renamePitcher("Ba\tker, Bo\x1b", "Ba\tker, Bob\x7f"), StoreResult::ok);
  pitchCountFile again(teamPath());
  // The text after << is only put together when the check fails, so front() is not called on the
  // empty list of a good run.
  ASSERT_EQ(again.read(), StoreResult::ok) << messages.texts().front();
  EXPECT_EQ(again.getFigures(),
            (std::vector<enteredPitches>{{4, true, "Ba\tker, Bob\x7f", 87, 24}, {4, false, "#7  Jones", 30, 9}}));
  EXPECT_TRUE(messages.texts().empty());
}

// A file that is not one of pitch counts is refused whole, and no change
// is written over it.
TEST_F(PitchCountFileTest, ADamagedFileIsRefusedAndKept) {
  const std::string figure = "FIGURES 1\r\n4 0 87 24\r\nBaker, Tom\r\n";
  // Among the cases are an empty file, another version number, a missing FIGURES part, a count of
  // 2 with one figure, a side of 2, 1000 pitches, a doubled blank, an empty name and a line after
  // the last figure. The final one has a NUL in its first line, and its length is given because a
  // plain literal would end there.
  const texts bad = {
      "",
      "ScoreLoft pitch counts 2\r\nRULES 0\r\nFIGURES 0\r\n",
      "ScoreLoft pitch counts 1\r\nRULES 0\r\n",
      "ScoreLoft pitch counts 1\r\nRULES 1\r\nname only\r\nFIGURES 0\r\n",
      "ScoreLoft pitch counts 1\r\nRULES 0\r\nFIGURES 2\r\n4 0 87 24\r\nBaker, Tom\r\n",
      "ScoreLoft pitch counts 1\r\nRULES 0\r\nFIGURES 1\r\n4 2 87 24\r\nBaker, Tom\r\n",
      "ScoreLoft pitch counts 1\r\nRULES 0\r\nFIGURES 1\r\n4 0 1000 24\r\nBaker, Tom\r\n",
      "ScoreLoft pitch counts 1\r\nRULES 0\r\nFIGURES 1\r\n4 0 87  24\r\nBaker, Tom\r\n",
      "ScoreLoft pitch counts 1\r\nRULES 0\r\nFIGURES 1\r\n4 0 87 24\r\n\r\n",
      "ScoreLoft pitch counts 1\r\nRULES 0\r\n" + figure + "more\r\n",
      std::string("ScoreLoft pitch counts 1\0\r\n", 28),
  };
  for (const std::string& bytes : bad) {
    // Cleared in each round, as the last check wants exactly two messages: one from read() and one
    // from the refused setRules().
    messages.clear();
    writeBytes(countsPath(), bytes);
    pitchCountFile counts(teamPath());
    EXPECT_EQ(counts.read(), StoreResult::failed) << bytes;
    EXPECT_TRUE(counts.getFigures().empty());
    // After the failed read the object holds no figures, so writing from it would wipe out
    // whatever the damaged file still has.
    EXPECT_EQ(counts.setRules(varsity()), StoreResult::failed);
    EXPECT_EQ(readBytes(countsPath()), bytes) << "never written over";
    EXPECT_EQ(messages.texts(), (texts{damaged, damaged})) << bytes;
  }
  // LF alone and blank lines at the end are a sound file.
  writeBytes(countsPath(), "ScoreLoft pitch counts 1\nRULES 0\nFIGURES 1\n4 0 87 24\nBaker, Tom\n\n");
  pitchCountFile counts(teamPath());
  EXPECT_EQ(counts.read(), StoreResult::ok);
  EXPECT_EQ(counts.getFigures().size(), 1u);
}

TEST_F(PitchCountFileTest, AFailedWriteLeavesTheOldFile) {
  pitchCountFile counts(teamPath());
  ASSERT_EQ(counts.setGameFigures(4, {{0, true, "Baker, Tom", 87, 24}}), StoreResult::ok);
  const std::string before = readBytes(countsPath());
  FailingFileOps ops;
  ops.failAll(FileCall::write, ENOSPC);
  {
    // Writes fail inside this block only. The new count of 90 must not stay in memory, or the
    // object would show figures that were not saved.
    ScopedFileOps guard(ops);
    EXPECT_EQ(counts.setGameFigures(4, {{0, true, "Baker, Tom", 90, 25}}), StoreResult::failed);
  }
  EXPECT_EQ(readBytes(countsPath()), before);
  EXPECT_EQ(counts.figuresOfGame(4).front().pitches, 87) << "the object keeps what the file holds";
  EXPECT_EQ(messages.texts(), texts{writeFailed});
}

TEST_F(PitchCountFileTest, AChangeByAnotherProgramIsNotOverwritten) {
  pitchCountFile mine(teamPath());
  ASSERT_EQ(mine.setGameFigures(4, {{0, true, "Baker, Tom", 87, 24}}), StoreResult::ok);
  pitchCountFile theirs(teamPath());
  // No read() was called on |theirs|, yet game 4 survives its change: setGameFigures() starts from
  // what the file holds. The two figures counted further down show this.
  ASSERT_EQ(theirs.setGameFigures(5, {{0, true, "Cole, Sam", 30, 8}}), StoreResult::ok);
  const std::string theirBytes = readBytes(countsPath());
  // |mine| last saw the file without game 5, so writing its copy would lose Cole's figure. The
  // change is refused even though it touches only the rules.
  EXPECT_EQ(mine.setRules(varsity()), StoreResult::failed);
  EXPECT_EQ(readBytes(countsPath()), theirBytes);
  EXPECT_EQ(messages.texts(), texts{changed});
  EXPECT_EQ(mine.getFigures().size(), 2u) << "read again";
  // This goes through because the refusal has brought |mine| up to date with the file.
  EXPECT_EQ(mine.setRules(varsity()), StoreResult::ok) << "the change entered again";
}

}  // namespace
