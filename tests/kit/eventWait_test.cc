// How long the application waits on the screen for an event: for ever in
// the event loop (an idle program sleeps), and only as long as it is told
// for a caller that looks at the keys between its own steps; that cut wait
// is for the one event it asks for, never for the reads after it.

#include "kit/dialog.h"
#include "kitFixture.h"

namespace {

using EventWait = KitTest;

TEST_F(EventWait, TheEventLoopWaitsForEver) {
  screen.pushKey('a');
  TEvent e;
  app.getEvent(e);
  ASSERT_EQ(e.what, evKeyDown);
  EXPECT_LT(screen.lastWaitMs(), 0);
}

TEST_F(EventWait, AWaitCutShortIsForOneReadAlone) {
  screen.pushKey('a');
  screen.pushKey('b');
  TEvent e;
  app.getEventWithin(e, 0);
  ASSERT_EQ(e.what, evKeyDown);
  EXPECT_EQ(e.keyDown.keyCode, 'a');
  EXPECT_EQ(screen.lastWaitMs(), 0);
  app.getEvent(e);
  EXPECT_EQ(e.keyDown.keyCode, 'b');
  EXPECT_LT(screen.lastWaitMs(), 0);
}

TEST_F(EventWait, ANegativeWaitCutShortIsNoWaitAtAll) {
  screen.pushKey('a');
  TEvent e;
  app.getEventWithin(e, -5);
  EXPECT_EQ(screen.lastWaitMs(), 0);
}

// An event put in the application's own queue comes without a read of the
// screen; the read after it waits for ever again.
TEST_F(EventWait, AQueuedEventLeavesNoCutWaitBehind) {
  app.putEvent(TEvent::key('q'));
  screen.pushKey('a');
  TEvent e;
  app.getEventWithin(e, 0);
  EXPECT_EQ(e.keyDown.keyCode, 'q');
  EXPECT_EQ(screen.pending(), 1u);
  app.getEvent(e);
  EXPECT_EQ(e.keyDown.keyCode, 'a');
  EXPECT_LT(screen.lastWaitMs(), 0);
}

// A modal view that runs inside the caller's step (a dialog the event
// opens) reads its own events with the event loop's wait.
TEST_F(EventWait, ADialogOpenedMeanwhileWaitsAsEver) {
  app.putEvent(TEvent::key('q'));
  int dialogWait = 0;
  screen.pushCheck([&] { dialogWait = screen.lastWaitMs(); });
  screen.pushKey(kbEsc);
  TEvent e;
  app.getEventWithin(e, 0);
  TDialog d(TRect(10, 5, 40, 12), "Meanwhile");
  EXPECT_EQ(app.deskTop->execView(&d), cmCancel);
  EXPECT_LT(dialogWait, 0);
  EXPECT_EQ(screen.exhaustedReads(), 0);
}

}  // namespace
