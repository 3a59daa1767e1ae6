// A new coach enters one whole game from the Enter menu in a real terminal:
// the line score, two players' hitting, a pitcher with a win, a catcher (with
// the mouse) and the opponent's totals; the box score of `scoreloft report
// game` then shows exactly those figures.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2eFixture.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

class WholeGame : public e2eTest {
 protected:
  void SetUp() override {
    e2eTest::SetUp();
    if (setUpDone()) start();
  }

  void fields(const std::vector<std::string>& values) { coach->fields(values); }
  ::testing::AssertionResult shown(const std::string& text) { return coach->shown(text); }
  ::testing::AssertionResult gone(const std::string& text) { return coach->gone(text); }
  // Opens a menu item of another part of the program; false when this
  // build does not have it yet.
  bool opens(const std::string& menu, const std::string& letter, const std::string& title) {
    session->sendKeys({menu, letter});
    return session->waitForText(title, std::chrono::seconds(3));
  }
  ::testing::AssertionResult pickPlayer(int downs, const std::string& name) { return coach->pickPlayer(downs, name); }
  ::testing::AssertionResult store(const std::string& name) { return coach->store(name); }
  ::testing::AssertionResult closeList() { return coach->closeList(); }
};

TEST_F(WholeGame, EnteredFromTheMenusAndShownInTheBoxScore) {
  if (!opens("M-t", "a", "Add Team")) GTEST_SKIP() << "this build has no Team > Add yet";
  session->sendText("Blue Sox");
  session->sendKeys({"Enter"});
  ASSERT_TRUE(shown("Team: Blue Sox"));

  if (!opens("M-p", "a", "Add Player to Roster")) GTEST_SKIP() << "this build has no Player > Add yet";
  for (auto [first, last] : {std::pair{"John", "Smith"}, {"Al", "Adams"}, {"Bo", "Baker"}}) {
    fields({first});
    session->sendText(last);
    ASSERT_TRUE(shown(last));
    session->sendKeys({"Enter"});
    // Stored, the dialog comes back empty for the next player.
    ASSERT_TRUE(gone(last));
    ASSERT_TRUE(shown("Add Player to Roster"));
  }
  session->sendKeys({"Escape"});
  ASSERT_TRUE(gone("Add Player to Roster"));

  if (!opens("M-g", "a", "Add Game to Schedule")) GTEST_SKIP() << "this build has no Game > Add yet";
  fields({"Eagles"});
  session->sendText("4/12/96");
  session->sendKeys({"M-o"});
  ASSERT_TRUE(shown("Game: Eagles"));
  session->sendKeys({"Escape"});
  ASSERT_TRUE(gone("Add Game to Schedule"));

  // A home game: the Eagles bat first, on the upper line.
  session->sendKeys({"M-e", "g"});
  ASSERT_TRUE(shown("Enter Number of Innings Played:"));
  session->sendText("7");
  session->sendKeys({"Enter"});
  ASSERT_TRUE(shown("Inning Scores"));
  fields({"0", "1", "1", "0", "0", "0", "0", "3", "2", "0", "0", "0", "0", "1", "3", "5"});
  session->sendKeys({"Enter"});
  ASSERT_TRUE(gone("Inning Scores"));

  session->sendKeys({"M-e", "h"});
  ASSERT_TRUE(pickPlayer(0, "Adams, Al"));
  fields({"4", "2", "2", "1", "", "1", "1", "3", "", "1"});
  ASSERT_TRUE(store("Adams, Al"));
  ASSERT_TRUE(pickPlayer(2, "Smith, John"));
  fields({"3", "1", "1", "", "", "", "", "", "", "1", "", "", "", "", "", "", "1", "1"});
  ASSERT_TRUE(store("Smith, John"));
  ASSERT_TRUE(closeList());

  session->sendKeys({"M-e", "p"});
  ASSERT_TRUE(pickPlayer(2, "Smith, John"));
  fields({"7", "", "5", "3", "2", "2", "", "", "", "6"});
  session->sendKeys({"M-y", "M-w"});  // complete game, won
  ASSERT_TRUE(store("Smith, John"));
  ASSERT_TRUE(closeList());

  session->sendKeys({"M-e", "c"});
  ASSERT_TRUE(pickPlayer(1, "Baker, Bo"));
  // With the mouse: the catching dialog's top left corner is at column 22,
  // row 6 of the terminal; a click after a field's 0 and Backspace make room.
  auto clickIn = [&](int x, int y) { session->sendKeys(leftClick(22 + x, 6 + y)); };
  for (auto [y, figure] : {std::pair{4, "1"}, {6, "2"}, {7, "1"}}) {
    clickIn(22, y);
    // The click has put the cursor in that field's row before anything is typed.
    const std::string row = std::to_string(5 + y);
    ASSERT_TRUE(session->waitFor([&](const std::string&) { return session->paneFormat("#{cursor_y}") == row; }))
        << "the click on row " << row << " left the cursor on row " << session->paneFormat("#{cursor_y}") << "\n"
        << session->capture();
    session->sendKeys({"BSpace"});
    session->sendText(figure);
  }
  clickIn(29, 4);  // OK
  ASSERT_TRUE(gone("Player: Baker, Bo"));
  ASSERT_TRUE(shown("Select player:"));
  ASSERT_TRUE(closeList());

  session->sendKeys({"M-e", "o"});
  ASSERT_TRUE(shown("Opponent: Eagles"));
  fields({"26", "3", "5", "1", "", "", "2", "2", "", "6", "", "", "",  // hitting
          "", "21", "1", "",                                         // fielding
          "", "", "",                                                // catching
          "6", "", "3", "5", "4", "1", "", "", "7"});                // pitching
  session->sendKeys({"M-o"});
  ASSERT_TRUE(gone("Opponent: Eagles"));
  // The figures agree with the score: no warning.
  EXPECT_EQ(session->capture().find("Warning"), std::string::npos) << session->capture();
  session->sendKeys({"M-x"});
  ASSERT_TRUE(session->waitForExit()) << session->capture();

  const std::vector<std::string> box = textLines(batchOutput(dataDir, "report game --team 'Blue Sox' --game 1"));
  auto shows = [&](const std::string& line) {
    for (const std::string& l : box)
      if (l == line) return true;
    return false;
  };
  std::string all;
  for (const std::string& l : box) all += l + "\n";
  for (const char* line : {
           "                    Eagles   0  1  0   0  2  0   0     3  5  1",
           "                  Blue Sox   1  0  0   3  0  0   1     5  3  1",
           "Adams, Al          4   2   2   1   0   1   1   3   0   1   0   0   0   0   0   0",
           "Smith, John        3   1   1   0   0   0   0   0   0   1   0   0   0   0   0   0",
           "Eagles            26   3   5   1   0   0   2   2   0   6       0                ",
           "Smith, John       .333  .333  .333   1   1   0   0   0   0   0   0   10",
           "Baker, Bo         0  0   0  0  0  0  0   0  0  0  .000  1   0  2  1  .500",
           "Eagles                     21     1  0   1        .955  0      0  0  .000",
           "Smith, John           7  5  3  2  2.00  2  0  0  0  6  0  0  1  1  0  0",
           "Eagles                6  3  5  4  4.67  1     0  0  7  0               ",
       })
    EXPECT_TRUE(shows(line)) << "missing: \"" << line << "\"\n" << all;
}

}  // namespace
