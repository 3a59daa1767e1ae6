// SCORELOFT_SCREEN picks the palette of the real program: the menu bar's hot
// letters are red in colour, and a monochrome screen shows them by
// attributes alone (reverse video and bold, no colour of their own).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/tmuxSession.h"

namespace {

// Whether one of the SGR sequences (ESC [ ... m) of `row` sets `param`.
bool setsParameter(const std::string& row, const std::string& param) {
  for (size_t at = row.find("\x1b["); at != std::string::npos; at = row.find("\x1b[", at + 1)) {
    size_t end = row.find('m', at);
    if (end == std::string::npos) break;
    std::istringstream params(row.substr(at + 2, end - at - 2));
    for (std::string p; std::getline(params, p, ';');)
      if (p == param) return true;
  }
  return false;
}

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
    EXPECT_EQ(setsParameter(bar, "31"), r.colour) << bar;  // red
    EXPECT_EQ(setsParameter(bar, "7"), !r.colour) << bar;  // reverse video
  }
}

}  // namespace
