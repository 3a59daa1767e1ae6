// The program where terminals and directories are not as expected: a
// terminal resized down to a few cells and back with a dialog open, the
// plain C locale and a vt100, and a data directory the user may not write.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2eFixture.h"
#include "support/scratchDir.h"
#include "support/tmuxSession.h"
#include "terminalCoach.h"

namespace {

using screenRows = std::vector<std::vector<std::string>>;

// The screen as rows of cells, one UTF-8 character each (everything the
// program draws is one column wide).
screenRows cells(const std::vector<std::string>& rows) {
  screenRows out;
  for (const std::string& row : rows) {
    std::vector<std::string> r;
    for (size_t i = 0; i < row.size();) {
      size_t n = 1;
      unsigned char c = static_cast<unsigned char>(row[i]);
      if (c >= 0xf0) n = 4;
      else if (c >= 0xe0) n = 3;
      else if (c >= 0xc0) n = 2;
      r.push_back(row.substr(i, n));
      i += n;
    }
    out.push_back(r);
  }
  return out;
}

// Where the top left corner of the dialog frame is; {-1, -1} when none.
std::pair<int, int> dialogCorner(const screenRows& s) {
  for (size_t y = 0; y < s.size(); ++y)
    for (size_t x = 0; x < s[y].size(); ++x)
      if (s[y][x] == "\u2554") return {static_cast<int>(y), static_cast<int>(x)};
  return {-1, -1};
}

std::string joined(const screenRows& s) {
  std::string out;
  for (const auto& row : s) {
    for (const std::string& c : row) out += c;
    out += "\n";
  }
  return out;
}

class Robustness : public e2eTest {
 protected:
  void TearDown() override {
    e2eTest::TearDown();
    ::chmod(data.path().c_str(), 0700);
  }

  // Starts `argv` in an 80 x 25 terminal in the data directory.
  void launch(const std::vector<std::string>& argv) {
    session = std::make_unique<tmuxSession>(argv, 80, 25, data.path());
    ASSERT_TRUE(session->started());
    coach = std::make_unique<terminalCoach>(*session, data.path());
    ASSERT_TRUE(coach->shown("Game: NONE"));
  }
  // The program with exactly these locale and terminal settings.
  std::vector<std::string> program(const std::string& lang, const std::string& term) {
    return {"env", "-u", "LC_ALL", "-u", "LC_CTYPE", "LANG=" + lang, "TERM=" + term, SCORELOFT_BINARY};
  }
};

TEST_F(Robustness, ADialogLivesThroughEveryTerminalSizeAndIsWholeAgainAt80x25) {
  ASSERT_NO_FATAL_FAILURE(launch(program("C.UTF-8", "screen")));
  ASSERT_TRUE(coach->opens("M-t", "a", "Add Team"));
  coach->type("Blue");
  ASSERT_TRUE(coach->shown("Team Name:  Blue"));
  const screenRows before = cells(session->captureRows());
  const auto [top, left] = dialogCorner(before);
  ASSERT_GE(top, 0) << joined(before);

  struct size {
    int width, height;
  };
  for (size s : {size{100, 40}, size{80, 24}, size{40, 12}, size{10, 5}, size{80, 25}}) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    session->resize(s.width, s.height);
    // The program has drawn the new size: its rows, the menu bar on the
    // first, and from 80 x 24 up the status line (of a dialog) on the last.
    EXPECT_TRUE(session->waitFor([&](const std::string&) {
      std::vector<std::string> rows = session->captureRows();
      if (rows.size() != static_cast<size_t>(s.height) || rows[0].rfind("  Team", 0) != 0) return false;
      return s.width < 80 || s.height < 24 || rows.back().rfind(" F1 Help  F2 Store", 0) == 0;
    })) << session->capture();
    EXPECT_EQ(session->paneFormat("#{pane_dead}"), "0") << session->capture();
  }

  // Back at 80 x 25 the screen is the one before, with the dialog whole
  // (wherever the smaller sizes have moved it) and the desktop around it.
  auto redrawn = [&](const screenRows& now) {
    const auto [y, x] = dialogCorner(now);
    if (y < 0 || now.size() != before.size()) return false;
    const int height = 9, width = 49;  // the Add Team dialog
    for (size_t r = 0; r < now.size(); ++r) {
      if (now[r].size() != before[r].size()) return false;
      for (size_t c = 0; c < now[r].size(); ++c) {
        const int ri = static_cast<int>(r), ci = static_cast<int>(c);
        const bool inNow = ri >= y && ri < y + height && ci >= x && ci < x + width;
        const bool inBefore = ri >= top && ri < top + height && ci >= left && ci < left + width;
        std::string want = inNow ? before[ri - y + top][ci - x + left] : inBefore ? "\u2592" : before[r][c];
        if (now[r][c] != want) return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(session->waitFor([&](const std::string&) { return redrawn(cells(session->captureRows())); }))
      << "before:\n" << joined(before) << "now:\n" << session->capture();
  // The dialog still has what was typed and goes on.
  coach->type(" Sox");
  coach->keys({"Enter"});
  EXPECT_TRUE(coach->shown("Team: Blue Sox"));
  coach->keys({"M-x"});
  EXPECT_TRUE(session->waitForExit()) << session->capture();
}

TEST_F(Robustness, ThePlainLocaleAndAVt100OpenTheMenusAndDialogs) {
  struct setting {
    const char *lang, *term;
  };
  for (setting s : {setting{"C", "screen"}, setting{"C.UTF-8", "vt100"}, setting{"C", "vt100"}}) {
    SCOPED_TRACE(std::string("LANG=") + s.lang + " TERM=" + s.term);
    ASSERT_NO_FATAL_FAILURE(launch(program(s.lang, s.term)));
    coach->keys({"M-t"});
    ASSERT_TRUE(coach->shown("Change Dir..."));
    coach->keys({"Escape"});
    ASSERT_TRUE(coach->gone("Change Dir..."));
    ASSERT_TRUE(coach->opens("M-t", "a", "Team Name:"));
    EXPECT_TRUE(coach->shown("Add Team"));
    // In the C locale the terminal takes ASCII only: frames and shading
    // come from its own line-drawing set, never as UTF-8 bytes.
    if (std::string(s.lang) == "C") {
      const std::string screen = session->capture();
      auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
      EXPECT_TRUE(std::all_of(screen.begin(), screen.end(), ascii)) << screen;
    }
    coach->type("Blue Sox");
    coach->keys({"Enter"});
    EXPECT_TRUE(coach->shown("Team: Blue Sox"));
    coach->keys({"M-x"});
    EXPECT_TRUE(session->waitForExit()) << session->capture();
    EXPECT_TRUE(std::filesystem::exists(data.file("SLTM001.SLT")));
    std::filesystem::remove(data.file("SLTM001.SLT"));
    std::filesystem::remove(data.file("SLRPTS.RPT"));
    session.reset();
  }
}

#ifdef SCORELOFT_DEMO_SEASON

// Every file of `dir` with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    files[e.path().filename().string()] = fileText(e.path().string());
  return files;
}

TEST_F(Robustness, InADirectoryThatCannotBeWrittenEverySaveSaysSoAndNothingIsLost) {
  std::string make = std::string("'") + SCORELOFT_DEMO_SEASON + "' '" + data.path() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  // Root writes anywhere: as root the program runs as the user nobody, in
  // a directory that stays root's.
  std::vector<std::string> argv = program("C.UTF-8", "screen");
  // Reports are made in a temporary file; without TMP that would be the
  // data directory too.
  argv.insert(argv.end() - 1, "TMP=/tmp");
  ScratchDir bin{"sl-e2e-bin", "/tmp"};
  if (::geteuid() == 0) {
    // A copy of the program that nobody may run, wherever the build is.
    ASSERT_TRUE(bin.made());
    const std::string program = bin.file("scoreloft");
    std::error_code ec;
    std::filesystem::copy_file(SCORELOFT_BINARY, program, ec);
    ASSERT_FALSE(ec) << ec.message();
    ASSERT_EQ(::chmod(bin.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    argv.back() = program;
    std::vector<std::string> drop = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    std::string probe = "setpriv --reuid=65534 --regid=65534 --clear-groups test -x '" + program + "' 2>/dev/null";
    if (std::system(probe.c_str()) != 0) GTEST_SKIP() << "cannot run the program as the user nobody here";
    argv.insert(argv.begin(), drop.begin(), drop.end());
    ASSERT_EQ(::chmod(data.path().c_str(), 0755), 0);
  } else {
    ASSERT_EQ(::chmod(data.path().c_str(), 0555), 0);
  }
  const std::map<std::string, std::string> before = snapshot(data.path());
  ASSERT_EQ(before.count("SLTM001.SLT"), 1u);
  ASSERT_NO_FATAL_FAILURE(launch(argv));

  // Each refused save says so in its own words, and the program goes on.
  auto refused = [&](const std::string& message) {
    EXPECT_TRUE(coach->says(message));
    coach->keys({"Enter"});
    EXPECT_TRUE(coach->stopsSaying(message));
  };
  ASSERT_TRUE(coach->opens("M-t", "a", "Add Team"));
  coach->type("Blue Sox");
  coach->keys({"Enter"});
  refused("Unable to add team.  Check the disk.");
  coach->keys({"Escape"});
  ASSERT_TRUE(coach->gone("Add Team"));

  coach->keys({"M-t", "s"});
  ASSERT_TRUE(coach->shown("Select team:"));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->shown("Team: Lakeside Loons"));
  ASSERT_TRUE(coach->opens("M-p", "a", "Add Player to Roster"));
  coach->fields({"Zed"});
  coach->type("Young");
  coach->keys({"Enter"});
  refused("Unable to update team information.  Check the disk.");
  coach->keys({"Escape"});
  ASSERT_TRUE(coach->gone("Add Player to Roster"));

  // A rename stops at the first game file it cannot write; the roster
  // keeps the old name.
  ASSERT_TRUE(coach->opens("M-p", "e", "Select player:"));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->shown("Edit Player Name"));
  coach->type("Tommy");
  coach->keys({"Enter"});
  refused("Unable to update game information.  Check the disk.");
  ASSERT_TRUE(coach->gone("Edit Player Name"));
  ASSERT_TRUE(coach->opens("M-p", "e", "Select player:"));
  EXPECT_TRUE(coach->shown("Baker, Tom "));
  EXPECT_EQ(session->capture().find("Tommy"), std::string::npos) << session->capture();
  coach->keys({"Escape"});
  ASSERT_TRUE(coach->gone("Select player:"));

  ASSERT_TRUE(coach->opens("M-g", "a", "Add Game to Schedule"));
  coach->fields({"Owls", "5/30/26"});
  coach->keys({"M-o"});
  refused("Unable to add game.  Check the disk.");
  coach->keys({"Escape"});
  ASSERT_TRUE(coach->gone("Add Game to Schedule"));

  coach->keys({"M-g", "s"});
  ASSERT_TRUE(coach->shown("Select game:"));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->gone("Select game:"));
  coach->keys({"M-e", "g"});
  // A game at a neutral site first asks who batted first.
  ASSERT_TRUE(session->waitFor([](const std::string& s) {
    return s.find("bat first?") != std::string::npos || s.find("Innings Played:") != std::string::npos;
  })) << session->capture();
  if (session->capture().find("bat first?") != std::string::npos) coach->keys({"Enter"});
  ASSERT_TRUE(coach->shown("Enter Number of Innings Played:"));
  coach->keys({"Enter"});
  ASSERT_TRUE(coach->shown("Inning Scores"));
  coach->keys({"Enter"});
  refused("Unable to update game information.  Check the disk.");
  coach->keys({"M-e", "h"});
  ASSERT_TRUE(coach->pickPlayer(0, ""));
  coach->keys({"M-o"});
  refused("Unable to update game information.  Check the disk.");
  coach->keys({"Escape", "Escape"});
  ASSERT_TRUE(coach->gone("Select player:"));

  // The roster report still shows, though neither its options nor its
  // file can be kept.
  coach->keys({"M-p", "d"});
  ASSERT_TRUE(coach->shown("Display Roster Options"));
  // File on beside the Screen of the standard options; then OK.
  coach->keys({"Down", "Down", "Space", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Space"});
  refused("Unable to update report information.  Check the disk.");
  ASSERT_TRUE(coach->shown("Report File Name"));
  coach->type("ROSTER.TXT");
  coach->keys({"Enter"});
  refused("Unable to create file.  Illegal file name or disk problem.");
  // The name is asked again; Esc gives the report up.
  ASSERT_TRUE(coach->shown("Report File Name"));
  coach->keys({"Escape"});
  ASSERT_TRUE(coach->gone("Report File Name"));
  // Once more to the screen alone: the options come back as chosen last
  // time, though they could not be kept on disk.
  coach->keys({"M-p", "d"});
  ASSERT_TRUE(coach->shown("Display Roster Options"));
  EXPECT_TRUE(coach->shown("[X] Screen"));
  EXPECT_TRUE(coach->shown("[X] File..."));
  coach->keys({"Down", "Down", "Space", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Space"});
  refused("Unable to update report information.  Check the disk.");
  ASSERT_TRUE(coach->shown(" Roster Report "));

  coach->keys({"M-x"});
  ASSERT_TRUE(session->waitForExit()) << session->capture();
  EXPECT_EQ(snapshot(data.path()), before);
}

#endif  // SCORELOFT_DEMO_SEASON

}  // namespace
