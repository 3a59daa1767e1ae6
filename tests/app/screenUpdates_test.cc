// One screen update per key: however many views a command opens, closes or
// changes, the screen is repainted and flushed once before the program
// waits for the next key. The commands are driven through the menus of the
// real program on the sample season, and each step counts the updates its
// last key took.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appFixture.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/window.h"
#include "sampleSeason.h"

namespace {

class ScreenUpdates : public appFixture {
 protected:
  // The title of the front dialog or window on the desktop, "" for none.
  std::string frontTitle() {
    auto& views = app->deskTop->children();
    if (views.empty()) return {};
    if (auto* d = dynamic_cast<TDialog*>(views.back())) return d->title;
    if (auto* w = dynamic_cast<TWindow*>(views.back())) return w->title;
    return {};
  }
};

struct updateStep {
  const char* what;
  std::vector<TEvent> events;  // the updates of the last one count
  const char* front;           // the title in front afterwards ("" for none)
  int updates;
};

TEST_F(ScreenUpdates, EachKeyOfTheCommandsTakesOneUpdate) {
  ASSERT_EQ(makeSampleSeason(dir()), 0);
  start();
  // The box score to the screen only (the standard ones print).
  gameReport box = state().rptMgr.getGmRpt();
  gameReport::words words = box.values();
  words[0] = 1;
  words[1] = 0;
  box.set(words);
  ASSERT_EQ(state().rptMgr.setGmRpt(box), StoreResult::ok);

  auto key = [](TKey k) { return TEvent::key(k); };
  const TEvent ok = TEvent::command(cmOK);
  const updateStep steps[] = {
      {"Alt-T drops the Team menu", {key(kbAltT)}, "", 1},
      {"Down moves in the menu", {key(kbDown)}, "", 1},
      {"Esc closes it", {key(kbEsc)}, "", 1},
      {"Team, Select opens the team list", {key(kbAltT), key('s')}, "Select Team", 1},
      {"Enter takes the team", {key(kbEnter)}, "", 1},
      {"Game, Select opens the game list", {key(kbAltG), key('s')}, "Select Game", 1},
      {"Down moves in the list", {key(kbDown)}, "Select Game", 1},
      {"Enter takes the game", {key(kbEnter)}, "", 1},
      {"Enter, Hitting Stats opens the player list", {key(kbAltE), key('h')}, "Enter Hitting Stats", 1},
      {"Enter opens the player's hitting dialog", {key(kbEnter)}, "Enter Hitting/Running Stats", 1},
      {"a digit typed", {key('7')}, "Enter Hitting/Running Stats", 1},
      {"Tab to the next field", {key(kbTab)}, "Enter Hitting/Running Stats", 1},
      {"Esc closes the dialog", {key(kbEsc)}, "", 1},
      {"Report, Team Game opens its options", {key(kbAltR), key('g')}, "Team Game Report Options", 1},
      {"OK opens the hitting columns", {ok}, "Team Game Report--Hitting/Running Selections", 1},
      {"OK opens the fielding columns", {ok}, "Team Game Report--Fielding/Catching Selections", 1},
      {"OK opens the pitching columns", {ok}, "Team Game Report--Pitching Selections", 1},
      {"OK asks for the rating weights", {ok}, "Enter Rating Values", 1},
      // The waiting note is painted while the report is made, then the window.
      {"OK shows the box score", {ok}, "Game Report", 2},
      {"Player, Add opens its dialog over the report", {key(kbAltP), key('a')}, "Add Player to Roster", 1},
      {"Esc closes it", {key(kbEsc)}, "Game Report", 1},
  };
  struct seen {
    std::string front;
    int updates = -1;
  };
  std::vector<seen> got(std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    for (const TEvent& e : steps[i].events) screen->push(e);
    screen->pushCheck([&, i] { got[i] = {frontTitle(), screen->updatesSinceEvent()}; });
  }
  screen->pushKey(kbAltX);
  run();
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(got[i].front, steps[i].front) << steps[i].what;
    EXPECT_EQ(got[i].updates, steps[i].updates) << steps[i].what;
  }
}

}  // namespace
