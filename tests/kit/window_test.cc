// Windows: frame drawing, moving, resizing, zooming and closing with the
// mouse and the keyboard; the destructor runs however a window goes.

#include "kit/window.h"

#include "kit/frame.h"
#include "kitFixture.h"

namespace {

struct CountedWindow : TWindow {
  CountedWindow(const TRect& r, int* gone) : TWindow(r, "Report", wnNoNumber), gone_(gone) {}
  ~CountedWindow() override { ++*gone_; }
  int* gone_;
};

struct WindowTest : KitTest {
  int gone = 0;
  // On the desktop at (10,3)-(40,13), which is screen (10,4)-(40,14).
  CountedWindow* open() {
    auto* w = new CountedWindow(TRect(10, 3, 40, 13), &gone);
    app.deskTop->insert(w);
    return w;
  }
  bool onDesk(TWindow* w) const { return app.deskTop->indexOf(w) >= 0; }
  void drag(int x0, int y0, int x1, int y1) {
    screen.pushMouse(evMouseDown, x0, y0);
    screen.pushMouse(evMouseMove, x1, y1);
    screen.pushMouse(evMouseUp, x1, y1, 0);
  }
};

TEST_F(WindowTest, FrameShowsTitleIconsAndResizeCornerWhileActive) {
  TWindow* w = open();
  std::vector<std::string> seen;
  snapshot(seen, 10, 4, 30, 13);
  app.run();
  EXPECT_EQ(seen.front(), "╔═[■]══════ Report ══════[↑]═╗");
  EXPECT_EQ(seen[1], "║                            ║");
  EXPECT_EQ(seen.back(), "╚═══════════════════════════─┘");
  EXPECT_EQ(screen.attrAt(13, 4), 0x1A);  // close icon in the blue window's icon colour
  EXPECT_EQ(screen.attrAt(10, 4), 0x1F);  // active frame
  // A second window takes the focus: the first one's frame turns single and loses its icons.
  auto* other = new TWindow(TRect(50, 10, 70, 20), "Other", wnNoNumber);
  app.deskTop->insert(other);
  snapshot(seen, 10, 4, 30, 13);
  app.run();
  EXPECT_EQ(seen.front(), "┌────────── Report ──────────┐");
  EXPECT_EQ(seen.back(), "└────────────────────────────┘");
  EXPECT_EQ(screen.attrAt(10, 4), 0x17);
  EXPECT_TRUE(onDesk(w));
}

TEST_F(WindowTest, MouseMovesResizesAndZooms) {
  TWindow* w = open();
  drag(20, 4, 25, 8);  // title row
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(15, 7, 45, 17)); });
  drag(44, 17, 50, 19);  // resize corner, now at screen (43..44, 17)
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(15, 7, 51, 19)); });
  drag(30, 10, 30, 10);  // a click inside does nothing to the bounds
  screen.pushClick(47, 8);  // zoom icon
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(0, 0, 80, 23)); });
  screen.pushCheck([&] { EXPECT_EQ(screen.text(75, 1, 3), "[↕]"); });
  screen.pushClick(76, 1);  // zoom back
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(15, 7, 51, 19)); });
  screen.pushClick(30, 8, true);  // double click on the top row zooms too
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(0, 0, 80, 23)); });
  drag(40, 1, 90, 30);  // a zoomed window cannot be dragged off the desktop
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(0, 0, 80, 23)); });
  app.run();
  EXPECT_EQ(gone, 0);
}

TEST_F(WindowTest, ResizeStopsAtTheMinimumAndTheDesktop) {
  TWindow* w = open();
  drag(39, 13, 5, 5);
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(10, 3, 26, 9)); });
  drag(25, 9, 120, 60);
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(10, 3, 80, 23)); });
  app.run();
}

TEST_F(WindowTest, KeyboardMovesResizesZoomsAndEscapeRestores) {
  TWindow* w = open();
  screen.pushKeys({kbCtrlF5, kbRight, kbRight, kbDown, kbShiftRight, kbShiftDown, kbEnter});
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(12, 4, 43, 15)); });
  screen.pushCommand(cmResize);
  screen.pushKeys({kbLeft, kbShiftUp, kbEsc});
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(12, 4, 43, 15)); });
  screen.pushKey(kbF5);
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(0, 0, 80, 23)); });
  screen.pushCommand(cmZoom);
  screen.pushCheck([&] { EXPECT_EQ(w->getBounds(), TRect(12, 4, 43, 15)); });
  app.run();
}

TEST_F(WindowTest, ClosedByIconKeyOrCommandRunsTheDestructor) {
  struct Way {
    const char* name;
    std::function<void(TMemoryScreen&)> close;
  };
  const Way ways[] = {
      {"close icon", [](TMemoryScreen& s) { s.pushClick(13, 4); }},
      {"Alt-F3", [](TMemoryScreen& s) { s.pushKey(kbAltF3); }},
      {"cmClose", [](TMemoryScreen& s) { s.pushCommand(cmClose); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    gone = 0;
    TWindow* w = open();
    way.close(screen);
    screen.pushCheck([&] { EXPECT_EQ(gone, 1); });
    app.run();
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(onDesk(w));
  }
}

TEST_F(WindowTest, AClickOnABackWindowBringsItToTheFront) {
  TWindow* back = open();
  auto* front = new TWindow(TRect(20, 5, 50, 15), "Front", wnNoNumber);
  app.deskTop->insert(front);
  screen.pushClick(12, 6);  // inside the back window, outside the front one
  screen.pushCheck([&] {
    EXPECT_EQ(app.deskTop->current, back);
    EXPECT_EQ(app.deskTop->children().back(), back);
    EXPECT_EQ(screen.text(10, 4, 5), "╔═[■]");
    EXPECT_EQ(screen.text(39, 6, 2), "║─");  // its right edge over the other, now passive, frame
  });
  app.run();
}

TEST_F(WindowTest, TheCloseIconActsOnlyWhenReleasedOverIt) {
  TWindow* w = open();
  drag(13, 4, 20, 4);
  app.run();
  EXPECT_EQ(gone, 0);
  EXPECT_TRUE(onDesk(w));
}

TEST_F(WindowTest, AModalWindowClosedByItsIconEndsWithCancel) {
  CountedWindow w(TRect(10, 3, 40, 13), &gone);
  screen.pushClick(13, 4);
  EXPECT_EQ(app.deskTop->execView(&w), cmCancel);
  EXPECT_EQ(gone, 0);
}

TEST_F(WindowTest, NoIconsOrMovesWithoutTheirFlags) {
  TWindow* w = open();
  w->flags = 0;
  w->drawView();
  std::vector<std::string> seen;
  snapshot(seen, 10, 4, 30, 13);
  drag(20, 4, 25, 8);
  screen.pushKeys({kbAltF3, kbF5, kbCtrlF5, kbRight, kbEnter});
  app.run();
  EXPECT_EQ(seen.front(), "╔══════════ Report ══════════╗");
  EXPECT_EQ(w->getBounds(), TRect(10, 3, 40, 13));
  EXPECT_TRUE(onDesk(w));
}

// A release that never comes (a lost event, a terminal that went away) must
// not hold the program in the drag: a key ends it (Esc puts the window back,
// Enter keeps it, any other key is handled as usual), and so does a press.
TEST_F(WindowTest, AKeyOrAnotherPressEndsADragWhoseReleaseNeverCame) {
  struct lostRelease {
    const char* name;
    TPoint press, to;
    std::function<void(TMemoryScreen&)> then;
    TRect bounds;
    int closed;
  };
  const TRect start(10, 3, 40, 13), moved(15, 7, 45, 17), grown(10, 3, 46, 16), zoomed(0, 0, 80, 23);
  const lostRelease cases[] = {
      {"move, Esc", {20, 4}, {25, 8}, [](TMemoryScreen& s) { s.pushKey(kbEsc); }, start, 0},
      {"move, Enter", {20, 4}, {25, 8}, [](TMemoryScreen& s) { s.pushKey(kbEnter); }, moved, 0},
      {"move, F5 zooms", {20, 4}, {25, 8}, [](TMemoryScreen& s) { s.pushKey(kbF5); }, zoomed, 0},
      {"move, a right-button press",
       {20, 4},
       {25, 8},
       [](TMemoryScreen& s) { s.pushMouse(evMouseDown, 70, 20, mbRightButton); },
       moved,
       0},
      {"move, the left button pressed again",
       {20, 4},
       {25, 8},
       [](TMemoryScreen& s) { s.pushMouse(evMouseDown, 70, 20); },
       moved,
       0},
      {"resize, Esc", {39, 13}, {45, 16}, [](TMemoryScreen& s) { s.pushKey(kbEsc); }, start, 0},
      {"resize, a command", {39, 13}, {45, 16}, [](TMemoryScreen& s) { s.pushCommand(cmZoom); }, zoomed, 0},
      {"resize, Alt-F3 closes", {39, 13}, {45, 16}, [](TMemoryScreen& s) { s.pushKey(kbAltF3); }, grown, 1},
      {"close icon held, F5", {13, 4}, {13, 4}, [](TMemoryScreen& s) { s.pushKey(kbF5); }, zoomed, 0},
  };
  for (const lostRelease& c : cases) {
    SCOPED_TRACE(c.name);
    gone = 0;
    TWindow* w = open();
    TRect seen;
    screen.pushMouse(evMouseDown, c.press.x, c.press.y);
    screen.pushMouse(evMouseMove, c.to.x, c.to.y);
    c.then(screen);
    screen.pushCheck([&] {
      if (onDesk(w)) seen = w->getBounds();
    });
    // The drag ended on what was queued, not on the release the memory
    // screen makes up once its queue runs dry.
    int dryReads = screen.exhaustedReads();
    screen.pushCheck([&] { EXPECT_EQ(screen.exhaustedReads(), dryReads); });
    app.run();
    EXPECT_EQ(gone, c.closed);
    if (!c.closed) {
      EXPECT_EQ(seen, c.bounds);
      delete w;
    }
  }
}

}  // namespace
