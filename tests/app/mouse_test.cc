// Only the left button acts: right, middle and two-button clicks do nothing.

#include <gtest/gtest.h>

#include "app/leftButtonScreen.h"
#include "appFixture.h"
#include "kit/help/helpWindow.h"

namespace {

class Mouse : public appFixture {};

TEST_F(Mouse, OnlyALeftClickOpensAMenu) {
  start();
  struct click {
    uint8_t buttons;
    bool opens;
  };
  std::vector<std::string> wrong;
  for (click c : {click{mbRightButton, false}, click{mbMiddleButton, false},
                  click{mbLeftButton | mbRightButton, false}, click{mbLeftButton, true}}) {
    screen->pushClick(3, 0, false, c.buttons);
    screen->pushCheck([&, c] {
      bool open = screen->text(2, 2, 9) == " Select..";
      if (open != c.opens) wrong.push_back("buttons " + std::to_string(c.buttons));
    });
    if (c.opens) screen->pushKey(kbEsc);
  }
  run();
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

TEST_F(Mouse, ARightClickInAnOpenMenuChoosesNothing) {
  start();
  std::string row;
  screen->pushKey(kbAltT);
  // Exit is on row 11 of the Team box; a right click there must not quit.
  screen->pushClick(5, 11, false, mbRightButton);
  screen->pushCheck([&] { row = screen->text(2, 11, 6); });
  screen->pushKey(kbEsc);
  run();
  EXPECT_EQ(row, " Exit ");
  // The program only ended when the test's queue ran dry.
  EXPECT_GT(screen->exhaustedReads(), 0);
}

TEST_F(Mouse, OtherButtonsOnTheStatusLineDoNothingAndTheProgramGoesOn) {
  installHelpFile();
  start();
  int helpWindows = 0;
  auto countHelp = [&] {
    for (TView* v : app->children())
      if (dynamic_cast<THelpWindow*>(v)) ++helpWindows;
  };
  screen->pushClick(3, 24, false, mbRightButton);  // on "F1 Help"
  screen->pushClick(3, 24, false, mbMiddleButton);
  screen->pushClick(3, 24, false, mbLeftButton | mbRightButton);
  screen->pushCheck(countHelp);
  screen->pushClick(3, 24);  // the left button: help
  screen->pushCheck(countHelp);
  screen->pushKey(kbEsc);
  screen->pushKey(kbAltX);
  run();
  EXPECT_EQ(helpWindows, 1);
  EXPECT_EQ(screen->exhaustedReads(), 0) << "Alt-X ended the program";
}

// What the filter lets through of a stream of mouse events.
TEST(LeftButtonScreen, PassesOnlyTheLeftButtonsPressesDragsAndReleases) {
  TMemoryScreen inner;
  leftButtonScreen screen(inner);
  inner.pushMouse(evMouseDown, 1, 1, mbRightButton);
  inner.pushMouse(evMouseMove, 2, 1, mbRightButton);
  inner.pushMouse(evMouseUp, 2, 1, mbRightButton);
  inner.pushMouse(evMouseDown, 3, 1, mbLeftButton);
  inner.pushMouse(evMouseMove, 4, 1, mbLeftButton);
  inner.pushMouse(evMouseDown, 4, 1, mbLeftButton | mbRightButton);  // the right one joins
  inner.pushMouse(evMouseUp, 4, 1, mbRightButton);
  inner.pushMouse(evMouseUp, 5, 1, mbLeftButton);
  inner.pushMouse(evMouseDown, 6, 1, mbMiddleButton);
  inner.pushMouse(evMouseUp, 6, 1, mbMiddleButton);
  inner.pushKey(kbEnter);
  std::vector<std::string> passed;
  for (int i = 0; i < 11; ++i) {
    TEvent e;
    if (!screen.getEvent(e, 0)) continue;
    passed.push_back(std::to_string(e.what) + "@" + std::to_string(e.mouse.where.x));
  }
  EXPECT_EQ(passed, (std::vector<std::string>{std::to_string(evMouseDown) + "@3", std::to_string(evMouseMove) + "@4",
                                              std::to_string(evMouseUp) + "@5", std::to_string(evKeyDown) + "@0"}));
}

}  // namespace
