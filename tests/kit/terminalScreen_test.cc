// The terminal back end, tried on the kit demo inside a private tmux
// server: it draws, clips to a small terminal, follows a resize, and puts
// the terminal back however the program ends, a fatal signal included.
// Skipped where tmux is missing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Waits up to ten seconds for `done` (a loaded machine is slow to start a program).
template <class F>
bool waitFor(F done) {
  for (int i = 0; i < 200; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

class TerminalScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef KIT_DEMO_BINARY
    GTEST_SKIP() << "the demo program is not built";
#else
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is missing";
    dir_ = fs::temp_directory_path() / ("kit-term-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(dir_);
    socket_ = dir_ / "tmux.sock";
#endif
  }
  void TearDown() override {
    if (!socket_.empty()) run(tmux("kill-server") + " 2>/dev/null");
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  std::string tmux(const std::string& args) const { return "tmux -S '" + socket_.string() + "' " + args; }

  // Starts the demo in a w x h pane; a shell records the terminal modes
  // before and after, and the demo's process id. `launcher` (words) runs the
  // demo when given.
  void start(int w, int h, const std::string& launcher = "") {
#ifdef KIT_DEMO_BINARY
    {
      std::ofstream script(dir_ / "run.sh");
      script << "cd '" << dir_.string() << "'\n"
             << "ulimit -c 0\n"
             << "stty -g > before\n"
             << "sh -c 'echo $$ > pid; exec " << launcher << " \"$0\"' '" << KIT_DEMO_BINARY << "'\n"
             << "echo $? > status\n"
             << "stty -g > after\n"
             << "echo > finished\n"
             << "sleep 30\n";
    }
    std::string cmd = tmux("-f /dev/null new-session -d -x " + std::to_string(w) + " -y " + std::to_string(h) +
                           " 'env TERM=xterm-256color LANG=C.UTF-8 sh \"" + (dir_ / "run.sh").string() + "\"'");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_TRUE(waitFor([&] {
      std::string s = screenText();
      return fs::exists(dir_ / "pid") && (s.find("Dialogs") != std::string::npos || s.find("This program") != std::string::npos);
    }))
        << screenText();
    pid_ = std::stoi(slurp(dir_ / "pid"));
#endif
  }
  std::string screenText() const { return run(tmux("capture-pane -p")); }
  std::string paneFlag(const std::string& name) const {
    std::string v = run(tmux("display -p '#{" + name + "}'"));
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
    return v;
  }
  void keys(const std::string& k) const { run(tmux("send-keys " + k)); }
  bool ended() const { return fs::exists(dir_ / "finished"); }
  void expectRestored() {
    ASSERT_TRUE(waitFor([&] { return ended(); })) << screenText();
    EXPECT_EQ(slurp(dir_ / "before"), slurp(dir_ / "after"));
    EXPECT_EQ(paneFlag("alternate_on"), "0");
    EXPECT_EQ(paneFlag("mouse_any_flag"), "0");
    EXPECT_EQ(paneFlag("mouse_button_flag"), "0");
    EXPECT_EQ(paneFlag("cursor_flag"), "1");
  }

  fs::path dir_;
  fs::path socket_;
  pid_t pid_ = 0;
  static inline int counter_ = 0;
};

TEST_F(TerminalScreenTest, DrawsWithMouseOnAndRestoresOnExit) {
  start(80, 25);
  std::string s = screenText();
  EXPECT_NE(s.find("  Dialogs  Messages"), std::string::npos) << s;
  EXPECT_NE(s.find(" F2 Controls  F1 Help  Alt-X Exit"), std::string::npos) << s;
  EXPECT_EQ(paneFlag("alternate_on"), "1");
  EXPECT_EQ(paneFlag("mouse_button_flag"), "1");
  keys("F2");
  ASSERT_TRUE(waitFor([&] { return screenText().find("Every Control") != std::string::npos; })) << screenText();
  keys("Escape");
  ASSERT_TRUE(waitFor([&] { return screenText().find("Every Control") == std::string::npos; }));
  keys("Escape x");  // Alt-X as ESC x
  expectRestored();
  EXPECT_EQ(slurp(dir_ / "status"), "0\n");
}

TEST_F(TerminalScreenTest, ASmallTerminalIsClippedAndAResizeRedraws) {
  start(30, 8);
  // Once, at start: the size the program is made for.
  ASSERT_TRUE(waitFor([&] { return screenText().find("This program is made") != std::string::npos; })) << screenText();
  keys("Enter");
  ASSERT_TRUE(waitFor([&] { return screenText().find("This program is made") == std::string::npos; })) << screenText();
  keys("F2");  // a dialog larger than the terminal
  ASSERT_TRUE(waitFor([&] { return screenText().find("╔═[■]") != std::string::npos; })) << screenText();
  run(tmux("resize-window -x 100 -y 30"));
  ASSERT_TRUE(waitFor([&] {
    std::string s = screenText();
    return s.find("Every Control") != std::string::npos && s.find("F2 Controls") != std::string::npos;
  })) << screenText();
  keys("Escape");
  keys("Escape x");
  expectRestored();
}

// The first screen goes out in a few writes, not one or more a row: counted
// with strace where it can trace the demo.
TEST_F(TerminalScreenTest, TheFirstScreenGoesOutInAFewWrites) {
  if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot run here";
  start(120, 40, "strace -e trace=write -o writes");
  std::string log = slurp(dir_ / "writes");
  int writes = 0;
  for (size_t at = 0; (at = log.find("write(1,", at)) != std::string::npos; ++at) ++writes;
  // 40 rows of 120 cells; curses sends about 2 KB a write at this size, and a
  // dozen short writes set the terminal up.
  EXPECT_LE(writes, 24) << log;
  keys("Escape x");
  expectRestored();
}

class TerminalSignalTest : public TerminalScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(TerminalSignalTest, AFatalSignalRestoresTheTerminal) {
  start(80, 25);
  keys("F2");
  ASSERT_TRUE(waitFor([&] { return screenText().find("Every Control") != std::string::npos; }));
  ASSERT_EQ(kill(pid_, GetParam()), 0);
  expectRestored();
  EXPECT_EQ(slurp(dir_ / "status"), std::to_string(128 + GetParam()) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalSignalTest, ::testing::Values(SIGTERM, SIGSEGV, SIGABRT, SIGHUP, SIGINT, SIGPIPE),
                         [](const auto& test) { return std::string(sigabbrev_np(test.param)); });

}  // namespace
