// A fixture for the Enter dialogs: a scratch directory made the current one,
// holding the Cubs' team file (Adams, Al and Baker, Bo; seven innings) opened
// as the team, one game against the Eagles, an application on the in-memory
// screen, and the storage messages recorded. Keys and checks are queued on
// the screen before the dialog function under test runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/application.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/platform/memoryScreen.h"
#include "kit/staticText.h"
#include "records/scheduleItem.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "support/failingFileOps.h"
#include "support/recordingMessageSink.h"
#include "support/scratchDir.h"

inline constexpr const char* kTeamBytes =
    "\xE0 0\r\n7 0\r\nCubs\r\n"
    "Adams\r\nAl\r\n1 0 4 6 1 190 3 1\r\n"
    "Baker\r\nBo\r\n1 0 7 5 9 160 1 4\r\n";
inline constexpr const char* kGameName = "T001G001.SLG";

// A message box as the coach saw it: its title (Error, Warning, Information)
// and its text.
struct shownBox {
  std::string title;
  std::string text;
  bool operator==(const shownBox&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const shownBox& b) { return os << b.title << ": " << b.text; }

// `count` numbers, all 0 but those given, as one line of a data file.
inline std::string numberLine(std::size_t count, std::vector<std::pair<std::size_t, int>> set = {},
                              bool trailingBlank = false) {
  std::vector<int> n(count, 0);
  for (auto [i, v] : set) n[i] = v;
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    line += std::to_string(n[i]);
    if (trailingBlank || i + 1 < count) line += ' ';
  }
  return line + "\r\n";
}

// The bytes of the Cubs' game file: the schedule item of makeGame, then the
// given score, opponent and player lines (each a whole line). A player's
// flag is the dataEntered number of his roster line in the game.
inline std::string gameText(std::uint16_t location, const std::string& scores, const std::string& opnt,
                            const std::string& adams, const std::string& baker, int adamsFlag = 0,
                            int bakerFlag = 0) {
  return "4 12 96\r\nEagles\r\n" + std::to_string(location) + " 0\r\n" + scores + opnt + "Adams\r\nAl\r\n1 " +
         std::to_string(adamsFlag) + " 0 0 0 0 0 0\r\n" + adams + "Baker\r\nBo\r\n1 " + std::to_string(bakerFlag) +
         " 0 0 0 0 0 0\r\n" + baker;
}

// The score line makeGame stores: seven innings, 5 to 3.
inline std::string sevenInningScore() {
  return numberLine(40, {{0, 7}, {2, 5}, {20, 5}, {22, 3}, {39, 3}}, true);
}

class entryFixture : public ::testing::Test {
 public:
  void SetUp() override {
    writeBytes(dir.file("SLTM001.SLT"), kTeamBytes);
    ASSERT_EQ(team.openTeamFile("SLTM001.SLT"), StoreResult::ok);
  }

  // Writes the game file as the game directory makes it and opens it; a
  // score with `innings` played (team 5, opponent 3) is stored when given.
  void makeGame(std::uint16_t location = locHome, std::uint16_t innings = 7) {
    writeBytes(dir.file(kGameName),
               gameFile::newGameText(scheduleItem("4/12/96", "Eagles", location, 0), team.getPlayerList()));
    game = std::make_unique<gameFile>(dir.file(kGameName));
    ASSERT_EQ(game->needsRead(), 0);
    if (innings) {
      gameScores s{};
      s[scoreIndex::innings] = innings;
      s[scoreIndex::teamInning1] = 5;
      s[scoreIndex::teamScore] = 5;
      s[scoreIndex::opntInning1 + 1] = 3;
      s[scoreIndex::opntScore] = 3;
      ASSERT_EQ(game->setScores(s), StoreResult::ok);
    }
  }

  // The team's game directory over the scratch directory, made on first use.
  gameFileMgr& games() {
    if (!games_) games_ = std::make_unique<gameFileMgr>(team.getDirectory(), team.getTeamFileName(), team, game);
    return *games_;
  }

  TDeskTop& desk() { return *app.deskTop; }
  std::string gameBytes() const { return readBytes(dir.file(kGameName)); }
  std::string teamBytes() const { return readBytes(dir.file("SLTM001.SLT")); }

  // Types each value into the focused field and moves on with Tab; an
  // empty value leaves the field as it is.
  void type(const std::vector<std::string>& values) {
    for (const std::string& v : values) {
      if (!v.empty()) screen.pushText(v);
      screen.pushKey(kbTab);
    }
  }

  // Notes the message box in front, then presses its default button.
  void answerBox() { answerBox(kbEnter); }
  void answerBox(TKey key) {
    screen.pushCheck([this] { boxes.push_back(frontBox()); });
    screen.pushKey(key);
  }

  // The box in front on the desktop (empty when it is no message box).
  shownBox frontBox() {
    if (desk().children().empty()) return {};
    auto* box = dynamic_cast<TDialog*>(desk().children().back());
    if (!box) return {};
    shownBox shown{box->title, {}};
    for (TView* v : box->children())
      if (auto* text = dynamic_cast<TStaticText*>(v)) shown.text += text->getText();
    return shown;
  }

  // `width` cells of the screen at (x, y) of a dialog whose bounds on the
  // desktop are `onDesk`.
  std::string textAt(const TRect& onDesk, int x, int y, int width) {
    TPoint at = desk().makeGlobal({onDesk.a.x + x, onDesk.a.y + y});
    return screen.text(at.x, at.y, width);
  }

  // Where the focused field of the dialog in front stands, in dialog
  // coordinates ({-1, -1} when nothing is focused).
  TPoint focusedAt() {
    if (desk().children().empty()) return {-1, -1};
    auto* front = dynamic_cast<TGroup*>(desk().children().back());
    if (!front || !front->current) return {-1, -1};
    return front->current->origin;
  }
  std::string frontTitle() {
    auto* front = desk().children().empty() ? nullptr : dynamic_cast<TDialog*>(desk().children().back());
    return front ? front->title : std::string();
  }

  ScratchDir dir{"sl-entry"};
  ScopedWorkingDir here{dir.path()};
  RecordingMessageSink messages;
  ScopedMessageSink sinkGuard{messages};
  TMemoryScreen screen{80, 25};
  TApplication app{screen};
  slTmFile team;
  std::unique_ptr<gameFile> game;
  std::vector<shownBox> boxes;

 private:
  std::unique_ptr<gameFileMgr> games_;
};
