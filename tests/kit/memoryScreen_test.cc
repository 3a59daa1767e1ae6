// The in-memory screen's answers when a test's queue runs dry: a button
// still held comes up where the mouse last was, then Esc and quit take
// turns, so no loop of the kit can wait for ever.

#include "kit/button.h"
#include "kit/dialog.h"
#include "kitFixture.h"

namespace {

TEST(MemoryScreen, ADryQueueReleasesAHeldButtonThenAnswersEscAndQuit) {
  TMemoryScreen screen;
  screen.pushMouse(evMouseDown, 4, 6, mbRightButton);
  screen.pushMouse(evMouseMove, 9, 7, mbRightButton);
  TEvent e;
  ASSERT_TRUE(screen.getEvent(e, 0));
  ASSERT_TRUE(screen.getEvent(e, 0));
  EXPECT_EQ(screen.exhaustedReads(), 0);

  ASSERT_TRUE(screen.getEvent(e, 0));
  EXPECT_EQ(e.what, evMouseUp);
  EXPECT_EQ(e.mouse.where, (TPoint{9, 7}));
  EXPECT_EQ(e.mouse.buttons, mbRightButton);
  ASSERT_TRUE(screen.getEvent(e, 0));
  EXPECT_EQ(e.what, evKeyDown);
  EXPECT_EQ(e.keyDown.keyCode, kbEsc);
  ASSERT_TRUE(screen.getEvent(e, 0));
  EXPECT_EQ(e.what, evCommand);
  EXPECT_EQ(e.message.command, cmQuit);
  ASSERT_TRUE(screen.getEvent(e, 0));
  EXPECT_EQ(e.keyDown.keyCode, kbEsc);  // the button is up: no second release
  EXPECT_EQ(screen.exhaustedReads(), 4);

  // A release in the queue leaves nothing held.
  screen.pushClick(1, 1);
  ASSERT_TRUE(screen.getEvent(e, 0));
  ASSERT_TRUE(screen.getEvent(e, 0));
  ASSERT_TRUE(screen.getEvent(e, 0));
  EXPECT_EQ(e.what, evCommand);
}

using MouseTracking = KitTest;

TEST_F(MouseTracking, ADragWhoseReleaseNeverComesEndsWhereTheMouseWas) {
  TDialog d(TRect(15, 6, 64, 15), "Drag");
  screen.pushMouse(evMouseDown, 30, 7);
  screen.pushMouse(evMouseMove, 35, 9);
  EXPECT_EQ(app.deskTop->execView(&d), cmCancel);  // the Esc after the release
  EXPECT_EQ(d.origin, (TPoint{20, 8}));
  EXPECT_EQ(screen.exhaustedReads(), 2);
}

TEST_F(MouseTracking, AButtonHeldDownWithoutAReleaseIsPressedByTheDryQueue) {
  TDialog d(TRect(15, 6, 64, 15), "Press");
  d.insert(new TButton(TRect(19, 6, 29, 8), "~O~K", cmOK, bfDefault));
  screen.pushMouse(evMouseDown, 36, 13);  // on the button's face
  EXPECT_EQ(app.deskTop->execView(&d), cmOK);
  EXPECT_EQ(screen.exhaustedReads(), 1);
}

}  // namespace
