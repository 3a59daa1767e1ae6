// The opponent's totals through the in-memory screen: the one dialog's 30
// fields stored, its checks, the two score warnings, Cancel and a failing
// write.

#include "entry/opponentStatsEntry.h"

#include <gtest/gtest.h>

#include "entry/statDialogLayout.h"
#include "entryFixture.h"
#include "kit/commands.h"
#include "storage/fileOps.h"

namespace {

class opponentStatsEntry : public entryFixture {
 public:
  void SetUp() override {
    entryFixture::SetUp();
    makeGame();
  }
  std::uint16_t run() { return getOpntStats(desk(), *game); }
  // The final score: team `ours`, opponent `theirs`.
  void finalScore(std::uint16_t ours, std::uint16_t theirs) {
    gameScores s;
    game->getScores(s);
    s[scoreIndex::teamScore] = ours;
    s[scoreIndex::opntScore] = theirs;
    ASSERT_EQ(game->setScores(s), StoreResult::ok);
  }
};

const TRect kBounds(2, 1, 78, 21);

TEST_F(opponentStatsEntry, allThirtyFiguresAreStoredInSlotOrder) {
  const std::string teamBefore = teamBytes();
  screen.pushCheck([&] {
    EXPECT_EQ(frontTitle(), "Enter Opponent Stats");
    EXPECT_EQ(textAt(kBounds, 29, 2, 18), " Opponent: Eagles ");
    EXPECT_EQ(focusedAt(), TPoint(24, 5));
  });
  // Runs 3 and runs given up 5: the 5 to 3 score, no warning.
  type({"31", "3", "8", "2", "1", "1", "4", "3", "1", "6", "1", "2", "1",  // hitting
        "9", "21", "2", "1",                                              // fielding
        "1", "2", "1",                                                    // catching
        "7", "0", "9", "5", "4", "3", "1", "0", "8", "0"});               // pitching
  screen.pushKey(kbAltO);
  EXPECT_EQ(run(), entryStored);
  EXPECT_EQ(boxes, std::vector<shownBox>{});
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(gameBytes(), gameText(locHome, sevenInningScore(),
                                  "31 3 8 2 1 1 4 3 1 6 1 2 1 9 21 2 1 1 2 1 7 0 9 5 4 3 1 0 8 0\r\n", numberLine(53),
                                  numberLine(53)));
  EXPECT_EQ(teamBytes(), teamBefore);
}

TEST_F(opponentStatsEntry, figuresThatDoNotFitAreRefusedWithTheFieldFocused) {
  struct {
    std::vector<std::string> typed;
    const char* message;
    TPoint focused;
  } cases[] = {
      {{"30", "", "31"}, "The number of at bats cannot be less than the number of hits.", {24, 5}},
      {{"30", "", "8", "3", "3", "3"},
       "The number of hits cannot be less than the number doubles, triples, and home runs.",
       {24, 7}},
      {{"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "5", "2", "", "", "", "",
        "", "", "18"},
       "The number of strike outs cannot be larger than the number of outs pitched.",
       {69, 13}},
  };
  const std::string before = gameBytes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    boxes.clear();
    type(c.typed);
    screen.pushKey(kbAltO);
    answerBox();
    screen.pushCheck([&] { EXPECT_EQ(focusedAt(), c.focused); });
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(), cmCancel);
    EXPECT_EQ(boxes, (std::vector<shownBox>{{"Error", c.message}}));
    EXPECT_EQ(gameBytes(), before);
  }
}

TEST_F(opponentStatsEntry, eachScoreThatDiffersIsWarnedAboutOnItsOwn) {
  const shownBox opponentScore{"Warning", "The number of runs entered is not the same as the opponent score."};
  const shownBox teamScore{"Warning", "The number of runs given up is not the same as the team score."};
  struct {
    const char* runs;       // the opponent's runs
    const char* givenUp;    // the runs its pitchers gave up
    std::vector<shownBox> warnings;
  } cases[] = {
      {"4", "6", {}},
      {"4", "5", {teamScore}},
      {"3", "5", {opponentScore, teamScore}},
  };
  finalScore(6, 4);
  for (const auto& c : cases) {
    boxes.clear();
    std::vector<std::string> typed(24);
    typed[1] = c.runs;
    typed[23] = c.givenUp;
    type(typed);
    screen.pushKey(kbAltO);
    for (std::size_t i = 0; i < c.warnings.size(); ++i) answerBox();
    EXPECT_EQ(run(), entryStored);
    EXPECT_EQ(boxes, c.warnings);
    EXPECT_EQ(game->getOpntRec().getStats()[opntSlot::opRuns], std::stoi(c.runs));
    EXPECT_EQ(game->getOpntRec().getStats()[opntSlot::opRunsAllowed], std::stoi(c.givenUp));
  }
}

TEST_F(opponentStatsEntry, cancelKeepsTheStoredRecord) {
  type({"12", "3"});
  screen.pushKey(kbAltO);
  answerBox();  // 3 runs against a score of 3 is fine; 0 given up is not 5
  ASSERT_EQ(run(), entryStored);
  const std::string before = gameBytes();
  type({"20", "9"});
  screen.pushKey(kbEsc);
  EXPECT_EQ(run(), cmCancel);
  EXPECT_EQ(gameBytes(), before);
  EXPECT_EQ(game->getOpntRec().getStats()[opntSlot::opAtBats], 12);
}

TEST_F(opponentStatsEntry, aFailedWriteIsReportedTheFileKeptAndTheScoresStillCompared) {
  const std::string before = gameBytes();
  FailingFileOps ops;
  ops.failNth(FileCall::write, 1);
  ScopedFileOps guard(ops);
  type({"", "3"});
  screen.pushKey(kbAltO);
  answerBox();
  EXPECT_EQ(run(), entryNotStored);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update game information.  Check the disk."});
  EXPECT_EQ(boxes, (std::vector<shownBox>{
                       {"Warning", "The number of runs given up is not the same as the team score."}}));
  EXPECT_EQ(gameBytes(), before);
}

}  // namespace
