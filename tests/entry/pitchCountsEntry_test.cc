// Enter > Pitch Counts driven with keys: the figures typed for our pitcher
// and theirs go into the team's pitch-count file, a store that breaks the
// rules is kept and warned of, a pitcher without a name is refused, and a
// line taken off the list leaves the file.

#include <gtest/gtest.h>

#include "entry/pitchCountsEntry.h"
#include "entryFixture.h"
#include "kit/commands.h"
#include "kit/keys.h"
#include "storage/pitchCountFile.h"

namespace {

class PitchCountsEntry : public entryFixture {
 protected:
  void SetUp() override {
    entryFixture::SetUp();
    makeGame();
    pitchCountFile counts(dir.file("SLTM001.SLT"));
    const rulesRead rules = readPitchRules("name Youth\nrest 1-20 0\nrest 21-35 1\nrest 36-50 2\ndaily-maximum 50\n");
    ASSERT_TRUE(rules.ok()) << rules.problem;
    ASSERT_EQ(counts.setRules(rules.rules), StoreResult::ok);
  }

  // Runs the command; our pitcher is always chosen as Baker, Bo.
  void run() {
    const pitcherChooser choose = [this](const std::vector<std::string>& names, std::string& chosen) {
      offered = names;
      chosen = "Baker, Bo";
      return static_cast<std::uint16_t>(cmOK);
    };
    EXPECT_EQ(enterPitchCounts(desk(), *game, team, games(), messages, choose), cmCancel);
  }

  std::vector<enteredPitches> stored() {
    pitchCountFile counts(dir.file("SLTM001.SLT"));
    EXPECT_EQ(counts.read(), StoreResult::ok);
    return counts.getFigures();
  }

  // The rows of the Pitch Counts list, right-trimmed, as the coach sees them.
  void noteList() {
    screen.pushCheck([this] {
      listRows.clear();
      for (int y = 5; y < 9; ++y) {
        std::string row = textAt(TRect(0, 0, 80, 25), 9, y, 46);
        row.erase(row.find_last_not_of(' ') + 1);
        listRows.push_back(row);
      }
    });
  }

  std::vector<std::string> offered;
  std::vector<std::string> listRows;
};

TEST_F(PitchCountsEntry, OursAndTheirsAreStoredAndABrokenRuleIsWarnedOf) {
  // Ours: the list's default button, then the pitches and batters faced.
  screen.pushKey(kbEnter);
  screen.pushText("62");
  screen.pushKey(kbTab);
  screen.pushText("17");
  screen.pushKey(kbEnter);
  // Theirs, by a number and a name.
  screen.pushKey(kbAltT);
  screen.pushText("#12 Jones");
  screen.pushKey(kbTab);
  screen.pushText("44");
  screen.pushKey(kbTab);
  screen.pushText("12");
  screen.pushKey(kbEnter);
  noteList();
  screen.pushKey(kbEsc);
  run();

  EXPECT_EQ(offered, (std::vector<std::string>{"Adams, Al", "Baker, Bo"}));
  const std::vector<enteredPitches> expected = {{1, true, "Baker, Bo", 62, 17}, {1, false, "#12 Jones", 44, 12}};
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"Stored.  Baker, Bo threw 62 pitches that day; the most is 50."});
  ASSERT_EQ(messages.messages().size(), 1U);
  EXPECT_EQ(messages.messages()[0].kind, MessageKind::warning);
  EXPECT_EQ(listRows[0], pitchCountLine("Baker, Bo", true, 62, 17));
  EXPECT_EQ(listRows[1], pitchCountLine("#12 Jones", false, 44, 12));
}

TEST_F(PitchCountsEntry, APitcherWithoutANameIsRefusedAndLinesAreJoinedOrRemoved) {
  pitchCountFile counts(dir.file("SLTM001.SLT"));
  ASSERT_EQ(counts.setGameFigures(1, {{1, true, "Adams, Al", 30, 8}, {1, false, "#7", 20, 6}, {1, false, "#9", 10, 3}}),
            StoreResult::ok);
  // Their pitcher with a blank name: refused, and the dialog again with
  // the figures typed; then cancelled.
  screen.pushKey(kbAltT);
  screen.pushText("   ");
  screen.pushKey(kbTab);
  screen.pushText("15");
  screen.pushKey(kbEnter);
  screen.pushKey(kbEsc);
  // The third line renamed as the second: one line of both their figures.
  screen.pushKeys({kbDown, kbDown, kbAltE});
  screen.pushText("#7");
  screen.pushKey(kbEnter);
  // The first line (ours) taken off the list.
  screen.pushKey(kbAltR);
  noteList();
  screen.pushKey(kbEsc);
  run();

  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Enter the pitcher's name or number."});
  const std::vector<enteredPitches> expected = {{1, false, "#7", 30, 9}};
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(listRows[0], pitchCountLine("#7", false, 30, 9));
  EXPECT_EQ(listRows[1], "");
}

}  // namespace
