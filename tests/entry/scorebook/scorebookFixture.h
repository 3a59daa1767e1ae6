// A fixture for the scorebook screen: a scratch directory with the Blue Sox
// (ten players, two innings a game) and one game against the Eagles, the
// storage messages recorded, an application on an in-memory screen of 80 x
// 24, and helpers that queue what a scorer types and looks at. The command
// runs when run() is called; the queue runs dry with Esc, which leaves the
// screen.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entry/scorebook/scorebookEntry.h"
#include "kit/application.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/platform/memoryScreen.h"
#include "records/scheduleItem.h"
#include "storage/eventFile.h"
#include "support/scratchTeam.h"

// The Blue Sox: ten players, each line the roster's three lines. Their
// roster positions give Adams P, Baker C, Cole to Ford the infield and Gray
// to Ives the outfield; Jones waits on the bench.
inline const char* const kScorebookRoster =
    "Adams\r\nAl\r\n1 0 1 6 0 180 3 4\r\n"
    "Baker\r\nBo\r\n1 0 2 6 0 180 3 8\r\n"
    "Cole\r\nCy\r\n1 0 3 6 0 180 3 1\r\n"
    "Dale\r\nDee\r\n1 0 4 6 0 180 3 1\r\n"
    "Ellis\r\nEd\r\n1 0 5 6 0 180 3 1\r\n"
    "Ford\r\nFay\r\n1 0 6 6 0 180 3 1\r\n"
    "Gray\r\nGus\r\n1 0 7 6 0 180 3 2\r\n"
    "Hill\r\nHal\r\n1 0 8 6 0 180 3 2\r\n"
    "Ives\r\nIan\r\n1 0 9 6 0 180 3 2\r\n"
    "Jones\r\nJo\r\n1 0 12 6 0 180 3 4\r\n";

class scorebookFixture : public ::testing::Test, public scratchTeam {
 public:
  void SetUp() override {
    writeBytes(dir.file("SLTM001.SLT"), std::string("\xE0 0\r\n2 0\r\nBlue Sox\r\n") + kScorebookRoster);
    ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    ASSERT_EQ(gameDir().addGame(scheduleItem("4/12/26", "Eagles", locAway, gameConference)), StoreResult::ok);
  }

  // Runs Enter > Scorebook on the game with what was queued.
  void run() { enterScorebook(desktop, *current, team, gameDir(), messages); }

  // F2, which the program's status line turns into cmPressOK: the dialog
  // in front presses its OK.
  void pressF2() { screen.pushCommand(cmPressOK); }

  // Types a play or a substitution and presses Enter.
  void play(const std::string& text) {
    screen.pushText(text);
    screen.pushKey(kbEnter);
  }
  void plays(std::initializer_list<const char*> texts) {
    for (const char* text : texts) play(text);
  }
  void check(std::function<void()> f) { screen.pushCheck(std::move(f)); }

  // The rows of the screen from `top` to `bottom`.
  std::vector<std::string> rows(int top, int bottom) const {
    std::vector<std::string> out;
    for (int y = top; y <= bottom; ++y) out.push_back(screen.rowText(y));
    return out;
  }
  // The message lines (screen rows 20 and 21), right-trimmed and joined.
  std::string message() const {
    std::string text;
    for (int y = 20; y <= 21; ++y) {
      std::string row = screen.text(2, y, 76);
      row.erase(row.find_last_not_of(' ') + 1);
      if (!row.empty()) text += (text.empty() ? "" : " ") + row;
    }
    return text;
  }
  // The Play line's text.
  std::string playLine() const {
    std::string row = screen.text(9, 19, 69);
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
  }

  // The title of the dialog in front ("" for none).
  std::string frontTitle() const {
    auto* front = desktop.children().empty() ? nullptr : dynamic_cast<TDialog*>(desktop.children().back());
    return front ? front->title : std::string();
  }

  std::string gamePath() const { return dir.file("T001G001.SLG"); }
  std::string gameBytes() const { return readBytes(gamePath()); }
  std::string playBytes() const { return readBytes(eventFile::pathFor(gamePath())); }

  TMemoryScreen screen{80, 24};
  TApplication app{screen};
  TDeskTop& desktop = *app.deskTop;
};
