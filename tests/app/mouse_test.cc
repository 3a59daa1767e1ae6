// Only the left button acts: right, middle and two-button clicks do nothing.

#include <gtest/gtest.h>

#include "appFixture.h"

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
  // Exit is on row 10 of the Team box; a right click there must not quit.
  screen->pushClick(5, 10, false, mbRightButton);
  screen->pushCheck([&] { row = screen->text(2, 10, 6); });
  screen->pushKey(kbEsc);
  run();
  EXPECT_EQ(row, " Exit ");
  // The program only ended when the test's queue ran dry.
  EXPECT_GT(screen->exhaustedReads(), 0);
}

}  // namespace
