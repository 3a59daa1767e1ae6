// A fixture for the roster and schedule commands: a scratch directory made
// the current one with the Blue Sox team file opened, its game directory,
// the storage messages recorded, and an application on the in-memory
// screen whose desktop the commands run on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/application.h"
#include "kit/deskTop.h"
#include "kit/platform/memoryScreen.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "support/scratchTeam.h"

class rosterFixture : public ::testing::Test, public scratchTeam {
 public:
  static constexpr const char* teamHeader = "\xE0 0\r\n7 0\r\nBlue Sox\r\n";

  // Writes the team file from `rosterLines` (three lines per player) and
  // opens it.
  void openTeam(const std::string& rosterLines) {
    writeBytes(dir.file("SLTM001.SLT"), std::string(teamHeader) + rosterLines);
    ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
    games.reset();
    gameDir();
  }

  // Adds a game through the game directory (it becomes the current game).
  void addGame(const std::string& date, const std::string& opponent, uint16_t location = locHome) {
    ASSERT_EQ(games->addGame(scheduleItem(date, opponent, location, gameConference)), StoreResult::ok);
  }

  std::string teamBytes() const { return readBytes(dir.file("SLTM001.SLT")); }
  std::string gameBytes(int number) const { return readBytes(dir.file("T001G00" + std::to_string(number) + ".SLG")); }

  // Types `text` into the focused field (replacing its selected text), then Tab.
  void field(const std::string& text) {
    if (text.empty()) screen.pushKey(kbBack);
    else screen.pushText(text);
    screen.pushKey(kbTab);
  }

  // The rows of the screen from `top` to `bottom`, right-trimmed.
  std::vector<std::string> rows(int top, int bottom) const {
    std::vector<std::string> out;
    for (int y = top; y <= bottom; ++y) {
      std::string row = screen.rowText(y);
      row.erase(row.find_last_not_of(' ') + 1);
      out.push_back(row);
    }
    return out;
  }

  // Whether any row of the screen holds `text`.
  bool onScreen(const std::string& text) const {
    for (int y = 0; y < 25; ++y)
      if (screen.rowText(y).find(text) != std::string::npos) return true;
    return false;
  }

  // Looks at the screen inside the next modal loop.
  void check(std::function<void()> f) { screen.pushCheck(std::move(f)); }

  TMemoryScreen screen;
  TApplication app{screen};
  TDeskTop& desktop = *app.deskTop;
};

using Msg = RecordingMessageSink::Message;
