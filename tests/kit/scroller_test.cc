// Scroll bars and scrollers: limits, keys, the bars' arrows, page areas and
// thumb, growing with the window, and drawing only the visible part.

#include "kit/scroller.h"

#include "kit/window.h"
#include "kitFixture.h"

namespace {

// A scroller over numbered lines "line N ....", like the report viewer; it
// notes which lines its last draw() wrote.
struct LinesView : TScroller {
  LinesView(const TRect& r, TScrollBar* h, TScrollBar* v, int lines) : TScroller(r, h, v) {
    setLimit(82, lines);
  }
  void draw() override {
    TDrawBuffer b(size.x);
    drawnLines.clear();
    for (int row = 0; row < size.y; ++row) {
      b.moveChar(0, U' ', getColor(1), size.x);
      int n = delta.y + row;
      if (n < limit.y) {
        std::string line = "line " + std::to_string(n) + std::string(70, '.') + "|";
        drawnLines.push_back(n);
        if (delta.x < static_cast<int>(line.size())) b.moveStr(0, line.substr(static_cast<size_t>(delta.x)), getColor(1), size.x);
      }
      writeLine(0, row, size.x, 1, b);
    }
  }
  std::vector<int> drawnLines;
};

// A window at (0,0)-(40,12) on the desktop (screen rows 1..12) with a
// 38 x 10 interior at screen (1,2).
struct ScrollerTest : KitTest {
  TWindow* w = new TWindow(TRect(0, 0, 40, 12), "Report", wnNoNumber);
  TScrollBar* v = w->standardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = w->standardScrollBar(sbHorizontal | sbHandleKeyboard);
  LinesView* view = nullptr;
  void open(int lines) {
    TRect r = w->getExtent();
    r.grow(-1, -1);
    view = new LinesView(r, h, v, lines);
    w->insert(view);
    app.deskTop->insert(w);
  }
};

TEST_F(ScrollerTest, KeysScrollWithinTheLimits) {
  open(230);  // 230 lines in 10 rows: the last top line is 220; 82 columns in 38: 44
  struct Step {
    TKey key;
    TPoint delta;
  } steps[] = {
      {kbUp, {0, 0}},        {kbDown, {0, 1}},       {kbPgDn, {0, 10}},     {kbCtrlPgDn, {0, 220}},
      {kbDown, {0, 220}},    {kbPgDn, {0, 220}},     {kbPgUp, {0, 211}},    {kbCtrlPgUp, {0, 0}},
      {kbEnd, {0, 220}},     {kbHome, {0, 0}},       {kbRight, {1, 0}},     {kbCtrlRight, {38, 0}},
      {kbCtrlRight, {44, 0}}, {kbLeft, {43, 0}},     {kbCtrlHome, {0, 0}},  {kbLeft, {0, 0}},
      {kbCtrlEnd, {44, 0}},
  };
  for (const Step& s : steps) {
    screen.pushKey(s.key);
    screen.pushCheck([&, s] { EXPECT_EQ(view->delta, s.delta) << keyName(s.key); });
  }
  std::vector<std::string> seen;
  screen.pushKeys({kbCtrlPgDn});
  snapshot(seen, 1, 11, 38, 11);
  app.run();
  EXPECT_EQ(seen, std::vector<std::string>{std::string(34, '.') + "|   "});
  EXPECT_EQ(v->value, 220);
  EXPECT_EQ(h->value, 44);
}

TEST_F(ScrollerTest, DrawsOnlyTheVisibleLines) {
  open(230);
  screen.pushKey(kbPgDn);
  screen.pushCheck([&] {
    EXPECT_EQ(view->drawnLines, (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(screen.text(1, 2, 8), "line 9..");
  });
  app.run();
}

TEST_F(ScrollerTest, ShortContentDoesNotScroll) {
  open(3);
  screen.pushKeys({kbPgDn, kbCtrlPgDn, kbDown});
  screen.pushCheck([&] { EXPECT_EQ(view->delta, (TPoint{0, 0})); });
  app.run();
  EXPECT_EQ(v->maxVal, 0);
}

TEST_F(ScrollerTest, MouseOnArrowsPageAreasAndThumb) {
  open(230);
  // The vertical bar is screen column 39, rows 2..11: arrows at 2 and 11.
  screen.pushClick(39, 11);
  screen.pushCheck([&] { EXPECT_EQ(view->delta.y, 1); });
  screen.pushClick(39, 9);  // page area below the thumb
  screen.pushCheck([&] { EXPECT_EQ(view->delta.y, 10); });
  screen.pushClick(39, 2);
  screen.pushCheck([&] { EXPECT_EQ(view->delta.y, 9); });
  // Drag the thumb (at row 3 for value 9) to the bottom of the track.
  screen.pushMouse(evMouseDown, 39, 3);
  screen.pushMouse(evMouseMove, 39, 10);
  screen.pushMouse(evMouseUp, 39, 10, 0);
  screen.pushCheck([&] {
    EXPECT_EQ(view->delta.y, 220);
    EXPECT_EQ(screen.cellAt(39, 10).ch, U'■');
  });
  // Held on the up arrow, it repeats.
  screen.pushMouse(evMouseDown, 39, 2);
  screen.pushMouse(evMouseAuto, 39, 2);
  screen.pushMouse(evMouseAuto, 39, 2);
  screen.pushMouse(evMouseUp, 39, 2, 0);
  screen.pushCheck([&] { EXPECT_EQ(view->delta.y, 217); });
  app.run();
}

TEST_F(ScrollerTest, GrowsWithItsWindowAndScrollsLess) {
  open(15);
  screen.pushKey(kbCtrlPgDn);
  screen.pushCheck([&] { EXPECT_EQ(view->delta.y, 5); });
  screen.pushKey(kbF5);  // zoom: 21 rows inside, all 15 lines fit
  screen.pushCheck([&] {
    EXPECT_EQ(view->size, (TPoint{78, 21}));
    EXPECT_EQ(view->delta.y, 0);
    EXPECT_EQ(v->maxVal, 0);
    EXPECT_EQ(v->getBounds(), TRect(79, 1, 80, 22));
    EXPECT_EQ(screen.text(1, 16, 8), "line 14.");
  });
  app.run();
}

}  // namespace

namespace {

// The wheel over the interior scrolls three lines a notch, within the limits,
// and the scroll bar follows.
TEST_F(ScrollerTest, TheWheelScrollsThreeLinesWithinTheLimits) {
  open(14);  // 14 lines in 10 rows: the last top line is 4
  struct Step {
    uint8_t wheel;
    int top;
  } steps[] = {{mwUp, 0}, {mwDown, 3}, {mwDown, 4}, {mwDown, 4}, {mwUp, 1}, {mwUp, 0}};
  for (const Step& s : steps) {
    screen.pushWheel(10, 5, s.wheel);
    screen.pushCheck([&, s] {
      EXPECT_EQ(view->delta.y, s.top);
      EXPECT_EQ(v->value, s.top);
    });
  }
  screen.pushWheel(39, 5, mwDown);  // over the scroll bar as over the text
  screen.pushCheck([&] { EXPECT_EQ(view->delta.y, 3); });
  screen.pushWheel(10, 5, mwUp);
  screen.pushWheel(10, 5, mwDown);
  std::vector<std::string> seen;
  snapshot(seen, 1, 2, 8, 2);
  app.run();
  EXPECT_EQ(seen, std::vector<std::string>{"line 3.."});
}

}  // namespace
