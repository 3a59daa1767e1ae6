// The program at start, and Change Dir, put right what a program stopped in
// the middle of a change across a team's files left in the directory,
// before anything of it is read, and tell the coach once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "appFixture.h"
#include "storage/changeJournal.h"
#include "support/scratchDir.h"

namespace {

const std::string withCole =
    "\xE0 0\r\n7 0\r\nLoons\r\nAdams\r\nAl\r\n1 0 4 6 1 190 3 1\r\nCole\r\nCy\r\n1 0 9 5 10 170 0 8\r\n";
const std::string withoutCole = "\xE0 0\r\n7 0\r\nLoons\r\nAdams\r\nAl\r\n1 0 4 6 1 190 3 1\r\n";
const std::string undoneNotice =
    "ScoreLoft was stopped in the middle of a change (Remove Player \"Cole, Cy\" of \"Loons\"). Every file it had "
    "changed has been put back as it was.";

// A Remove Player stopped once the team file had taken it, in |directory|.
void leaveHalfARemoval(const std::string& directory) {
  changeJournal journal;
  journal.description = "Remove Player \"Cole, Cy\" of \"Loons\"";
  journalStep step;
  step.name = "SLTM001.SLT";
  step.before = withCole;
  step.after = withoutCole;
  journal.steps.push_back(step);
  writeBytes(directory + "/SLTM001.SLT", withoutCole);
  writeBytes(directory + "/SLTM001.SLJ", journalText(journal));
}

// The text of the message box in front, its blanks run together.
std::string shownText(const TMemoryScreen& screen) {
  std::string text;
  for (char c : messageBoxText(screen))
    if (c != ' ' || text.empty() || text.back() != ' ') text += c;
  return text;
}

class InterruptedChange : public appFixture {};

TEST_F(InterruptedChange, TheStartPutsItRightBeforeReadingAndSaysSoOnce) {
  leaveHalfARemoval(dir());
  start();
  EXPECT_EQ(readBytes(dir() + "/SLTM001.SLT"), withCole) << "before the first screen";
  EXPECT_FALSE(fileExists(dir() + "/SLTM001.SLJ"));
  EXPECT_EQ(state().teamFileManager.nameList(), std::vector<std::string>{"Loons"});
  std::string shown;
  screen->pushCheck([&] { shown = shownText(*screen); });
  screen->pushKey(kbEnter);
  run();
  EXPECT_EQ(shown, undoneNotice);

  std::string again = "none";
  screen->pushCheck([&] { again = messageBoxText(*screen); });
  run();
  EXPECT_EQ(again, "") << "said once";
}

TEST_F(InterruptedChange, ChangeDirPutsItRightInTheNewDirectory) {
  const std::string other = dir() + "/other";
  std::filesystem::create_directory(other);
  leaveHalfARemoval(other);
  start();
  std::string shown;
  screen->pushKeys({kbAltT, 'C'});
  screen->pushText("other");
  screen->pushKey(kbEnter);
  screen->pushCheck([&] { shown = shownText(*screen); });
  screen->pushKey(kbEnter);
  run();
  EXPECT_EQ(shown, undoneNotice);
  EXPECT_EQ(readBytes(other + "/SLTM001.SLT"), withCole);
  EXPECT_FALSE(fileExists(other + "/SLTM001.SLJ"));
}

}  // namespace
