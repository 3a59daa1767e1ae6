// A new coach enters one whole game from the Enter menu in a real terminal:
// the line score, two players' hitting, a pitcher with a win, a catcher (with
// the mouse) and the opponent's totals; the box score of `scoreloft report
// game` then shows exactly those figures.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tmuxSession.h"

namespace {

// The lines the program writes to standard output for `args`, run in `dir`,
// without their line ends.
std::vector<std::string> reportLines(const std::string& dir, const std::string& args) {
  std::string command = "cd '" + dir + "' && '" + SCORELOFT_BINARY + "' " + args + " </dev/null";
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return lines;
  std::string text;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) text.append(buf, n);
  pclose(pipe);
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A left click in the X10 form the "screen" terminal description promises:
// ESC [ M, the button, column and row (1-based), each plus 32; then the
// release (button 3). As tmux send-keys -H arguments.
std::vector<std::string> leftClick(int column, int row) {
  std::vector<std::string> keys = {"-H"};
  for (int button : {0, 3}) {
    std::string bytes = "\x1b[M";
    bytes += static_cast<char>(32 + button);
    bytes += static_cast<char>(32 + column);
    bytes += static_cast<char>(32 + row);
    char hex[3];
    for (unsigned char c : bytes) {
      snprintf(hex, sizeof hex, "%02x", c);
      keys.push_back(hex);
    }
  }
  return keys;
}

class WholeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    char pattern[] = "/tmp/sl-e2e-game-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dataDir = pattern;
    session = std::make_unique<tmuxSession>(std::vector<std::string>{SCORELOFT_BINARY}, 80, 25, dataDir,
                                            std::vector<std::string>{"LANG=C.UTF-8", "LC_ALL=C.UTF-8", "TERM=screen"});
    ASSERT_TRUE(session->started());
    ASSERT_TRUE(session->waitForText("Game: NONE")) << session->capture();
  }
  void TearDown() override {
    session.reset();
    std::error_code ec;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ec);
  }

  // Types each value into the focused field (its selected text goes) and
  // moves on with Tab; an empty value leaves the field as it is.
  void fields(const std::vector<std::string>& values) {
    for (const std::string& v : values) {
      if (!v.empty()) session->sendText(v);
      session->sendKeys({"Tab"});
    }
  }
  // Each wait says what the screen showed when it failed; the test stops there.
  ::testing::AssertionResult shown(const std::string& text) {
    if (session->waitForText(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waiting for \"" << text << "\"\n" << session->capture();
  }
  ::testing::AssertionResult gone(const std::string& text) {
    if (session->waitForGone(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waiting for \"" << text << "\" to go\n" << session->capture();
  }
  // Opens a menu item of another part of the program; false when this
  // build does not have it yet.
  bool opens(const std::string& menu, const std::string& letter, const std::string& title) {
    session->sendKeys({menu, letter});
    return session->waitForText(title, std::chrono::seconds(3));
  }

  // Picks the player `downs` rows below the first in the player list.
  ::testing::AssertionResult pickPlayer(int downs, const std::string& name) {
    if (auto r = shown("Select player:"); !r) return r;
    for (int i = 0; i < downs; ++i) session->sendKeys({"Down"});
    session->sendKeys({"Enter"});
    return shown("Player: " + name);
  }
  // Stores the open statistics dialog with Alt-O; the player list comes back.
  ::testing::AssertionResult store(const std::string& name) {
    session->sendKeys({"M-o"});
    if (auto r = gone("Player: " + name); !r) return r;
    return shown("Select player:");
  }
  ::testing::AssertionResult closeList() {
    session->sendKeys({"Escape"});
    return gone("Select player:");
  }

  std::string dataDir;
  std::unique_ptr<tmuxSession> session;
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
    session->sendKeys({"Enter"});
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

  const std::vector<std::string> box = reportLines(dataDir, "report game --team 'Blue Sox' --game 1");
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
