// The terminal back end, tried on the kit demo inside a private tmux
// server: it draws, clips to a small terminal, follows a resize, reads keys
// held with modifiers as such, and puts the terminal back however the
// program ends, a fatal signal included. Skipped where tmux is missing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/scratchDir.h"
#include "support/tmuxSession.h"

namespace {

class TerminalScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef KIT_DEMO_BINARY
    GTEST_SKIP() << "the demo program is not built";
#else
    if (!tmuxSession::available()) GTEST_SKIP() << "tmux is missing";
#endif
  }

  // Starts the demo in a w x h pane under TERM=`term`, in a directory of
  // its own where a shell records the terminal modes before and after, the
  // demo's process id and its exit status. `launcher` (words) runs the demo
  // when given. A second start ends the first demo's terminal.
  void start(int w, int h, const std::string& launcher = "", const std::string& term = "xterm-256color") {
#ifdef KIT_DEMO_BINARY
    session_.reset();
    dir_ = std::make_unique<ScratchDir>("kit-term");
    ASSERT_TRUE(dir_->made());
    {
      std::ofstream script(dir_->file("run.sh"));
      script << "cd '" << dir_->path() << "'\n"
             << "ulimit -c 0\n"
             << "stty -g > before\n"
             << "sh -c 'echo $$ > pid; exec " << launcher << " \"$0\"' '" << KIT_DEMO_BINARY << "'\n"
             << "echo $? > status\n"
             << "stty -g > after\n"
             << "echo > finished\n"
             << "sleep 30\n";
    }
    session_ = std::make_unique<tmuxSession>(
        std::vector<std::string>{"env", "TERM=" + term, "LANG=C.UTF-8", "sh", dir_->file("run.sh")}, w, h,
        dir_->path());
    ASSERT_TRUE(session_->started());
    ASSERT_TRUE(session_->waitFor([&](const std::string& s) {
      return fileExists(dir_->file("pid")) &&
             (s.find("Dialogs") != std::string::npos || s.find("This program") != std::string::npos);
    })) << screenText();
    pid_ = std::stoi(readBytes(dir_->file("pid")));
#endif
  }
  std::string screenText() const { return session_ ? session_->capture() : ""; }
  // The key the demo's status line names, read last.
  std::string shownKey() const {
    std::string s = screenText();
    size_t at = s.rfind("Key: ");
    if (at == std::string::npos) return "";
    size_t end = s.find_first_of(" \n", at + 5);
    return s.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5);
  }
  std::string paneFlag(const std::string& name) const { return session_->paneFormat("#{" + name + "}"); }
  void keys(const std::vector<std::string>& k) const { session_->sendKeys(k); }
  // Polls `done` (which need not look at the screen) for up to ten seconds.
  template <class F>
  bool waitFor(F done) const {
    return session_->waitFor([&](const std::string&) { return done(); });
  }
  bool ended() const { return fileExists(dir_->file("finished")); }
  void expectRestored() {
    ASSERT_TRUE(waitFor([&] { return ended(); })) << screenText();
    EXPECT_EQ(readBytes(dir_->file("before")), readBytes(dir_->file("after")));
    EXPECT_EQ(paneFlag("alternate_on"), "0");
    EXPECT_EQ(paneFlag("mouse_any_flag"), "0");
    EXPECT_EQ(paneFlag("mouse_button_flag"), "0");
    EXPECT_EQ(paneFlag("cursor_flag"), "1");
  }
  std::string status() const { return readBytes(dir_->file("status")); }

  // The directory outlives the terminal whose shell works in it.
  std::unique_ptr<ScratchDir> dir_;
  std::unique_ptr<tmuxSession> session_;
  pid_t pid_ = 0;
};

TEST_F(TerminalScreenTest, DrawsWithMouseOnAndRestoresOnExit) {
  start(80, 25);
  std::string s = screenText();
  EXPECT_NE(s.find("  Dialogs  Messages"), std::string::npos) << s;
  EXPECT_NE(s.find(" F2 Controls  F1 Help  Alt-X Exit"), std::string::npos) << s;
  EXPECT_EQ(paneFlag("alternate_on"), "1");
  EXPECT_EQ(paneFlag("mouse_button_flag"), "1");
  keys({"F2"});
  ASSERT_TRUE(waitFor([&] { return screenText().find("Every Control") != std::string::npos; })) << screenText();
  keys({"Escape"});
  ASSERT_TRUE(waitFor([&] { return screenText().find("Every Control") == std::string::npos; }));
  keys({"Escape", "x"});  // Alt-X as ESC x
  expectRestored();
  EXPECT_EQ(status(), "0\n");
}

TEST_F(TerminalScreenTest, ASmallTerminalIsClippedAndAResizeRedraws) {
  start(30, 8);
  // Once, at start: the size the program is made for.
  ASSERT_TRUE(waitFor([&] { return screenText().find("This program is made") != std::string::npos; })) << screenText();
  keys({"Enter"});
  ASSERT_TRUE(waitFor([&] { return screenText().find("This program is made") == std::string::npos; })) << screenText();
  keys({"F2"});  // a dialog larger than the terminal
  ASSERT_TRUE(waitFor([&] { return screenText().find("╔═[■]") != std::string::npos; })) << screenText();
  session_->resize(100, 30);
  ASSERT_TRUE(waitFor([&] {
    std::string s = screenText();
    return s.find("Every Control") != std::string::npos && s.find("F2 Controls") != std::string::npos;
  })) << screenText();
  keys({"Escape"});
  keys({"Escape", "x"});
  expectRestored();
}

// The first screen goes out in a few writes, not one or more a row: counted
// with strace where it can trace the demo.
TEST_F(TerminalScreenTest, TheFirstScreenGoesOutInAFewWrites) {
  if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot run here";
  start(120, 40, "strace -e trace=write -o writes");
  std::string log = readBytes(dir_->file("writes"));
  int writes = 0;
  for (size_t at = 0; (at = log.find("write(1,", at)) != std::string::npos; ++at) ++writes;
  // 40 rows of 120 cells; curses sends about 2 KB a write at this size, and a
  // dozen short writes set the terminal up.
  EXPECT_LE(writes, 24) << log;
  keys({"Escape", "x"});
  expectRestored();
}

// The terminal is cleared once as the screen opens, and the first screen is
// drawn over it without another clear: clearing it again and again before
// the first frame makes it flash. Counted in the bytes written, in full.
TEST_F(TerminalScreenTest, TheFirstScreenClearsTheTerminalOnce) {
  if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot run here";
  start(120, 40, "strace -e trace=write -s 1000000 -o writes");
  std::string log = readBytes(dir_->file("writes"));
  int clears = 0;
  for (size_t at = 0; (at = log.find("\\33[2J", at)) != std::string::npos; ++at) ++clears;
  EXPECT_EQ(clears, 1) << log.substr(0, 2000);
  keys({"Escape", "x"});
  expectRestored();
}

// While no key comes the program sleeps in its read: it is not woken at all
// (a wait with a time-out would switch it in and out several times in the
// half second), and it still answers the next key at once.
TEST_F(TerminalScreenTest, AnIdleProgramSleepsUntilAKeyComes) {
  start(80, 25);
  auto switches = [&] {
    std::string status = readBytes("/proc/" + std::to_string(pid_) + "/status");
    long n = 0;
    for (const char* field : {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"}) {
      size_t at = status.find(std::string("\n") + field);
      if (at != std::string::npos) n += std::stol(status.substr(at + std::strlen(field) + 1));
    }
    return n;
  };
  keys({"F2"});
  ASSERT_TRUE(waitFor([&] { return screenText().find("Every Control") != std::string::npos; })) << screenText();
  keys({"Escape"});
  ASSERT_TRUE(waitFor([&] { return screenText().find("Every Control") == std::string::npos; }));
  ASSERT_TRUE(session_->waitForInputRead());
  // Esc waits the escape delay for a key it might lead; let that pass.
  usleep(100 * 1000);
  long before = switches();
  usleep(500 * 1000);
  EXPECT_EQ(switches(), before);
  keys({"F2"});
  ASSERT_TRUE(waitFor([&] { return screenText().find("Every Control") != std::string::npos; })) << screenText();
  keys({"Escape"});
  keys({"Escape", "x"});
  expectRestored();
}

// Keys held with Shift, Alt and Ctrl reach the program as such, the demo's
// status line names the last key read: under xterm-256color curses knows
// the sequences from the terminal description, under screen the kit
// decodes them itself, under rxvt-unicode curses knows rxvt's own forms.
TEST_F(TerminalScreenTest, KeysHeldWithModifiersReachTheProgramAsSuch) {
  struct keyCase {
    std::vector<std::string> keys;  // send-keys words: a tmux key name, or -H and the bytes in hex
    std::string name;
  };
  const std::vector<keyCase> xtermKeys{
      {{"C-S-Right"}, "Ctrl-Shift-Right"},
      {{"M-Up"}, "Alt-Up"},
      {{"S-Up"}, "Shift-Up"},
      {{"C-Left"}, "Ctrl-Left"},
      {{"C-M-Home"}, "Ctrl-Alt-Home"},
      {{"S-PageDown"}, "Shift-PgDn"},
      {{"C-S-M-Down"}, "Ctrl-Alt-Shift-Down"},
      {{"S-F5"}, "Shift-F5"},
      {{"C-F5"}, "Ctrl-F5"},
      {{"M-F3"}, "Alt-F3"},
      {{"C-DC"}, "Ctrl-Del"},
      {{"Down"}, "Down"},
  };
  // rxvt's Ctrl+PgUp, Ctrl+Left, Shift+Home, Ctrl+Shift+Del, Ctrl+F5 and
  // Ctrl+F7, and Alt+Up as ESC before Up.
  const std::vector<keyCase> rxvtKeys{
      {{"-H", "1b", "5b", "35", "5e"}, "Ctrl-PgUp"},     {{"-H", "1b", "4f", "64"}, "Ctrl-Left"},
      {{"-H", "1b", "5b", "37", "24"}, "Shift-Home"},    {{"-H", "1b", "5b", "33", "40"}, "Ctrl-Shift-Del"},
      {{"-H", "1b", "5b", "31", "35", "5e"}, "Ctrl-F5"}, {{"-H", "1b", "5b", "31", "38", "5e"}, "Ctrl-F7"},
      {{"-H", "1b", "1b", "5b", "41"}, "Alt-Up"},
  };
  struct termCase {
    std::string term;
    const std::vector<keyCase>& keys;
  };
  for (const termCase& t :
       {termCase{"xterm-256color", xtermKeys}, termCase{"screen", xtermKeys}, termCase{"rxvt-unicode", rxvtKeys}}) {
    SCOPED_TRACE(t.term);
    start(80, 25, "", t.term);
    for (const keyCase& k : t.keys) {
      keys(k.keys);
      EXPECT_TRUE(waitFor([&] { return shownKey() == k.name; })) << k.name << " came as " << shownKey();
      keys({"Escape"});  // between two keys of one name
      ASSERT_TRUE(waitFor([&] { return shownKey() == "Esc"; })) << shownKey();
    }
    keys({"Escape", "x"});
    expectRestored();
  }
}

class TerminalSignalTest : public TerminalScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(TerminalSignalTest, AFatalSignalRestoresTheTerminal) {
  start(80, 25);
  keys({"F2"});
  ASSERT_TRUE(waitFor([&] { return screenText().find("Every Control") != std::string::npos; }));
  ASSERT_EQ(kill(pid_, GetParam()), 0);
  expectRestored();
  EXPECT_EQ(status(), std::to_string(128 + GetParam()) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalSignalTest, ::testing::Values(SIGTERM, SIGSEGV, SIGABRT, SIGHUP, SIGINT, SIGPIPE),
                         [](const auto& test) { return std::string(sigabbrev_np(test.param)); });

}  // namespace
