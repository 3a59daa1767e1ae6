// The program under the terminal types people use (xterm, tmux, screen, the
// Linux console) and at the sizes they use: clicks in both mouse forms, the
// layout at 80 x 24 and larger, a zoomed help window, and the notice on a
// terminal smaller than 80 x 24.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "e2eFixture.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

// The program in tmux under TERM=`term`, in a data directory of its own.
class TerminalKind : public e2eTest {
 protected:
  // Starts the program once tmux has settled the pane's size; waits for
  // `ready` on its screen.
  void launch(const std::string& term, int width, int height, const std::string& ready = "SCORELOFT") {
    std::string line = "TERM=" + term + "; export TERM; printf 'BEFORE\\n'; read go; exec '" +
                       std::string(SCORELOFT_BINARY) + "'";
    session = std::make_unique<tmuxSession>(std::vector<std::string>{"sh", "-c", line}, width, height, dataDir,
                                            std::vector<std::string>{"LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
    ASSERT_TRUE(session->started());
    ASSERT_TRUE(session->waitForText("BEFORE")) << session->capture();
    session->sendKeys({"Enter"});
    ASSERT_TRUE(session->waitForText(ready)) << term << "\n" << session->capture();
  }

  // A left click at 1-based (column, row) in the SGR form: press, release.
  void sgrClick(int column, int row) {
    std::string at = std::to_string(column) + ";" + std::to_string(row);
    session->sendKeys(hexKeys("\x1b[<0;" + at + "M"));
    session->sendKeys(hexKeys("\x1b[<0;" + at + "m"));
  }
  // The same in the older form: button, column and row, each plus 32.
  void oldClick(int column, int row) {
    for (int button : {0, 3})
      session->sendKeys(hexKeys(x10Mouse(button, column, row)));
  }
};

// "Game" is at columns 13-16 of the menu bar (1-based).
TEST_F(TerminalKind, AClickOnTheGameMenuOpensItUnderEveryTerminalType) {
  for (const char* term : {"xterm-256color", "tmux-256color", "screen", "linux"}) {
    SCOPED_TRACE(term);
    launch(term, 80, 25);
    sgrClick(13, 1);
    EXPECT_TRUE(session->waitForText("Display Schedule...")) << term << "\n" << session->capture();
    session->sendKeys({"Escape"});
    EXPECT_TRUE(session->waitForGone("Display Schedule...")) << session->capture();
    oldClick(13, 1);
    EXPECT_TRUE(session->waitForText("Display Schedule...")) << term << " (older form)\n" << session->capture();
    session->sendKeys({"Escape"});
    EXPECT_TRUE(session->waitForGone("Display Schedule...")) << session->capture();
    session.reset();
  }
}

TEST_F(TerminalKind, TheStatusLineIsOnTheLastRowAtEverySize) {
  struct sizeCase {
    int width, height;
  };
  for (sizeCase c : {sizeCase{80, 24}, sizeCase{100, 40}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    launch("xterm-256color", c.width, c.height);
    ASSERT_TRUE(session->waitForText("Game: NONE")) << session->capture();
    std::vector<std::string> rows = session->captureRows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(c.height)) << session->capture();
    EXPECT_EQ(rows[0], "  Team      Game      Player      Enter      Report      Help");
    EXPECT_EQ(rows.back().rfind(" F1 Help  Alt-X Exit", 0), 0u) << rows.back();
    EXPECT_NE(rows.back().find("| Team: NONE"), std::string::npos) << rows.back();
    EXPECT_NE(rows.back().find(" Game: NONE"), std::string::npos) << rows.back();
    EXPECT_EQ(session->capture().find("This program is made"), std::string::npos);
    session.reset();
  }
}

TEST_F(TerminalKind, AZoomedHelpWindowLeavesTheMenuBarAndTheStatusLineAlone) {
  launch("xterm-256color", 80, 24);
  std::vector<std::string> before = session->captureRows();
  session->sendKeys({"F1"});
  ASSERT_TRUE(session->waitForText("Help Index")) << session->capture();
  session->sendKeys({"F5"});
  // Zoomed, the frame's top is on row 1 and its bottom on row 22.
  ASSERT_TRUE(session->waitFor([](const std::string& s) {
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1) rows.push_back(s.substr(start, nl - start));
    return rows.size() >= 23 && rows[1].rfind("\u2554", 0) == 0 && rows[22].rfind("\u255a", 0) == 0;
  })) << session->capture();
  std::vector<std::string> zoomed = session->captureRows();
  EXPECT_EQ(zoomed[0], before[0]);
  EXPECT_EQ(zoomed.back(), before.back());
}

// Small at the start or shrunk while the program runs: the notice is on the
// bottom row and takes no keys, so Alt-T opens the Team menu at once and the
// notice goes; it is not said again.
TEST_F(TerminalKind, ASmallTerminalSaysOnceWhatSizeTheProgramIsMadeFor) {
  for (bool atStart : {true, false}) {
    SCOPED_TRACE(atStart ? "small at the start" : "shrunk while running");
    if (atStart) {
      launch("xterm-256color", 70, 20, "This program is made");
    } else {
      launch("xterm-256color", 80, 25);
      session->resize(70, 20);
      ASSERT_TRUE(session->waitForText("This program is made")) << session->capture();
    }
    EXPECT_NE(session->captureRows().back().find("This program is made for a terminal of 80 x 24 or larger."),
              std::string::npos)
        << session->capture();
    session->sendKeys({"M-t"});
    ASSERT_TRUE(session->waitForText("Change Dir...")) << session->capture();
    EXPECT_EQ(session->capture().find("This program is made"), std::string::npos) << session->capture();
    session->sendKeys({"Escape"});
    ASSERT_TRUE(session->waitForGone("Change Dir...")) << session->capture();
    std::vector<std::string> rows = session->captureRows();
    ASSERT_EQ(rows.size(), 20u);
    // Narrower than 80 columns, the team and game views cover part of the hints.
    EXPECT_EQ(rows.back().rfind(" F1 Help", 0), 0u) << rows.back();
    EXPECT_NE(rows.back().find("Game: NONE"), std::string::npos) << rows.back();
    EXPECT_EQ(rows[0].rfind("  Team      Game", 0), 0u) << rows[0];
    session->resize(80, 25);
    session->resize(60, 18);
    ASSERT_TRUE(session->waitFor([&](const std::string&) { return session->captureRows().size() == 18u; }))
        << session->capture();
    session->sendKeys({"M-t"});
    ASSERT_TRUE(session->waitForText("Change Dir...")) << session->capture();
    EXPECT_EQ(session->capture().find("This program is made"), std::string::npos) << session->capture();
    session->sendKeys({"Escape"});
    ASSERT_TRUE(session->waitForGone("Change Dir...")) << session->capture();
    session->sendKeys({"M-x"});
    ASSERT_TRUE(session->waitForExit()) << session->capture();
    session.reset();
  }
}

// A press on the help window's title whose release never comes (a lost
// event): the window follows the mouse, Esc puts it back and the keys work
// again; another time F5 ends the drag and zooms the window at once.
TEST_F(TerminalKind, AKeyEndsADragWhoseReleaseNeverCame) {
  launch("xterm-256color", 80, 25);
  session->sendKeys({"F1"});
  ASSERT_TRUE(session->waitForText("Help Index")) << session->capture();
  auto frameTopAt = [](int row, int column) {
    return [row, column](const std::string& s) {
      std::vector<std::string> rows;
      size_t start = 0;
      for (size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1)
        rows.push_back(s.substr(start, nl - start));
      std::string shade;
      for (int i = 0; i < column; ++i) shade += "\u2592";
      // The frame is single while the window is being dragged.
      return static_cast<int>(rows.size()) > row &&
             (rows[row].rfind(shade + "\u2554", 0) == 0 || rows[row].rfind(shade + "\u250c", 0) == 0);
    };
  };
  ASSERT_TRUE(session->waitFor(frameTopAt(2, 1))) << session->capture();
  session->sendText("\x1b[<0;30;3M");   // press on the title row
  session->sendText("\x1b[<32;30;5M");  // moved with the button held; no release follows
  ASSERT_TRUE(session->waitFor(frameTopAt(4, 1))) << session->capture();
  session->sendKeys({"Escape"});
  ASSERT_TRUE(session->waitFor(frameTopAt(2, 1))) << session->capture();
  session->sendKeys({"Escape"});
  ASSERT_TRUE(session->waitForGone("Help Index")) << session->capture();

  session->sendKeys({"F1"});
  ASSERT_TRUE(session->waitFor(frameTopAt(2, 1))) << session->capture();
  session->sendText("\x1b[<0;40;3M");  // elsewhere on the title: no double click
  session->sendText("\x1b[<32;40;5M");
  ASSERT_TRUE(session->waitFor(frameTopAt(4, 1))) << session->capture();
  session->sendKeys({"F5"});  // ends the drag and zooms the window
  ASSERT_TRUE(session->waitFor(frameTopAt(1, 0))) << session->capture();
  session->sendKeys({"Escape"});
  EXPECT_TRUE(session->waitForGone("Help Index")) << session->capture();
}

// A terminal that cannot move the cursor gets one line on standard error
// and status 1, and nothing is drawn on it: TERM=dumb, and descriptions of
// a printer and of a glass tty compiled for the test (when tic is there). A
// name without any description is still taken as an xterm.
TEST_F(TerminalKind, ATerminalThatCannotMoveTheCursorIsRefusedWithOneLine) {
  std::vector<std::string> terms = {"dumb"};
  std::string terminfo = dataDir + "/terminfo";
  {
    std::ofstream src(dataDir + "/kinds.src");
    src << "sl-printer|a printing terminal,\n\thc, os, cols#132,\n\tbel=^G, cr=\\r, ind=\\n,\n"
        << "sl-glass|a glass tty,\n\tgn, am, cols#80, lines#24,\n\tbel=^G, cr=\\r, cud1=\\n, ind=\\n,\n";
  }
  std::string tic = "tic -o '" + terminfo + "' '" + dataDir + "/kinds.src' >/dev/null 2>&1";
  if (std::system(tic.c_str()) == 0) terms.insert(terms.end(), {"sl-printer", "sl-glass"});
  for (const std::string& term : terms) {
    SCOPED_TRACE(term);
    std::string line = "TERM=" + term + "; TERMINFO='" + terminfo + "'; export TERM TERMINFO; '" + SCORELOFT_BINARY +
                       "' 2>err; echo \"status=$?\"; cat err";
    session = std::make_unique<tmuxSession>(std::vector<std::string>{"sh", "-c", line + "; sleep 30"}, 120, 25, dataDir,
                                            std::vector<std::string>{"LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
    ASSERT_TRUE(session->started());
    ASSERT_TRUE(session->waitForText("status=")) << session->capture();
    // The error stream's line is shown after the status, by a command of its own.
    EXPECT_TRUE(session->waitForText("cannot move the cursor")) << session->capture();
    std::vector<std::string> rows = session->captureRows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "status=1") << session->capture();  // nothing drawn before it
    EXPECT_EQ(rows[1],
              "scoreloft: the terminal (TERM=" + term + ") cannot move the cursor; use 'scoreloft report ...' instead.")
        << session->capture();
    EXPECT_EQ(rows.size() > 2 ? rows[2] : "", "");
    session.reset();
  }
  launch("sl-no-such-terminal", 80, 25);
}

}  // namespace
