// The real program in a real terminal (tmux): it starts, shows its screen,
// opens its menus, help and Change Dir, ends on Alt-X and leaves the
// terminal as it found it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "e2eFixture.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

using std::chrono::seconds;

// The program in tmux, run from a shell line that prints markers around it
// so the terminal's state afterwards can be read: the exit status and the
// tty settings.
class Terminal : public e2eTest {
 protected:
  void launch(int width = 80, int height = 25) {
    // The shell waits for a key before starting the program, so that tmux
    // has settled the pane's size and the line before it stays on the
    // normal screen; after the program it prints the exit status and the
    // two tty flags that a program in raw mode turns off, and stays.
    // TERM is fixed so that the mouse bytes the tests type are the ones the
    // terminal description promises (the X10 form of "screen").
    std::string line = std::string("TERM=screen; export TERM; printf 'BEFORE\\n'; read go; '") + SCORELOFT_BINARY +
                       "'; echo \"EXIT=$?\"; stty -a | tr ' ;' '\\n\\n' | grep -x -E -e '-?icanon' -e '-?echo' "
                       "| tr -d '\\n'; echo; exec sleep 120";
    session = std::make_unique<tmuxSession>(std::vector<std::string>{"sh", "-c", line}, width, height, dataDir,
                                            std::vector<std::string>{"LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
    ASSERT_TRUE(session->started());
    ASSERT_TRUE(session->waitForText("BEFORE")) << session->capture();
    session->sendKeys({"Enter"});
    ASSERT_TRUE(session->waitForText("SCORELOFT")) << session->capture();
    ASSERT_TRUE(session->waitForText("Game: NONE")) << session->capture();
  }

  std::vector<std::string> rows() { return session->captureRows(); }
};

TEST_F(Terminal, StartsWithTitleMenusAndStatusLine) {
  launch();
  std::vector<std::string> r = rows();
  ASSERT_GE(r.size(), 25u);
  EXPECT_EQ(r[0], "  Team      Game      Player      Enter      Report      Help");
  EXPECT_NE(r[8].find("SCORELOFT"), std::string::npos);
  EXPECT_EQ(r[8].find("SCORELOFT"), r[8].find("\u2592") + 30 * 3) << r[8];  // 30 shade cells before it
  EXPECT_EQ(r[24].rfind(" F1 Help  Alt-X Exit | Team: NONE", 0), 0u) << r[24];
  EXPECT_NE(r[24].find(" Game: NONE"), std::string::npos);
}

TEST_F(Terminal, EachMenuOpensAndCloses) {
  launch();
  struct menu {
    const char* key;
    const char* item;
  };
  for (menu m : {menu{"M-t", "Change Dir..."}, menu{"M-g", "Display Schedule..."}, menu{"M-p", "Display Roster..."},
                 menu{"M-e", "Pitching Stats..."}, menu{"M-r", "Close Report"}, menu{"M-h", "Help on help"}}) {
    session->sendKeys({m.key});
    EXPECT_TRUE(session->waitForText(m.item)) << m.key << "\n" << session->capture();
    session->sendKeys({"Escape"});
    EXPECT_TRUE(session->waitForGone(m.item)) << m.key << "\n" << session->capture();
  }
}

TEST_F(Terminal, AltXEndsTheProgramAndRestoresTheTerminal) {
  launch();
  session->sendKeys({"M-x"});
  ASSERT_TRUE(session->waitForText("EXIT=0")) << session->capture();
  ASSERT_TRUE(session->waitForText("echo")) << session->capture();
  std::string screen = session->capture();
  // Back on the normal screen, where the line before the program still stands.
  EXPECT_NE(screen.find("BEFORE"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("SCORELOFT"), std::string::npos) << screen;
  EXPECT_EQ(session->paneFormat("#{alternate_on}"), "0");
  EXPECT_EQ(session->paneFormat("#{cursor_flag}"), "1");
  EXPECT_EQ(session->paneFormat("#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}"), "000");
  // Line editing and echo are back on.
  EXPECT_NE(screen.find("icanonecho"), std::string::npos) << screen;
}

TEST_F(Terminal, LargerTerminalKeepsTheStatusViewsAtTheRightEdge) {
  launch(120, 35);
  std::vector<std::string> r = rows();
  ASSERT_GE(r.size(), 35u);
  const std::string& bottom = r[34];
  EXPECT_NE(bottom.find("| Team: NONE"), std::string::npos) << bottom;
  // 120 - 59 = 61: the team view's first column.
  EXPECT_EQ(bottom.find("| Team: NONE"), 61u) << bottom;
  EXPECT_EQ(bottom.find(" Game: NONE"), 91u) << bottom;
  session->sendKeys({"M-x"});
  EXPECT_TRUE(session->waitForText("EXIT=0"));
}

TEST_F(Terminal, F1ShowsHelpAndEscClosesIt) {
  launch();
  // Team menu, on Remove...: its topic.
  session->sendKeys({"M-t", "Down", "Down", "Down", "Down", "F1"});
  ASSERT_TRUE(session->waitForText("Deletes a team of the current directory")) << session->capture();
  EXPECT_NE(session->capture().find("Team | Remove..."), std::string::npos);
  // F1 inside the help window opens no second one; Esc closes the one.
  session->sendKeys({"F1"});
  session->sendKeys({"Escape"});
  ASSERT_TRUE(session->waitForGone("Deletes a team of the current directory")) << session->capture();
  session->sendKeys({"Escape"});
  ASSERT_TRUE(session->waitForGone("Change Dir...")) << session->capture();
  // Help | Index.
  session->sendKeys({"M-h", "Enter"});
  EXPECT_TRUE(session->waitForText("Help Index")) << session->capture();
  session->sendKeys({"Escape"});
  EXPECT_TRUE(session->waitForGone("Help Index")) << session->capture();
}

TEST_F(Terminal, ChangeDirMovesToTheChosenDirectory) {
  std::filesystem::create_directory(dataDir + "/season96");
  launch();
  session->sendKeys({"M-t", "c"});
  ASSERT_TRUE(session->waitForText("Change Directory")) << session->capture();
  EXPECT_TRUE(session->waitForText(dataDir)) << session->capture();
  EXPECT_NE(session->capture().find("season96"), std::string::npos) << session->capture();
  // F1 in the dialog: its own topic, over the dialog.
  session->sendKeys({"F1"});
  ASSERT_TRUE(session->waitForText("Nothing changes until you press OK.")) << session->capture();
  session->sendKeys({"Escape"});
  ASSERT_TRUE(session->waitForGone("Nothing changes until you press OK.")) << session->capture();
  session->sendText("season96");
  session->sendKeys({"Enter"});
  ASSERT_TRUE(session->waitForGone("Change Directory")) << session->capture();
  // Opened again, the dialog starts in the new directory.
  session->sendKeys({"M-t", "c"});
  ASSERT_TRUE(session->waitForText(dataDir + "/season96")) << session->capture();
  session->sendKeys({"Escape"});
  ASSERT_TRUE(session->waitForGone("Change Directory")) << session->capture();
  session->sendKeys({"M-x"});
  EXPECT_TRUE(session->waitForText("EXIT=0")) << session->capture();
}

// A mouse report in the X10 form as send-keys arguments.
std::vector<std::string> mouseBytes(int button, int column, int row) { return hexKeys(x10Mouse(button, column, row)); }

TEST_F(Terminal, OnlyTheLeftButtonActs) {
  launch();
  // The middle button on "F1 Help" of the status line, and the right one on
  // "Team" of the menu bar, do nothing...
  session->sendKeys(mouseBytes(1, 3, 25));
  session->sendKeys(mouseBytes(3, 3, 25));
  session->sendKeys(mouseBytes(2, 4, 1));
  session->sendKeys(mouseBytes(3, 4, 1));
  // ... the left one opens the Team menu (had the others done anything, it
  // would be on the screen before this) ...
  session->sendKeys(mouseBytes(0, 4, 1));
  session->sendKeys(mouseBytes(3, 4, 1));
  ASSERT_TRUE(session->waitForText("Change Dir...")) << session->capture();
  std::string menu = session->capture();
  EXPECT_EQ(menu.find("Using help"), std::string::npos) << menu;
  // ... a right click on Exit does not choose it: the Esc after it finds
  // the program still there and closes the box ...
  session->sendKeys(mouseBytes(2, 5, 12));
  session->sendKeys(mouseBytes(3, 5, 12));
  session->sendKeys({"Escape"});
  ASSERT_TRUE(session->waitForGone("Change Dir...")) << session->capture();
  EXPECT_EQ(session->capture().find("EXIT="), std::string::npos);
  // ... and a left click on Exit does.
  session->sendKeys(mouseBytes(0, 4, 1));
  session->sendKeys(mouseBytes(3, 4, 1));
  ASSERT_TRUE(session->waitForText("Change Dir...")) << session->capture();
  session->sendKeys(mouseBytes(0, 5, 12));
  session->sendKeys(mouseBytes(3, 5, 12));
  EXPECT_TRUE(session->waitForText("EXIT=0")) << session->capture();
}

}  // namespace
