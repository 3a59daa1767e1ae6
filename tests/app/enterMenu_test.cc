// The Enter menu through the application: its commands reach the dialogs
// with the session's open game and team, and a score entered from the menu
// enables the statistics commands from the next event on.

#include <gtest/gtest.h>

#include "app/commandNumbers.h"
#include "appFixture.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "storage/gameFile.h"

namespace {

class enterMenu : public appFixture {
 protected:
  std::string frontTitle() {
    auto& views = app->deskTop->children();
    auto* d = views.empty() ? nullptr : dynamic_cast<TDialog*>(views.back());
    return d ? d->title : std::string();
  }
};

TEST_F(enterMenu, aScoreFromTheMenuEnablesTheStatisticsAtTheNextEvent) {
  start();
  openTeam();
  addGame(0);
  bool before = true, after = false;
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] { before = app->commandEnabled(cmHittingStats) || app->commandEnabled(cmOpntStats); });
  screen->pushKey(kbAltE);
  screen->pushKey('g');
  screen->pushCheck([&] { EXPECT_EQ(frontTitle(), "Enter Innings"); });
  screen->pushKey(kbEnter);  // the team's 7 innings
  screen->pushCheck([&] { EXPECT_EQ(frontTitle(), "Enter Inning Scores"); });
  // Home: the Eagles on the upper line. Innings 1: 2 to 0; finals 2 to 0.
  screen->pushText("2");
  for (int i = 0; i < 14; ++i) screen->pushKey(kbTab);
  screen->pushText("2");
  screen->pushKey(kbEnter);
  screen->pushKey(kbNoKey);
  screen->pushCheck([&] {
    after = app->commandEnabled(cmHittingStats) && app->commandEnabled(cmOpntStats) &&
            app->commandEnabled(cmPitchingStats) && app->commandEnabled(cmFieldingStats) &&
            app->commandEnabled(cmCatchingStats);
  });
  screen->pushKey(kbAltX);
  run();
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
  gameScores s;
  state().currentGameFile->getScores(s);
  EXPECT_EQ(s[scoreIndex::innings], 7);
  EXPECT_EQ(s[scoreIndex::battedFirst], 0);
  EXPECT_EQ(s[scoreIndex::opntInning1], 2);
  EXPECT_EQ(s[scoreIndex::opntScore], 2);
  EXPECT_EQ(s[scoreIndex::teamScore], 0);
}

TEST_F(enterMenu, eachCommandOpensItsDialogOnTheOpenGame) {
  start();
  openTeam();
  addGame(7);
  struct {
    TKey letter;
    const char* title;
  } cases[] = {{'o', "Enter Opponent Stats"},
               {'h', "Information"},
               {'f', "Information"},
               {'c', "Information"},
               {'p', "Information"}};  // the Blue Sox have no players yet
  std::vector<std::string> seen;
  for (const auto& c : cases) {
    screen->pushKey(kbAltE);
    screen->pushKey(c.letter);
    screen->pushCheck([&] { seen.push_back(frontTitle()); });
    screen->pushKey(kbEsc);
  }
  screen->pushKey(kbAltX);
  run();
  std::vector<std::string> expected;
  for (const auto& c : cases) expected.push_back(c.title);
  EXPECT_EQ(seen, expected);
}

}  // namespace
