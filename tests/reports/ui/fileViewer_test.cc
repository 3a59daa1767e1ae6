// The report window: what it shows, how it scrolls, its place on screens of
// any size, and the slot it keeps up to date however it goes.

#include "reports/ui/fileViewer.h"

#include "reports/ui/fileInterior.h"
#include "support/screenSnapshot.h"
#include "uiFixture.h"

namespace {

struct FileViewerTest : uiTest {
  // A report of `lines` numbered lines on screen.
  fileViewer* show(int lines, const std::string& title = "Team Season Players Report") {
    makeReport(context, {true, false, false}, "", title, numberedLines(lines));
    return dynamic_cast<fileViewer*>(reportWindow);
  }
  // Row y of the interior (screen row y + 2): on an 80-column screen every
  // column, the frame's sides lying past its edges.
  std::string interiorRow(int y) const { return screen.text(0, y + 2, 80); }
  static std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }
};

// On an 80-column terminal the report's 80 columns show whole: the frame's
// sides lie just past the screen's edges, its title, icons and horizontal
// scroll bar stay in sight.
TEST_F(FileViewerTest, ShowsTheReportOnEveryColumnWithItsTitleAndScrollBar) {
  const std::string page = "Line 1 " + std::string(72, '=') + "|";  // 80 characters
  makeReport(context, {true, false, false}, "", "Team Season Players Report", [&](std::ostream& out) {
    out << page << '\n';
    for (int i = 2; i <= 400; ++i) out << "Line " << i << '\n';
  });
  std::vector<std::string> seen;
  snapshot(seen, 0, 1, 80, 23);
  app.run();
  ASSERT_EQ(seen.size(), 23u);
  EXPECT_EQ(seen[0], "═[■]══════════════════════ Team Season Players Report ══════════════════════[↑]═");
  EXPECT_EQ(seen[1], page);
  EXPECT_EQ(seen[2], padded("Line 2"));
  EXPECT_EQ(seen[21], padded("Line 21"));
  EXPECT_EQ(seen[22], "═◄■░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►─");
}

// With room for the frame the window is framed whole, 82 columns wide.
TEST(ReportWindowFrame, AWideTerminalShowsTheWholeFrameAroundTheWholePage) {
  TMemoryScreen wide(100, 30);
  TApplication wideApp(wide);
  TView* slot = nullptr;
  RecordingMessageSink quiet;
  recordingRunner none;
  reportOutputContext there{*wideApp.deskTop, none, quiet, "", slot};
  makeReport(there, {true, false, false}, "", "Roster Report", numberedLines(3));
  std::vector<std::string> seen;
  pushSnapshot(wide, seen, 0, 1, 83, 2);
  wideApp.run();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "╔═[■]════════════════════════════ Roster Report ═════════════════════════════[↑]═╗▒");
  EXPECT_EQ(seen[1], "║Line 1" + std::string(74, ' ') + "▲▒");
}

TEST_F(FileViewerTest, EveryLineOfALongReportCanBeReached) {
  fileViewer* window = show(400);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->interior()->lines().size(), 400u);
  screen.pushKey(kbEnd);
  std::vector<std::string> seen;
  snapshot(seen, 0, 2, 80, 23);
  app.run();
  ASSERT_EQ(seen.size(), 22u);
  EXPECT_EQ(seen[0], padded("Line 380"));
  EXPECT_EQ(seen[19], padded("Line 399"));
  EXPECT_EQ(seen[20], padded("Line 400"));
  EXPECT_EQ(seen[21], "═◄■░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►─");
}

TEST_F(FileViewerTest, PagingKeysMoveAsInAnyViewer) {
  struct keysCase {
    const char* what;
    std::vector<TKey> keys;
    int firstLine;  // the line shown at the top of the window
  };
  // 21 rows show at a time; a page keeps one row of the last one.
  const keysCase cases[] = {
      {"nothing pressed", {}, 1},
      {"Down twice", {kbDown, kbDown}, 3},
      {"PgDn", {kbPgDn}, 21},
      {"PgDn twice", {kbPgDn, kbPgDn}, 41},
      {"End: the last page", {kbEnd}, 380},
      {"Ctrl-PgDn: the last page", {kbCtrlPgDn}, 380},
      {"Down at the end stays", {kbEnd, kbDown}, 380},
      {"PgUp from the end", {kbEnd, kbPgUp}, 360},
      {"Home from the end", {kbEnd, kbHome}, 1},
      {"Ctrl-PgUp from the end", {kbEnd, kbCtrlPgUp}, 1},
      {"Up at the top stays", {kbUp}, 1},
  };
  for (const keysCase& c : cases) {
    show(400);
    for (TKey k : c.keys) screen.pushKey(k);
    std::string top, bottom;
    screen.pushCheck([&] {
      top = interiorRow(0);
      bottom = interiorRow(20);
    });
    app.run();
    EXPECT_EQ(top, padded("Line " + std::to_string(c.firstLine))) << c.what;
    EXPECT_EQ(bottom, padded("Line " + std::to_string(c.firstLine + 20))) << c.what;
  }
}

TEST_F(FileViewerTest, TheWheelScrollsThreeLinesANotch) {
  show(400);
  for (uint8_t wheel : {mwDown, mwDown, mwUp, mwDown}) screen.pushWheel(40, 10, wheel);
  std::string top;
  screen.pushCheck([&] { top = interiorRow(0); });
  app.run();
  EXPECT_EQ(top, padded("Line 7"));
}

TEST_F(FileViewerTest, ScrollsAcrossTheWidestLine) {
  std::string wide = "W" + std::string(79, '-') + "E";  // 81 characters, the widest a line can be
  makeReport(context, {true, false, false}, "", "Game Report", fixedText(wide + "\nab\n"));
  screen.pushKey(kbCtrlEnd);
  std::vector<std::string> seen;
  snapshot(seen, 0, 2, 80, 3);
  app.run();
  // 82 columns in an 80-column interior: the view moves 2 across; the short
  // line lies wholly left of it and shows blank.
  EXPECT_EQ(seen, (std::vector<std::string>{std::string(78, '-') + "E ", std::string(80, ' ')}));
}

TEST(ReportWindowBounds, TheWindowFitsTheDesktop) {
  struct boundsCase {
    TRect desktop;
    TRect expected;
  };
  const boundsCase cases[] = {
      {TRect(0, 0, 80, 23), TRect(-1, 0, 81, 23)},  // no room for the frame's sides
      {TRect(0, 0, 81, 22), TRect(-1, 0, 82, 22)}, {TRect(0, 0, 82, 23), TRect(0, 0, 82, 23)},
      {TRect(0, 0, 132, 41), TRect(0, 0, 82, 23)}, {TRect(0, 0, 60, 13), TRect(-1, 0, 61, 13)},
      {TRect(0, 0, 100, 10), TRect(0, 0, 82, 10)},
  };
  for (const boundsCase& c : cases) {
    TRect got = reportWindowBounds(c.desktop);
    EXPECT_EQ(got, c.expected) << c.desktop.b.x << "x" << c.desktop.b.y;
  }
}

TEST_F(FileViewerTest, TheWindowTakesItsPlaceOnTheDesktopOfAnyScreen) {
  for (TPoint size : {TPoint{80, 25}, TPoint{132, 43}, TPoint{60, 15}}) {
    TMemoryScreen other(size.x, size.y);
    TApplication otherApp(other);
    TView* slot = nullptr;
    reportOutputContext there{*otherApp.deskTop, printer, messages, "", slot};
    makeReport(there, {true, false, false}, "", "Roster Report", numberedLines(30));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getBounds(), reportWindowBounds(otherApp.deskTop->getExtent())) << size.x << "x" << size.y;
    closeReportWindow(slot);
  }
}

// A terminal that shrinks and grows again: after each resize the window is
// at its own place cut to the new desktop, so nothing a smaller terminal
// took is kept when it grows back.
TEST_F(FileViewerTest, TheWindowTakesItsPlaceAgainWheneverTheTerminalIsResized) {
  struct resizeCase {
    TPoint terminal;
    TRect expected;
    const char* rightCorner;  // the frame's top right corner, screen row 1, when in sight
  };
  const resizeCase cases[] = {
      {{79, 25}, TRect(-1, 0, 80, 23), nullptr},  {{80, 25}, TRect(-1, 0, 81, 23), nullptr},
      {{10, 5}, TRect(-1, 0, 21, 6), nullptr},    {{80, 25}, TRect(-1, 0, 81, 23), nullptr},
      {{132, 43}, TRect(0, 0, 82, 23), "\u2557"}, {{60, 15}, TRect(-1, 0, 61, 13), nullptr},
      {{100, 24}, TRect(0, 0, 82, 22), "\u2557"}, {{80, 25}, TRect(-1, 0, 81, 23), nullptr},
  };
  fileViewer* window = show(30);
  ASSERT_NE(window, nullptr);
  for (const resizeCase& c : cases) {
    screen.pushCheck([&] { screen.resize(c.terminal.x, c.terminal.y); });
    screen.pushKey(kbNoKey);
    screen.pushCheck([&] {
      SCOPED_TRACE(std::to_string(c.terminal.x) + " x " + std::to_string(c.terminal.y));
      EXPECT_EQ(window->getBounds(), c.expected);
      if (c.rightCorner) {
        EXPECT_EQ(screen.text(c.expected.b.x - 1, 1, 1), c.rightCorner);
      }
    });
  }
  screen.pushCommand(cmQuit);
  app.run();
  // The interior follows the frame: back at 80 x 25 it shows 80 columns of
  // 21 lines again.
  EXPECT_EQ(window->interior()->size, (TPoint{80, 21}));
}

TEST_F(FileViewerTest, TheSlotIsClearedHoweverTheWindowGoes) {
  struct closeCase {
    const char* what;
    std::function<void(TMemoryScreen&)> close;
  };
  const closeCase cases[] = {
      {"the close icon", [](TMemoryScreen& s) { s.pushClick(3, 1); }},
      {"Alt-F3", [](TMemoryScreen& s) { s.pushKey(kbAltF3); }},
  };
  for (const closeCase& c : cases) {
    show(10);
    ASSERT_NE(reportWindow, nullptr);
    c.close(screen);
    app.run();
    EXPECT_EQ(reportWindow, nullptr) << c.what;
    EXPECT_EQ(app.deskTop->firstThat([](TView* v) { return dynamic_cast<fileViewer*>(v) != nullptr; }), nullptr)
        << c.what;
  }

  show(10);
  closeReportWindow(reportWindow);
  EXPECT_EQ(reportWindow, nullptr);
  EXPECT_EQ(app.deskTop->firstThat([](TView* v) { return dynamic_cast<fileViewer*>(v) != nullptr; }), nullptr);
  closeReportWindow(reportWindow);  // nothing open: nothing happens
  EXPECT_EQ(reportWindow, nullptr);
}

}  // namespace
