// Game score entry through the in-memory screen: the innings and the
// inning-scores dialogs, where every field stands for 1 to 18 innings, what
// is stored, the refusal and the warnings, Cancel and a failing write.

#include "entry/gameScoreEntry.h"

#include <gtest/gtest.h>

#include "entryFixture.h"
#include "kit/commands.h"
#include "storage/fileOps.h"

namespace {

class gameScoreEntry : public entryFixture {
 public:
  std::uint16_t run() { return getGameScore(desk(), *game, team); }
};

// Where the fields of n innings stand, in dialog coordinates, and the
// dialog's place on the desktop.
struct inningsLayoutCase {
  int innings;
  TRect bounds;
  std::vector<TPoint> upperFields;  // inning 1, 2, ...
  TPoint upperFinal;
  int buttonsY;
};

std::vector<TPoint> row(int y, std::vector<int> xs) {
  std::vector<TPoint> out;
  for (int x : xs) out.push_back({x, y});
  return out;
}
std::vector<TPoint> operator+(std::vector<TPoint> a, const std::vector<TPoint>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<int> kSix = {28, 34, 40, 46, 52, 58};

TEST_F(gameScoreEntry, everyInningFinalAndButtonStandsWhereItsCountPutsIt) {
  const inningsLayoutCase cases[] = {
      {1, TRect(0, 5, 80, 15), row(4, {28}), {35, 4}, 7},
      {7, TRect(0, 5, 80, 15), row(4, {28, 34, 40, 46, 52, 58, 64}), {71, 4}, 7},
      {8, TRect(0, 3, 80, 17), row(4, kSix) + row(8, {28, 34}), {41, 8}, 11},
      {13, TRect(0, 3, 80, 17), row(4, kSix) + row(8, {28, 34, 40, 46, 52, 58, 64}), {71, 8}, 11},
      {14, TRect(0, 1, 80, 19), row(4, kSix) + row(8, kSix) + row(12, {28, 34}), {41, 12}, 15},
      {18, TRect(0, 1, 80, 19), row(4, kSix) + row(8, kSix) + row(12, {28, 34, 40, 46, 52, 58}), {65, 12}, 15},
  };
  makeGame(locAway, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.innings) + " innings");
    // Team runs 11, 12, ... and opponent runs 31, 32, ... per inning; finals 98 to 99.
    gameScores s{};
    s[scoreIndex::innings] = static_cast<std::uint16_t>(c.innings);
    for (int i = 0; i < 18; ++i) {
      s[scoreIndex::teamInning1 + i] = static_cast<std::uint16_t>(11 + i);
      s[scoreIndex::opntInning1 + i] = static_cast<std::uint16_t>(31 + i);
    }
    s[scoreIndex::teamScore] = 98;
    s[scoreIndex::opntScore] = 99;
    ASSERT_EQ(game->setScores(s), StoreResult::ok);
    const std::string before = gameBytes();

    screen.pushKey(kbEnter);  // the innings, as stored
    screen.pushCheck([&] {
      ASSERT_EQ(static_cast<int>(c.upperFields.size()), c.innings);
      EXPECT_EQ(desk().children().back()->getBounds(), c.bounds);
      EXPECT_EQ(textAt(c.bounds, 40, 2, 13), "Inning Scores");
      for (int i = 0; i < c.innings; ++i) {
        TPoint f = c.upperFields[i];
        std::string number = std::to_string(i + 1);
        EXPECT_EQ(textAt(c.bounds, f.x + 1, f.y, 2), std::to_string(11 + i)) << "inning " << i + 1;
        EXPECT_EQ(textAt(c.bounds, f.x + 1, f.y + 1, 2), std::to_string(31 + i)) << "inning " << i + 1;
        // The number's last digit stands above the field's third column.
        EXPECT_EQ(textAt(c.bounds, f.x, f.y - 1, 4), (i < 9 ? "  " : " ") + number + " ") << "inning " << i + 1;
      }
      EXPECT_EQ(textAt(c.bounds, c.upperFinal.x, c.upperFinal.y - 1, 5), "Final");
      EXPECT_EQ(textAt(c.bounds, c.upperFinal.x + 1, c.upperFinal.y, 2), "98");
      EXPECT_EQ(textAt(c.bounds, c.upperFinal.x + 1, c.upperFinal.y + 1, 2), "99");
      for (int y = 4; y <= c.upperFields.back().y; y += 4) {
        EXPECT_EQ(textAt(c.bounds, 22, y, 6), " Cubs ") << "line " << y;
        EXPECT_EQ(textAt(c.bounds, 20, y + 1, 8), " Eagles ") << "line " << y + 1;
      }
      EXPECT_NE(textAt(c.bounds, 27, c.buttonsY, 10).find("OK"), std::string::npos);
      EXPECT_NE(textAt(c.bounds, 43, c.buttonsY, 10).find("Cancel"), std::string::npos);
    });
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(), cmCancel);
    EXPECT_EQ(gameBytes(), before);
  }
}

TEST_F(gameScoreEntry, aHomeGameStoresTheTeamFromTheLowerLineWithTheTeamsInnings) {
  makeGame(locHome, 0);
  const std::string teamBefore = teamBytes();
  screen.pushCheck([&] {
    EXPECT_EQ(frontBox().title, "Enter Innings");
    EXPECT_EQ(textAt(TRect(16, 6, 65, 13), 4, 2, 32), " Enter Number of Innings Played:");
    EXPECT_EQ(textAt(TRect(16, 6, 65, 13), 39, 2, 1), "7");  // the team's innings per game
  });
  screen.pushKey(kbEnter);
  screen.pushCheck([&] {
    EXPECT_EQ(textAt(TRect(0, 5, 80, 15), 20, 4, 8), " Eagles ");
    EXPECT_EQ(textAt(TRect(0, 5, 80, 15), 22, 5, 6), " Cubs ");
  });
  // Eagles 0 1 0 0 2 0 0 final 3; Cubs 1 0 0 3 0 0 1 final 5.
  type({"0", "1", "1", "0", "0", "0", "0", "3", "2", "0", "0", "0", "0", "1", "3", "5"});
  screen.pushKey(kbEnter);
  EXPECT_EQ(run(), entryStored);
  EXPECT_EQ(boxes, std::vector<shownBox>{});
  EXPECT_EQ(messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(gameBytes(), gameText(locHome,
                                   numberLine(40, {{0, 7}, {2, 1}, {5, 3}, {8, 1}, {20, 5}, {22, 1}, {25, 2}, {39, 3}},
                                              true),
                                   numberLine(30), numberLine(53), numberLine(53)));
  EXPECT_EQ(teamBytes(), teamBefore);
}

TEST_F(gameScoreEntry, aNeutralGameAsksWhoBattedFirstEveryTime) {
  makeGame(locNeutral, 0);
  for (TKey answer : {TKey('n'), TKey(kbEnter)}) {
    boxes.clear();
    answerBox(answer);
    screen.pushKey(kbEnter);  // 7 innings
    screen.pushCheck([&] {
      const bool first = answer == kbEnter;
      EXPECT_EQ(textAt(TRect(0, 5, 80, 15), 22, first ? 4 : 5, 6), " Cubs ");
    });
    type({"1", "", "", "", "", "", "", "", "", "", "", "", "", "", "1"});
    screen.pushKey(kbEnter);
    EXPECT_EQ(run(), entryStored);
    EXPECT_EQ(boxes, (std::vector<shownBox>{{"Information", "Did Cubs bat first?  "}}));
    gameScores s;
    game->getScores(s);
    EXPECT_EQ(s[scoreIndex::battedFirst], answer == kbEnter ? 1 : 0);
    EXPECT_EQ(s[answer == kbEnter ? scoreIndex::teamInning1 : scoreIndex::opntInning1], 1);
    EXPECT_EQ(s[answer == kbEnter ? scoreIndex::teamScore : scoreIndex::opntScore], 1);
  }
}

TEST_F(gameScoreEntry, aZeroToZeroFinalIsRefusedAndTypedRunsStay) {
  makeGame(locAway, 0);
  screen.pushKey(kbEnter);
  type({"2"});
  screen.pushKey(kbEnter);
  answerBox();
  screen.pushCheck([&] {
    // The first inning's upper field has the focus again; what was typed is kept.
    EXPECT_EQ(textAt(TRect(0, 5, 80, 15), 29, 4, 1), "2");
    EXPECT_EQ(screen.cursor(), desk().makeGlobal({29 + 1, 5 + 4}));
  });
  screen.pushKey(kbEsc);
  const std::string before = gameBytes();
  EXPECT_EQ(run(), cmCancel);
  EXPECT_EQ(boxes, (std::vector<shownBox>{{"Error", "A zero to zero game score cannot be entered."}}));
  EXPECT_EQ(gameBytes(), before);
}

TEST_F(gameScoreEntry, sumsThatDoNotAddUpAreWarnedAboutAndTheFinalsStored) {
  struct {
    std::vector<std::string> typed;  // away: the Cubs bat first, upper line
    std::vector<shownBox> warnings;
  } cases[] = {
      {{"4", "", "", "3", "", "", "", "", "", "", "", "", "", "", "5", "3"},
       {{"Warning", "The team inning scores entered do not add up to the final score."}}},
      {{"4", "", "", "2", "", "", "", "", "", "", "", "", "", "", "5", "3"},
       {{"Warning", "The team inning scores entered do not add up to the final score."}}},
      {{"5", "", "", "2", "", "", "", "", "", "", "", "", "", "", "5", "3"},
       {{"Warning", "The opponent inning scores entered do not add up to the final score."}}},
  };
  makeGame(locAway, 0);
  for (const auto& c : cases) {
    boxes.clear();
    screen.pushKey(kbEnter);
    type(c.typed);
    screen.pushKey(kbEnter);
    answerBox();
    EXPECT_EQ(run(), entryStored);
    EXPECT_EQ(boxes, c.warnings);
    EXPECT_EQ(game->getTeamScore(), 5);
    EXPECT_EQ(game->getOpntScore(), 3);
  }
}

TEST_F(gameScoreEntry, fewerInningsThanStoredSetTheOthersToZero) {
  makeGame(locAway, 0);
  gameScores nine{};
  nine[scoreIndex::innings] = 9;
  for (int i = 0; i < 9; ++i) nine[scoreIndex::teamInning1 + i] = nine[scoreIndex::opntInning1 + i] = 1;
  nine[scoreIndex::teamScore] = nine[scoreIndex::opntScore] = 9;
  ASSERT_EQ(game->setScores(nine), StoreResult::ok);
  type({"7"});
  screen.pushKey(kbEnter);
  type({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "7", "7"});
  screen.pushKey(kbEnter);
  EXPECT_EQ(run(), entryStored);
  EXPECT_EQ(boxes, std::vector<shownBox>{});
  EXPECT_EQ(gameBytes(), gameText(locAway,
                                  numberLine(40, {{0, 7}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1},
                                                  {20, 7}, {21, 1}, {22, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 1},
                                                  {27, 1}, {39, 7}},
                                             true),
                                  numberLine(30), numberLine(53), numberLine(53)));
}

TEST_F(gameScoreEntry, inningsOutsideOneToEighteenAreRefusedByTheField) {
  makeGame(locAway, 0);
  for (const char* typed : {"0", "19"}) {
    boxes.clear();
    type({typed});
    screen.pushKey(kbEnter);
    answerBox();
    screen.pushKey(kbEsc);
    EXPECT_EQ(run(), cmCancel);
    EXPECT_EQ(boxes, (std::vector<shownBox>{{"Error", "Number must be from 1 to 18."}}));
  }
}

TEST_F(gameScoreEntry, cancelInEitherDialogLeavesEveryFileAsItWas) {
  makeGame(locAway);
  const std::string gameBefore = gameBytes(), teamBefore = teamBytes();
  screen.pushKey(kbEsc);
  EXPECT_EQ(run(), cmCancel);
  screen.pushKey(kbEnter);
  type({"9", "9"});
  screen.pushKey(kbEsc);
  EXPECT_EQ(run(), cmCancel);
  EXPECT_EQ(gameBytes(), gameBefore);
  EXPECT_EQ(teamBytes(), teamBefore);
  EXPECT_EQ(gameBefore, gameText(locAway, sevenInningScore(), numberLine(30), numberLine(53), numberLine(53)));
}

TEST_F(gameScoreEntry, aGameFileThatCannotBeWrittenIsReportedAndKeptByteForByte) {
  makeGame(locAway);
  const std::string before = gameBytes();
  FailingFileOps ops;
  ops.failNth(FileCall::write, 1);
  ScopedFileOps guard(ops);
  screen.pushKey(kbEnter);
  type({"6", "", "", "", "", "", "", "", "", "", "", "", "", "", "6"});
  screen.pushKey(kbEnter);
  answerBox();  // the sums no longer add up
  EXPECT_EQ(run(), entryNotStored);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Unable to update game information.  Check the disk."});
  EXPECT_EQ(gameBytes(), before);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"SLTM001.SLT", kGameName}));
}

}  // namespace
