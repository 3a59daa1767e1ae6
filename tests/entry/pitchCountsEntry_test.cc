// Enter > Pitch Counts driven with keys: the figures typed for our pitcher
// and theirs go into the team's pitch-count file, a store that breaks the
// rules is kept and warned of, a pitcher without a name is refused, and a
// line taken off the list leaves the file. The game's pitchers of ours
// without a count wait on the list until they are given one.

#include <gtest/gtest.h>

#include "entry/pitchCountsEntry.h"
#include "entryFixture.h"
#include "kit/commands.h"
#include "kit/keys.h"
#include "records/statRecord.h"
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
    const pitcherChooser choose = [this](const std::vector<std::string>& names, const std::set<std::string>& pitchers,
                                         std::string& chosen) {
      offered = names;
      offeredPitchers = pitchers;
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

  // Adds the first four rows of the Pitch Counts list, right-trimmed, as the
  // coach sees them, to listRows.
  void noteList() {
    screen.pushCheck([this] {
      for (int y = 5; y < 9; ++y) {
        std::string row = textAt(TRect(0, 0, 80, 25), 9, y, 46);
        row.erase(row.find_last_not_of(' ') + 1);
        listRows.push_back(row);
      }
    });
  }

  // Gives `who` the pitching figures `slots` (slot, value) in the game.
  void pitchedInGame(const playerName& who, std::vector<std::pair<std::size_t, std::uint16_t>> slots) {
    statRecord figures{};
    for (auto [slot, value] : slots) figures[slot] = value;
    ASSERT_EQ(game->setPlayerRec(who, figures), StoreResult::ok);
  }

  std::vector<std::string> offered;
  std::set<std::string> offeredPitchers;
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

TEST_F(PitchCountsEntry, TheGamesPitchersWaitOnTheListUntilTheirPitchesAreTyped) {
  // Adams pitched two innings by the game file, Baker only walked a batter;
  // neither has a count. Their theirs has one.
  pitchedInGame(playerName("Adams", "Al"), {{statSlot::fullInnings, 2}, {statSlot::hitsAllowed, 3}});
  pitchedInGame(playerName("Baker", "Bo"), {{statSlot::walksAllowed, 1}});
  pitchCountFile counts(dir.file("SLTM001.SLT"));
  ASSERT_EQ(counts.setGameFigures(1, {{1, false, "#7", 20, 6}}), StoreResult::ok);
  // Remove on a line without a count takes nothing away.
  screen.pushKey(kbAltR);
  noteList();
  // Enter on Baker's line (the second) opens his entry; his count stored.
  screen.pushKeys({kbDown, kbEnter});
  screen.pushCheck([this] { boxes.push_back({frontTitle(), textAt(TRect(15, 6, 65, 16), 3, 2, 20)}); });
  screen.pushText("9");
  screen.pushKey(kbEnter);
  noteList();
  screen.pushKey(kbEsc);
  run();

  EXPECT_EQ(listRows[0], pitchCountLineToEnter("Adams, Al"));
  EXPECT_EQ(listRows[1], pitchCountLineToEnter("Baker, Bo"));
  EXPECT_EQ(listRows[2], pitchCountLine("#7", false, 20, 6));
  EXPECT_EQ(pitchCountLineToEnter("Adams, Al"), "Adams, Al                  Ours         -");
  // After the store Baker's count comes first of ours; Adams still waits.
  EXPECT_EQ(listRows[4], pitchCountLine("Baker, Bo", true, 9, 0));
  EXPECT_EQ(listRows[5], pitchCountLineToEnter("Adams, Al"));
  EXPECT_EQ(listRows[6], pitchCountLine("#7", false, 20, 6));
  EXPECT_TRUE(offered.empty()) << "Enter on a line took Ours...";
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"No pitch count is stored for this pitcher."});
  EXPECT_EQ(boxes, (std::vector<shownBox>{{"Our Pitcher", "Pitcher: Baker, Bo  "}}));
  // Only what was typed is stored: Adams's waiting line is not.
  const std::vector<enteredPitches> expected = {{1, false, "#7", 20, 6}, {1, true, "Baker, Bo", 9, 0}};
  EXPECT_EQ(stored(), expected);
}

TEST_F(PitchCountsEntry, OursOffersTheRosterWithItsPitchersSetApart) {
  // Baker has the pitcher's position; Adams is a pitcher once he has
  // pitching figures in a game.
  for (const bool adamsPitched : {false, true}) {
    SCOPED_TRACE(adamsPitched ? "Adams pitched" : "Adams did not pitch");
    if (adamsPitched) pitchedInGame(playerName("Adams", "Al"), {{statSlot::thirdInnings, 1}});
    screen.pushKey(kbAltO);
    screen.pushKey(kbEsc);
    screen.pushKey(kbEsc);
    run();
    EXPECT_EQ(offered, (std::vector<std::string>{"Adams, Al", "Baker, Bo"}));
    const std::set<std::string> expected =
        adamsPitched ? std::set<std::string>{"Adams, Al", "Baker, Bo"} : std::set<std::string>{"Baker, Bo"};
    EXPECT_EQ(offeredPitchers, expected);
  }
}

}  // namespace
