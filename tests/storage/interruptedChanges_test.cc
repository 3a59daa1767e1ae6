// What a program stopped in the middle of a change across the team's files
// left, put right by the next opener of the directory: at whatever step the
// change stopped, every file holds what it held before, and the user is told
// once; a file another program has changed since is left and named; a
// damaged journal touches nothing; a journal its program still holds is its
// program's.
#include "storage/interruptedChanges.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cubsSeason.h"
#include "storage/changeJournal.h"
#include "storage/journalFile.h"
#include "storage/journalSteps.h"
#include "storage/rosterChange.h"
#include "storage/teamFileMgr.h"
#include "support/failingFileOps.h"

namespace {

using files = std::map<std::string, std::string>;

// The whole message expected once the change of renameJournal() is undone. The description quoted
// in it must stay the same text as the one given there, because the message repeats the journal's
// own description.
const std::string putBack =
    "ScoreLoft was stopped in the middle of a change (Edit Player \"Baker, Bo\" of \"Cubs\").  Every file it had "
    "changed has been put back as it was.";

// A test first makes a journal with journalOf(), then stages a stop with stoppedAfter(), then
// calls the undo. The order matters: restore(), which stoppedAfter() starts with, writes back
// |before|, and only journalOf() fills that.
class InterruptedChangeTest : public CubsSeasonTest {
 protected:
  // The journal of |change| made on the season: a rewrite step for every
  // file it changes, a removal for every file it takes away; the season is
  // as it was before afterwards.
  changeJournal journalOf(const std::function<StoreResult()>& change, const std::string& description) {
    before = visibleFiles(dir);
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and so does not
    // compile in a function that returns a journal.
    EXPECT_EQ(change(), StoreResult::ok);
    const files after = visibleFiles(dir);
    changeJournal journal;
    journal.description = description;
    // Only names that were there before are walked, so a file the change creates gets no step. The
    // map gives them in name order, so the team file SLTM001.SLT comes ahead of games such as
    // T001G002.SLG.
    for (const auto& [name, bytes] : before) {
      auto now = after.find(name);
      journalStep step;
      step.name = name;
      if (now == after.end()) {
        step.what = journalStep::kind::remove;
      } else if (now->second != bytes) {
        // The step carries the whole text from both sides, so that it can be made and also be
        // taken back.
        step.before = bytes;
        step.after = now->second;
      } else {
        continue;
      }
      journal.steps.push_back(step);
    }
    restore();
    return journal;
  }
  // Everything is removed first, so that a journal or any other file made since goes too; writing
  // the old files back would not get rid of it. With |before| still empty this would just clear
  // the directory.
  void restore() {
    for (const std::string& name : dir.names()) std::filesystem::remove(dir.file(name));
    for (const auto& [name, bytes] : before) writeBytes(dir.file(name), bytes);
  }
  // The season as the change left it, stopped after |made| steps.
  void stoppedAfter(const changeJournal& journal, std::size_t made) {
    restore();
    // The journal goes in before any step is made, as the undo has to find it even when |made| is
    // 0.
    writeBytes(dir.file("SLTM001.SLJ"), journalText(journal));
    for (std::size_t i = 0; i < made; ++i)
      ASSERT_EQ(applyStep(dir.path(), "SLTM001.SLJ", journal.steps[i]), stepResult::done);
  }
  changeJournal renameJournal() {
    return journalOf(
        [this] {
          return renamePlayerOnTeam(team, mgr(), playerName("Baker", "Bo"),
                                    playerNmGr("Barker", "Bo", 7, 5, 9, 160, 1, 4));
        },
        "Edit Player \"Baker, Bo\" of \"Cubs\"");
  }

  // Each call of journalOf() takes this anew. A test can still make two journals, because every
  // call ends by restoring the season that the next one starts from.
  files before;
};

}  // namespace

TEST_F(InterruptedChangeTest, AChangeStoppedAtAnyStepIsUndoneWhole) {
  const changeJournal rename = renameJournal();
  const changeJournal removal =
      journalOf([this] { return teamFileMgr(team).removeTeam("SLTM001.SLT", "Cubs"); }, "Remove Team \"Cubs\"");
  ASSERT_EQ(rename.steps.size(), 4u) << "the team file and three games";
  ASSERT_EQ(removal.steps.size(), 4u);
  for (const changeJournal* journal : {&rename, &removal}) {
    // Both ends count: 0 is a journal written with nothing changed yet, and 4 is every step made
    // with the journal still there. Five stops for each of the two journals make ten rounds.
    for (std::size_t made = 0; made <= journal->steps.size(); ++made) {
      SCOPED_TRACE(journal->description + ", stopped after step " + std::to_string(made));
      stoppedAfter(*journal, made);
      EXPECT_EQ(undoInterruptedChanges(dir.path()),
                std::vector<std::string>{"ScoreLoft was stopped in the middle of a change (" + journal->description +
                                         ").  Every file it had changed has been put back as it was."});
      EXPECT_EQ(visibleFiles(dir), before);
      EXPECT_EQ(dir.names().size(), before.size()) << "nothing is left aside";
      EXPECT_EQ(undoInterruptedChanges(dir.path()), std::vector<std::string>{}) << "said once";
    }
  }
}

TEST_F(InterruptedChangeTest, AFileAnotherProgramHasChangedSinceIsLeftAndNamed) {
  const changeJournal rename = renameJournal();
  stoppedAfter(rename, rename.steps.size());
  // These bytes are neither the old nor the new text of the step, so the undo cannot take the file
  // for the change's own work. All four steps were made, so the other three files do have
  // something to put back.
  writeBytes(dir.file("T001G002.SLG"), "theirs");
  EXPECT_EQ(undoInterruptedChanges(dir.path()),
            std::vector<std::string>{"ScoreLoft was stopped in the middle of a change (Edit Player \"Baker, Bo\" of "
                                     "\"Cubs\").  Every file it had changed has been put back as it was, except "
                                     "T001G002.SLG, which another program has changed since."});
  files expected = before;
  expected["T001G002.SLG"] = "theirs";
  EXPECT_EQ(visibleFiles(dir), expected);
}

TEST_F(InterruptedChangeTest, ADamagedJournalTouchesNoFileAndIsKeptAside) {
  const changeJournal rename = renameJournal();
  stoppedAfter(rename, 2);
  const files stopped = visibleFiles(dir);
  const std::string text = readBytes(dir.file("SLTM001.SLJ"));
  // Losing three bytes at the end is enough for the whole journal to be refused; no part of it is
  // used to put back the two files already changed.
  writeBytes(dir.file("SLTM001.SLJ"), text.substr(0, text.size() - 3));
  EXPECT_EQ(undoInterruptedChanges(dir.path()),
            std::vector<std::string>{"The change journal SLTM001.SLJ is damaged and could not be read.  The team's "
                                     "files were left as they are, and the journal was kept as "
                                     "SLTM001.SLJ.damaged."});
  // The start is the stopped state and not |before|: files already changed stay changed, and the
  // journal keeps its cut bytes under the new name.
  files expected = stopped;
  expected.erase("SLTM001.SLJ");
  expected["SLTM001.SLJ.damaged"] = text.substr(0, text.size() - 3);
  EXPECT_EQ(visibleFiles(dir), expected);
}

TEST_F(InterruptedChangeTest, AJournalItsProgramStillHoldsIsLeftToIt) {
  const changeJournal rename = renameJournal();
  stoppedAfter(rename, 1);
  const files stopped = visibleFiles(dir);
  // A flock() lock belongs to the open file description, so this descriptor shuts out another open
  // of the journal even within one process. That lets the test play both programs.
  const int held = ::open(dir.file("SLTM001.SLJ").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  {
    // The wait for a held journal is cut to 20 milliseconds for this block only.
    ScopedJournalWait shortWait(std::chrono::milliseconds(20));
    EXPECT_EQ(undoInterruptedChanges(dir.path()), std::vector<std::string>{});
  }
  EXPECT_EQ(visibleFiles(dir), stopped);
  ::close(held);
  EXPECT_EQ(undoInterruptedChanges(dir.path()), std::vector<std::string>{putBack}) << "once its program has gone";
}

TEST_F(InterruptedChangeTest, AnUndoThatCannotWriteKeepsTheJournalForTheNextOpening) {
  const changeJournal rename = renameJournal();
  stoppedAfter(rename, 3);
  // Taken with three of the four steps made and the journal in place, so the later comparison
  // shows that the failed undo altered neither.
  const files stopped = visibleFiles(dir);
  {
    FailingFileOps ops;
    ops.failAll(FileCall::rename, ENOSPC);
    ScopedFileOps guard(ops);
    EXPECT_EQ(undoInterruptedChanges(dir.path()),
              std::vector<std::string>{"ScoreLoft was stopped in the middle of a change (Edit Player \"Baker, Bo\" of "
                                       "\"Cubs\").  Not every file it had changed could be put back yet.  Check the "
                                       "disk: they will be put back the next time this directory is opened."});
  }
  EXPECT_EQ(visibleFiles(dir), stopped);
  EXPECT_EQ(undoInterruptedChanges(dir.path()), std::vector<std::string>{putBack});
  EXPECT_EQ(visibleFiles(dir), before);
}

TEST_F(InterruptedChangeTest, WhatAFinishedRemovalLeftAsideGoes) {
  // A file set aside is named with a dot, its journal's name, another dot and its own name. There
  // is no SLTM002.SLJ here, so that change is over and the file can go.
  writeBytes(dir.file(".SLTM002.SLJ.T002G001.SLG"), "removed");
  writeBytes(dir.file(".SLTM001.SLJ.T001G009.SLG"), "still waiting");
  writeBytes(dir.file("SLTM001.SLJ"), journalText(changeJournal{}));
  const int held = ::open(dir.file("SLTM001.SLJ").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  {
    ScopedJournalWait shortWait(std::chrono::milliseconds(20));
    EXPECT_EQ(undoInterruptedChanges(dir.path()), std::vector<std::string>{});
  }
  ::close(held);
  EXPECT_FALSE(fileExists(dir.file(".SLTM002.SLJ.T002G001.SLG")));
  EXPECT_TRUE(fileExists(dir.file(".SLTM001.SLJ.T001G009.SLG"))) << "its change is still being made";
}
