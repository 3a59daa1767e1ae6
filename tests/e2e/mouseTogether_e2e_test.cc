// Mouse reports that the program reads in one go, as it does when it was
// busy while they came: every one of them counts, in the order they came.
// The reports of one sendKeys reach the terminal together.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2eFixture.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

using MouseTogether = e2eTest;

// X10 reports (TERM=screen): 0 left, 1 middle, 2 right press; 3 release.
// "F1 Help" is at column 3 of the status line (row 25), "Team" at column 4
// of the menu bar.
std::string press(int button, int column, int row) { return x10Mouse(button, column, row); }
std::string release(int column, int row) { return x10Mouse(3, column, row); }

TEST_F(MouseTogether, AReleaseReadWithTheClicksAfterItStillLetsTheLeftClickOpenTheMenu) {
  struct burst {
    const char* what;
    std::vector<std::string> alone;  // each read before the next is typed
    std::string together;
  };
  const burst bursts[] = {
      {"the middle button's release, a right and a left click on Team",
       {press(1, 3, 25)},
       release(3, 25) + press(2, 4, 1) + release(4, 1) + press(0, 4, 1) + release(4, 1)},
      {"the right button's release on Team, then a left click there",
       {press(1, 3, 25), release(3, 25), press(2, 4, 1)},
       release(4, 1) + press(0, 4, 1) + release(4, 1)},
  };
  for (const burst& b : bursts) {
    SCOPED_TRACE(b.what);
    start();
    for (const std::string& report : b.alone) {
      session->sendKeys(hexKeys(report));
      ASSERT_TRUE(session->waitForInputRead());
    }
    session->sendKeys(hexKeys(b.together));
    EXPECT_TRUE(session->waitForText("Change Dir...")) << session->capture();
    // The menu stays open and takes keys: Esc closes it, Alt-X ends the program.
    session->sendKeys({"Escape"});
    EXPECT_TRUE(session->waitForGone("Change Dir...")) << session->capture();
    session->sendKeys({"M-x"});
    EXPECT_TRUE(session->waitForExit()) << session->capture();
    session.reset();
  }
}

// Exit is the last item of the Team menu, on row 12.
TEST_F(MouseTogether, TwoClicksReadTogetherActInTheirOrder) {
  start();
  session->sendKeys(hexKeys(press(0, 4, 1) + release(4, 1) + press(0, 5, 12) + release(5, 12)));
  EXPECT_TRUE(session->waitForExit()) << session->capture();
}

}  // namespace
