// SCORELOFT_SCREEN picks the palette of the real program: the menu bar's hot
// letters are red in colour, and a monochrome screen shows them by
// attributes alone (reverse video and bold, no colour of their own).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tmuxSession.h"

namespace {

// The first row of the screen, with its escape sequences, once the program
// has drawn its status line.
std::string menuBarRow(const std::vector<std::string>& env) {
  char pattern[] = "/tmp/sl-e2e-mode-XXXXXX";
  if (!mkdtemp(pattern)) return "no directory";
  std::string row;
  {
    tmuxSession session({SCORELOFT_BINARY}, 80, 25, pattern, env);
    if (session.started() && session.waitForText("Game: NONE")) {
      std::istringstream in(session.captureStyled());
      std::getline(in, row);
    } else {
      row = "the program did not start: " + session.capture();
    }
    session.sendKeys({"M-x"});
    session.waitForExit();
  }
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
  return row;
}

TEST(ScreenModeE2E, TheVariableChoosesThePalette) {
  if (!tmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  const std::string red = "\x1b[31m", reverse = "\x1b[7m";
  struct row {
    const char* setting;  // nullptr: not set
    bool colour;
  };
  for (const row& r : {row{nullptr, true}, row{"color", true}, row{"mono", false}, row{"purple", true}}) {
    SCOPED_TRACE(r.setting ? r.setting : "(unset)");
    std::vector<std::string> env{"LANG=C.UTF-8", "LC_ALL=C.UTF-8", "TERM=screen"};
    if (r.setting) env.push_back(std::string("SCORELOFT_SCREEN=") + r.setting);
    std::string bar = menuBarRow(env);
    ASSERT_NE(bar.find("eam"), std::string::npos) << bar;
    EXPECT_EQ(bar.find(red) != std::string::npos, r.colour) << bar;
    EXPECT_EQ(bar.find(reverse) != std::string::npos, !r.colour) << bar;
  }
}

}  // namespace
