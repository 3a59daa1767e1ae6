// Groups: insertion order as Tab and record order, focus, modal execution
// with validation, help contexts, colour mapping, drawing and shadows.

#include <gtest/gtest.h>
#include <functional>

#include <string>
#include <vector>

#include "kit/application.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/window.h"
#include "kit/platform/memoryScreen.h"
#include "kit/menuBar.h"
#include "kit/statusLine.h"

namespace {

// A selectable view that exchanges one word, logs validity queries and can
// refuse a number of them.
class Probe : public TView {
 public:
  Probe(const TRect& r, std::string n, std::vector<std::string>* log) : TView(r), name(std::move(n)), log_(log) {
    options |= ofSelectable;
  }
  bool valid(uint16_t command) override {
    if (command == cmValid) return true;
    log_->push_back(name);
    if (refusals > 0) {
      --refusals;
      return false;
    }
    return true;
  }
  size_t dataSize() override { return 2; }
  void getData(TDataRecord& r) override { r.addWord(value); }
  void setData(TDataReader& r) override { value = r.nextWord(); }
  void draw() override {
    TDrawBuffer b(size.x);
    b.moveChar(0, U'#', getColor(1), size.x);
    writeLine(0, 0, size.x, size.y, b);
  }

  std::string name;
  uint16_t value = 0;
  int refusals = 0;

 private:
  std::vector<std::string>* log_;
};

// A modal panel that ends on OK and Cancel.
class Panel : public TGroup {
 public:
  explicit Panel(const TRect& r) : TGroup(r) {}
  void handleEvent(TEvent& e) override {
    TGroup::handleEvent(e);
    if (e.what == evCommand && (e.message.command == cmOK || e.message.command == cmCancel)) {
      endModal(e.message.command);
      clearEvent(e);
    }
  }
  TPalette getPalette() const override { return {5, 6}; }
};

struct GroupTest : ::testing::Test {
  TMemoryScreen screen;
  TApplication app{screen};
  std::vector<std::string> log;
};

TEST_F(GroupTest, InsertionOrderIsTabOrderAndLastSelectableHasFocus) {
  Panel panel(TRect(0, 0, 20, 10));
  auto* a = new Probe(TRect(1, 1, 5, 2), "a", &log);
  auto* b = new Probe(TRect(1, 2, 5, 3), "b", &log);
  b->options &= ~ofSelectable;
  auto* c = new Probe(TRect(1, 3, 5, 4), "c", &log);
  auto* d = new Probe(TRect(1, 4, 5, 5), "d", &log);
  d->setState(sfDisabled, true);
  panel.insert(a);
  panel.insert(b);
  panel.insert(c);
  panel.insert(d);
  EXPECT_EQ(panel.current, c);
  panel.selectNext(true);
  EXPECT_EQ(panel.current, a);
  panel.selectNext(true);
  EXPECT_EQ(panel.current, c);
  panel.selectNext(false);
  EXPECT_EQ(panel.current, a);
}

TEST_F(GroupTest, DataRecordFollowsInsertionOrder) {
  Panel panel(TRect(0, 0, 20, 10));
  auto* a = new Probe(TRect(1, 1, 5, 2), "a", &log);
  auto* b = new Probe(TRect(1, 2, 5, 3), "b", &log);
  panel.insert(b);
  panel.insert(a);
  TDataRecord in;
  in.addWord(7).addWord(9);
  panel.setRecord(in);
  EXPECT_EQ(b->value, 7);
  EXPECT_EQ(a->value, 9);
  EXPECT_EQ(panel.dataSize(), 4u);
  TDataRecord out = panel.record();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out.word(0), 7);
  EXPECT_EQ(out.word(1), 9);
  // A short record leaves the rest at zero instead of reading past its end.
  TDataRecord shortRec;
  shortRec.addWord(3);
  panel.setRecord(shortRec);
  EXPECT_EQ(b->value, 3);
  EXPECT_EQ(a->value, 0);
}

TEST_F(GroupTest, ExecViewAsksEveryViewInOrderUntilOneRefuses) {
  auto* panel = new Panel(TRect(10, 5, 30, 15));
  auto* first = new Probe(TRect(1, 1, 5, 2), "first", &log);
  auto* second = new Probe(TRect(1, 2, 5, 3), "second", &log);
  panel->insert(first);
  panel->insert(second);
  second->refusals = 1;
  screen.pushCommand(cmOK);  // refused by second: the panel stays
  screen.pushCommand(cmOK);
  uint16_t result = app.deskTop->execView(panel);
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second"}));
  EXPECT_EQ(screen.exhaustedReads(), 0);
  EXPECT_EQ(panel->owner, nullptr);  // taken out again, still ours
  delete panel;
}

TEST_F(GroupTest, HelpContextFallsBackFromFocusedViewToOwnersToApplication) {
  app.helpCtx = 69;
  auto* panel = new Panel(TRect(10, 5, 30, 15));
  auto* a = new Probe(TRect(1, 1, 5, 2), "a", &log);
  auto* b = new Probe(TRect(1, 2, 5, 3), "b", &log);
  panel->insert(a);
  panel->insert(b);
  uint16_t seen[3] = {};
  screen.pushCheck([&] { seen[0] = app.getHelpCtx(); });
  screen.pushCheck([&] { panel->helpCtx = 16; seen[1] = app.getHelpCtx(); });
  screen.pushCheck([&] { b->helpCtx = 5; seen[2] = app.getHelpCtx(); });
  screen.pushCommand(cmCancel);
  app.deskTop->execView(panel);
  EXPECT_EQ(seen[0], 69);
  EXPECT_EQ(seen[1], 16);
  EXPECT_EQ(seen[2], 5);
  EXPECT_EQ(app.getHelpCtx(), 69);
  delete panel;
}

TEST_F(GroupTest, AModalViewWithoutContextLeavesItToTheOneBelow) {
  Panel dialog(TRect(10, 5, 40, 15));
  dialog.helpCtx = 16;
  uint16_t inBox = 0;
  screen.pushCheck([&] {
    Panel box(TRect(20, 8, 30, 12));
    screen.pushCheck([&] { inBox = app.getHelpCtx(); });
    screen.pushCommand(cmCancel);
    app.deskTop->execView(&box);
    screen.pushCommand(cmCancel);
  });
  app.deskTop->execView(&dialog);
  EXPECT_EQ(inBox, 16);
}

TEST_F(GroupTest, ColoursMapThroughEachOwnersPalette) {
  class Mapped : public TView {
   public:
    using TView::TView;
    TPalette getPalette() const override { return {2, 9}; }
  };
  auto* panel = new Panel(TRect(0, 0, 10, 5));
  auto* v = new Mapped(TRect(0, 0, 1, 1));
  panel->insert(v);
  app.deskTop->insert(panel);
  // view 1 -> panel 2 -> application 6 (selected disabled menu item).
  EXPECT_EQ(v->mapColor(1), 0x28);
  // view 2 -> panel 9: past the panel's two entries.
  EXPECT_EQ(v->mapColor(2), kErrorAttr);
  EXPECT_EQ(v->mapColor(3), kErrorAttr);
  EXPECT_EQ(app.mapColor(1), 0x71);
}

TEST_F(GroupTest, ShadowsDarkenTwoColumnsRightAndOneRowBelow) {
  auto* panel = new Panel(TRect(10, 5, 14, 7));  // desktop row 5 is screen row 6
  panel->insert(new Probe(TRect(0, 0, 4, 2), "p", &log));
  panel->setState(sfShadow, true);
  app.deskTop->insert(panel);
  app.redrawScreen();
  EXPECT_EQ(screen.text(10, 6, 4), "####");
  uint8_t desk = screen.attrAt(0, 1);
  EXPECT_EQ(desk, 0x71);
  EXPECT_EQ(screen.attrAt(14, 7), 0x08);  // right of row 1
  EXPECT_EQ(screen.attrAt(15, 8), 0x08);  // corner below right
  EXPECT_EQ(screen.attrAt(12, 8), 0x08);  // below, from the third column
  EXPECT_EQ(screen.attrAt(11, 8), desk);  // the light comes from the upper left
  EXPECT_EQ(screen.attrAt(14, 6), desk);  // first row casts nothing to the right
  EXPECT_EQ(screen.cellAt(14, 7).ch, U'▒');  // a shadow keeps the character
}

TEST_F(GroupTest, ViewsAreClippedToTheirOwners) {
  auto* panel = new Panel(TRect(76, 20, 86, 30));
  panel->insert(new Probe(TRect(0, 0, 10, 10), "p", &log));
  app.deskTop->insert(panel);
  app.redrawScreen();
  EXPECT_EQ(screen.text(74, 21, 6), "▒▒####");
  EXPECT_EQ(screen.text(73, 23, 7), "▒▒▒####");
  EXPECT_EQ(screen.rowText(24).substr(0, 1), " ");  // status line row untouched
}

TEST_F(GroupTest, AltDigitSelectsTheDesktopViewWithThatNumber) {
  class Numbered : public Panel {
   public:
    Numbered(const TRect& r, long n) : Panel(r), number(n) { options |= ofTopSelect; }
    void handleEvent(TEvent& e) override {
      Panel::handleEvent(e);
      if (e.what == evBroadcast && e.message.command == cmSelectWindowNum && e.message.infoLong == number) {
        select();
        clearEvent(e);
      }
    }
    long number;
  };
  auto* one = new Numbered(TRect(0, 0, 10, 5), 1);
  auto* two = new Numbered(TRect(5, 2, 15, 7), 2);
  app.deskTop->insert(one);
  app.deskTop->insert(two);
  ASSERT_EQ(app.deskTop->current, two);
  std::vector<TView*> seen;
  screen.pushKey(kbAlt0 + 1);
  screen.pushCheck([&] { seen.push_back(app.deskTop->current); });
  screen.pushKey(kbAlt0 + 3);  // no such window
  screen.pushCheck([&] { seen.push_back(app.deskTop->current); });
  screen.pushKey(kbAlt0 + 2);
  screen.pushCheck([&] { seen.push_back(app.deskTop->current); });
  screen.pushCommand(cmQuit);
  app.run();
  EXPECT_EQ(seen, (std::vector<TView*>{one, one, two}));
  EXPECT_EQ(app.deskTop->children().back(), two);  // brought to the front
}

// The program takes the display's size at any size: menu bar on the first
// row, status line on the last, the desktop between; a display too small
// for the program says so once.
TEST(SmallScreen, ProgramTakesTheDisplaysSizeAndSaysOnceWhenItIsSmall) {
  struct sizeCase {
    int width, height;
    bool notice;
  };
  for (const sizeCase& c : {sizeCase{80, 24, false}, sizeCase{80, 25, false}, sizeCase{100, 40, false},
                            sizeCase{79, 24, true}, sizeCase{80, 23, true}, sizeCase{30, 8, true}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    TMemoryScreen screen(c.width, c.height);
    TApplication app(screen);
    EXPECT_EQ(app.size, (TPoint{c.width, c.height}));
    EXPECT_EQ(app.menuBar->origin.y, 0);
    EXPECT_EQ(app.statusLine->origin.y, c.height - 1);
    EXPECT_EQ(app.deskTop->getBounds(), TRect(0, 1, c.width, c.height - 1));
    int notices = 0;
    screen.pushCheck([&] { notices += screen.screenText().find("This program is made") != std::string::npos; });
    screen.pushKey(kbEnter);
    screen.pushCheck([&] { notices += screen.screenText().find("This program is made") != std::string::npos; });
    screen.pushCommand(cmQuit);
    app.run();
    EXPECT_EQ(notices, c.notice ? 1 : 0);
  }
}

TEST(SmallScreen, AResizeLaysTheProgramOutAgainAndTheNoticeComesOnlyOnce) {
  TMemoryScreen screen(100, 30);
  TApplication app(screen);
  int notices = 0;
  auto count = [&] { notices += screen.screenText().find("This program is made") != std::string::npos; };
  screen.pushCheck([&] { screen.resize(60, 20); });
  screen.pushKey(kbNoKey);
  screen.pushCheck(count);
  screen.pushKey(kbEnter);
  screen.pushCheck([&] { screen.resize(50, 15); });
  screen.pushKey(kbNoKey);
  screen.pushCheck(count);
  screen.pushCheck([&] {
    EXPECT_EQ(app.size, (TPoint{50, 15}));
    EXPECT_EQ(app.statusLine->origin.y, 14);
    EXPECT_EQ(app.deskTop->size, (TPoint{50, 13}));
  });
  screen.pushCommand(cmQuit);
  app.run();
  EXPECT_EQ(notices, 1);
}

// The notice is no dialog: it sits on the bottom row, and the key that comes
// next does its own work and puts the notice away. A click on the notice
// only puts it away (the status line's items under it are not pressed); a
// terminal grown back to 80 x 24 takes it away too.
TEST(SmallScreen, TheNoticeTakesNoKeysAndGoesAtTheNextOne) {
  struct keyRecorder : TView {
    explicit keyRecorder(const TRect& r) : TView(r) { options |= ofSelectable; }
    void handleEvent(TEvent& event) override {
      if (event.what == evKeyDown && event.keyDown.keyCode != kbNoKey) {
        keys.push_back(event.keyDown.keyCode);
        clearEvent(event);
      }
    }
    std::vector<TKey> keys;
  };
  const std::string notice = " This program is made for a terminal of 80 x 24 or larger.";
  struct goneCase {
    const char* what;
    std::function<void(TMemoryScreen&)> next;
    std::vector<TKey> recorded;
  };
  const goneCase cases[] = {
      {"a key", [](TMemoryScreen& s) { s.pushKey('a'); }, {'a'}},
      {"a click on the notice", [](TMemoryScreen& s) { s.pushClick(3, 19); }, {}},
      {"a large terminal", [](TMemoryScreen& s) { s.pushCheck([&s] { s.resize(80, 24); }); s.pushKey(kbNoKey); }, {}},
  };
  for (const goneCase& c : cases) {
    SCOPED_TRACE(c.what);
    TMemoryScreen screen(100, 30);
    TApplication app(screen);
    auto* recorder = new keyRecorder(TRect(0, 0, 10, 3));
    app.deskTop->insert(recorder);
    int checks = 0;
    screen.pushCheck([&] { screen.resize(60, 20); });
    screen.pushKey(kbNoKey);
    screen.pushCheck([&] {
      ++checks;
      EXPECT_EQ(screen.rowText(19).substr(0, notice.size()), notice);
      EXPECT_TRUE(app.modalView() == nullptr || app.modalView() == &app);  // no dialog holds the keys
    });
    c.next(screen);
    screen.pushCheck([&] {
      ++checks;
      EXPECT_EQ(screen.screenText().find("This program is made"), std::string::npos);
      EXPECT_EQ(recorder->keys, c.recorded);
    });
    // Smaller once more, and after a large terminal: the notice was said.
    screen.pushCheck([&] { screen.resize(100, 30); });
    screen.pushKey(kbNoKey);
    screen.pushCheck([&] { screen.resize(50, 15); });
    screen.pushKey(kbNoKey);
    screen.pushCheck([&] {
      ++checks;
      EXPECT_EQ(screen.screenText().find("This program is made"), std::string::npos);
    });
    screen.pushCommand(cmQuit);
    app.run();
    EXPECT_EQ(checks, 3);  // the click on the notice did not quit
  }
}

// A window is placed inside the desktop with its size: moved up and left
// where it would run past the desktop's bottom or right edge, its top left
// corner shown where the desktop is smaller than it.
TEST(SmallScreen, WindowsAndDialogsArePlacedInsideTheDesktop) {
  struct placeCase {
    TRect asked;
    TPoint screen;
    TRect placed;  // in desktop coordinates
  };
  for (const placeCase& c : {placeCase{TRect(10, 5, 50, 15), {80, 25}, TRect(10, 5, 50, 15)},
                             placeCase{TRect(10, 18, 50, 28), {80, 24}, TRect(10, 12, 50, 22)},
                             placeCase{TRect(60, 2, 90, 8), {80, 24}, TRect(50, 2, 80, 8)},
                             placeCase{TRect(5, 5, 100, 40), {80, 24}, TRect(0, 0, 95, 35)}}) {
    TMemoryScreen screen(c.screen.x, c.screen.y);
    TApplication app(screen);
    auto* dialog = new TDialog(c.asked, "D");
    app.deskTop->insert(dialog);
    EXPECT_EQ(dialog->getBounds(), c.placed);
    auto* window = new TWindow(c.asked, "W", wnNoNumber);
    app.deskTop->insert(window);
    EXPECT_EQ(window->getBounds(), c.placed);
  }
}

TEST(SmallScreen, AShrinkingTerminalMovesDialogsBackInsideTheDesktop) {
  TMemoryScreen screen(100, 40);
  TApplication app(screen);
  auto* dialog = new TDialog(TRect(50, 25, 90, 35), "D");
  app.deskTop->insert(dialog);
  auto* small = new TDialog(TRect(2, 2, 20, 8), "S");
  app.deskTop->insert(small);
  screen.pushCheck([&] { screen.resize(80, 24); });
  screen.pushKey(kbNoKey);
  screen.pushCheck([&] {
    EXPECT_EQ(dialog->getBounds(), TRect(40, 12, 80, 22));
    EXPECT_EQ(small->getBounds(), TRect(2, 2, 20, 8));
  });
  screen.pushCommand(cmQuit);
  app.run();
}

// A view run modally must stay in sight whatever the terminal does: a dialog
// the application itself holds (a message over an open menu) is moved back
// inside the desktop like the desktop's own, and a zoomed window keeps
// filling the desktop at its new size.
TEST(SmallScreen, AResizeKeepsModalViewsInSightAndZoomedWindowsZoomed) {
  TMemoryScreen screen(120, 40);
  TApplication app(screen);
  TDialog dialog(TRect(70, 28, 110, 38), "Over the menu");
  auto* zoomed = new TWindow(TRect(5, 5, 40, 15), "Z", wnNoNumber);
  app.deskTop->insert(zoomed);
  zoomed->zoom();
  struct step {
    int width, height;
    TRect dialog, window;  // the dialog in the application's, the window in the desktop's coordinates
  };
  const step steps[] = {{80, 25, TRect(40, 14, 80, 24), TRect(0, 0, 80, 23)},
                        {100, 30, TRect(40, 14, 80, 24), TRect(0, 0, 100, 28)},
                        {60, 20, TRect(20, 9, 60, 19), TRect(0, 0, 60, 18)}};
  std::vector<TRect> dialogs, windows;
  std::vector<std::string> bottoms;
  for (const step& st : steps) {
    screen.pushCheck([&] { screen.resize(st.width, st.height); });
    screen.pushKey(kbNoKey);
    screen.pushCheck([&] {
      dialogs.push_back(dialog.getBounds());
      windows.push_back(zoomed->getBounds());
      bottoms.push_back(screen.text(st.dialog.a.x, st.dialog.b.y - 1, 1));
    });
  }
  app.execView(&dialog);
  ASSERT_EQ(dialogs.size(), std::size(steps));
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(std::to_string(steps[i].width) + "x" + std::to_string(steps[i].height));
    EXPECT_EQ(dialogs[i], steps[i].dialog);
    EXPECT_EQ(windows[i], steps[i].window);
    EXPECT_EQ(bottoms[i], "╚");  // the dialog's bottom left corner is on the screen
  }
}

}  // namespace
