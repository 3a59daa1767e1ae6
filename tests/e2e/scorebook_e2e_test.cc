// A coach scores a whole game play by play in a real terminal of 80 x 24,
// from an empty directory: the team, its roster and the game from the
// menus, the line-ups, every play typed (with pitches, a typed pinch
// hitter, undo and redo), a pinch runner and a change of an earlier play
// with the mouse, to the end of the game. The box score of `scoreloft
// report game` then shows the line score the screen showed, and `scoreloft
// check` finds nothing wrong with the figures.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2eFixture.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

class ScorebookGame : public e2eTest {
 protected:
  void SetUp() override {
    e2eTest::SetUp();
    if (!setUpDone()) return;
    start();
    session->resize(80, 24);
  }

  // Types plays, each followed by Enter, and waits until all are read.
  void plays(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      session->sendText(text);
      session->sendKeys({"Enter"});
    }
    ASSERT_TRUE(session->waitForInputRead());
  }
  void strikeOutTheSide() { plays({"K", "K", "K"}); }
  ::testing::AssertionResult shown(const std::string& text) { return coach->shown(text); }
  void click(int column, int row) { session->sendKeys(leftClick(column, row)); }
};

// The numbers of a line-score row after the team's name: "Blue Sox 2 0 ... 2 3 1".
std::vector<int> numbersAfter(const std::string& row, const std::string& name) {
  std::vector<int> numbers;
  const std::size_t at = row.find(name);
  if (at == std::string::npos) return numbers;
  std::istringstream in(row.substr(at + name.size()));
  std::string word;
  while (in >> word) {
    if (word.find_first_not_of("0123456789") != std::string::npos) break;
    numbers.push_back(std::stoi(word));
  }
  return numbers;
}

TEST_F(ScorebookGame, ScoredFromTheMenusAndShownInTheBoxScore) {
  ASSERT_TRUE(coach->addTeam("Blue Sox"));
  ASSERT_TRUE(coach->addPlayers({{"Al", "Adams"},
                                 {"Bo", "Baker"},
                                 {"Cy", "Cole"},
                                 {"Dee", "Dale"},
                                 {"Ed", "Ellis"},
                                 {"Fay", "Ford"},
                                 {"Gus", "Gray"},
                                 {"Hal", "Hill"},
                                 {"Ian", "Ives"},
                                 {"Jo", "Jones"},
                                 {"Kim", "Kerr"}}));
  ASSERT_TRUE(coach->addGames({{"Eagles", "4/12/26", 1}}));  // away: the Blue Sox bat first

  ASSERT_TRUE(coach->opens("M-e", "s", "Line-ups"));
  // The first nine of the roster at positions 1 to 9, as they open.
  ASSERT_TRUE(shown("9 Ives, Ian"));
  session->sendKeys({"F2"});
  ASSERT_TRUE(shown("Scorebook: Blue Sox at Eagles, 4/12/26"));

  // Top 1st: a single on the third pitch, a two-run home run at 2-1.
  plays({"BCX S8", "2-1 HR", "K", "6-3", "F8"});
  ASSERT_TRUE(shown("Bottom 1st, no outs"));
  plays({"K", "S7", "6-4-3DP"});
  // Top 2nd: Jones pinch hits for Ford and walks; the walk is taken back
  // and put back.
  plays({"PH Jones", "BB"});
  session->sendKeys({"C-z"});
  ASSERT_TRUE(shown("Taken back: Jo Jones: BB."));
  session->sendKeys({"C-r"});
  ASSERT_TRUE(shown("Put back: Jo Jones: BB."));
  strikeOutTheSide();
  // Bottom 2nd: Jones takes Ford's place at shortstop.
  ASSERT_TRUE(shown("Blue Sox have nobody at SS"));
  plays({"SS Jones"});
  strikeOutTheSide();
  // Top 3rd: Cole singles; a click on him at first asks for a pinch runner.
  plays({"K", "K", "S9"});
  ASSERT_TRUE(shown("1B  Cy Cole"));
  click(37, 8);
  ASSERT_TRUE(shown("Substitution"));
  session->sendText("Kerr");
  session->sendKeys({"Enter"});
  ASSERT_TRUE(shown("1B  Kim Kerr"));
  plays({"K"});
  ASSERT_TRUE(shown("Blue Sox have nobody at 1B"));
  plays({"1B Kerr"});
  strikeOutTheSide();
  // Top 4th: a click on Adams's single of the first, which went to right.
  ASSERT_TRUE(shown("Top 4th, no outs"));
  click(24, 11);
  ASSERT_TRUE(shown("Changing (Top 1st, Al Adams: S8)"));
  session->sendKeys({"C-y"});
  plays({"S9"});
  ASSERT_TRUE(shown("The play is changed."));
  for (int half = 0; half < 8; ++half) strikeOutTheSide();
  ASSERT_TRUE(shown("Final: Blue Sox 2, Eagles 0."));

  const std::vector<std::string> rows = session->captureRows();
  const std::vector<int> ours = numbersAfter(rows[3], "Blue Sox"), theirs = numbersAfter(rows[4], "Eagles");
  EXPECT_EQ(ours, (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 2, 3, 0})) << session->capture();
  EXPECT_EQ(theirs, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 0})) << session->capture();
  session->sendKeys({"Escape"});
  ASSERT_TRUE(coach->gone("Scorebook:"));
  session->sendKeys({"M-x"});
  ASSERT_TRUE(session->waitForExit()) << session->capture();

  // The box score's line score is the screen's.
  const std::vector<std::string> box = textLines(batchOutput(dataDir, "report game --team 'Blue Sox' --game 1"));
  std::string all;
  std::vector<int> boxOurs, boxTheirs;
  for (const std::string& line : box) {
    all += line + "\n";
    if (boxOurs.empty() && line.find("Blue Sox  ") != std::string::npos) boxOurs = numbersAfter(line, "Blue Sox");
    if (boxTheirs.empty() && line.find("Eagles  ") != std::string::npos) boxTheirs = numbersAfter(line, "Eagles");
  }
  EXPECT_EQ(boxOurs, ours) << all;
  EXPECT_EQ(boxTheirs, theirs) << all;
  // Every figure agrees with the others.
  EXPECT_EQ(batchOutput(dataDir, "check --team 'Blue Sox'"), "") << all;
}

}  // namespace
