#pragma once
// The steps a coach takes at the real program in tmux, shared by the
// end-to-end tests: typing into dialogs, the Team, Player and Game menus,
// the statistics pickers and the report dialogs. Every step waits for the
// screen it expects by its text and, when that does not come, says what the
// screen showed instead, so that a test can stop at the first failed step
// (ASSERT_TRUE(coach.shown(...))).

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/tmuxSession.h"

class terminalCoach {
 public:
  // Works the program in `session`, whose data directory is `dataDir`.
  terminalCoach(tmuxSession& session, std::string dataDir) : session_(session), dataDir_(std::move(dataDir)) {}

  tmuxSession& session() { return session_; }
  const std::string& dataDir() const { return dataDir_; }

  void keys(const std::vector<std::string>& keys) { session_.sendKeys(keys); }
  void type(const std::string& text) { session_.sendText(text); }
  // Types each value into the focused field (its selected text goes) and
  // moves on with Tab; an empty value leaves the field as it is.
  void fields(const std::vector<std::string>& values);

  // Waits for `text` on the screen / for it to go.
  ::testing::AssertionResult shown(const std::string& text,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(10));
  ::testing::AssertionResult gone(const std::string& text);
  // Waits for the sentence `text` in a message box, however the box wraps
  // it: only the words count, not the blanks, frames and line ends between.
  ::testing::AssertionResult says(const std::string& text);
  ::testing::AssertionResult stopsSaying(const std::string& text);
  // Opens a menu item (Alt key of the menu, then the item's letter) and
  // waits for `title`.
  ::testing::AssertionResult opens(const std::string& menu, const std::string& letter, const std::string& title);

  // Team > Add with the default type and innings.
  ::testing::AssertionResult addTeam(const std::string& name);
  // Player > Add for each (first, last) name, one dialog after the other.
  ::testing::AssertionResult addPlayers(const std::vector<std::pair<std::string, std::string>>& names);
  // Game > Add for each game; `location` is the index of Home, Away, Neutral.
  struct game {
    std::string opponent, date;
    int location = 0;
  };
  ::testing::AssertionResult addGames(const std::vector<game>& games);

  // Enter > Game Score for the open game: `innings`, then the inning-scores
  // fields in their order (upper, lower for each inning, then the finals).
  ::testing::AssertionResult gameScore(int innings, const std::vector<std::string>& values);
  // In a statistics player picker: picks the player `downs` rows below the
  // first and waits for his dialog.
  ::testing::AssertionResult pickPlayer(int downs, const std::string& displayName);
  // Stores the open statistics dialog with Alt-O; the player list comes back.
  ::testing::AssertionResult store(const std::string& displayName);
  // Closes the player picker.
  ::testing::AssertionResult closeList();

  // The report dialogs, from the menu keys to the file `fileName` in the
  // data directory, with the destinations Screen and File. `optionsTabs`
  // is how far the options dialog's OK is from its destination boxes.
  // A statistic report (`statistic`) goes through its three column dialogs
  // (every column), the file name and the rating weights; the report window
  // titled `window` shows at the end.
  struct report {
    std::vector<std::string> menuKeys;
    std::string options;  // the options dialog's title
    int optionsTabs = 0;
    bool statistic = false;
    std::string columnsTitle;  // e.g. "Team Season Games" for its column dialogs
    std::string window;
  };
  ::testing::AssertionResult reportToFile(const report& r, const std::string& fileName);

  // Waits until the file `name` of the data directory holds `expected`.
  ::testing::AssertionResult fileHolds(const std::string& name, const std::string& expected);

 private:
  ::testing::AssertionResult confirm(const std::string& title, int tabs);

  tmuxSession& session_;
  std::string dataDir_;
};

// The bytes of `path` ("" when it cannot be read).
std::string fileText(const std::string& path);
// What `scoreloft <args>` writes to standard output when run in `dir` with
// no input; `args` is a shell word list (quote names with blanks).
std::string batchOutput(const std::string& dir, const std::string& args);
// The lines of `text` without their line ends.
std::vector<std::string> textLines(const std::string& text);

// The program started in tmux at 80 by 25 in `dataDir`, under UTF-8 and the
// "screen" terminal description, with `moreEnv` added to its environment.
std::unique_ptr<tmuxSession> startProgram(const std::string& dataDir, const std::vector<std::string>& moreEnv = {});
// Whether the program in `session` started and came to show `ready`;
// otherwise what the screen showed instead.
::testing::AssertionResult cameUp(tmuxSession& session, const std::string& ready);

// `bytes` as tmux send-keys -H arguments.
std::vector<std::string> hexKeys(const std::string& bytes);
// A mouse report in the X10 form: ESC [ M, then the button (0 left, 1
// middle, 2 right, 3 release), column and row (1-based), each plus 32.
std::string x10Mouse(int button, int column, int row);

// A left click (press and release) in the X10 mouse form of the "screen"
// terminal description, as tmux send-keys -H arguments; column and row
// are 1-based.
std::vector<std::string> leftClick(int column, int row);
