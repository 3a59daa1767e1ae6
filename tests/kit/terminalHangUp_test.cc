// The terminal back end when its terminal goes away without a SIGHUP: the
// demo runs on a pty that is not its controlling terminal, so closing the
// other side only makes its input hang up; or its input is at its end from
// the start. It must end as on SIGHUP instead of polling a dead input for
// ever.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

#ifdef KIT_DEMO_BINARY

using Clock = std::chrono::steady_clock;

// Reads what the demo draws until `text` shows or `limit` passes.
bool readUntil(int master, const std::string& text, std::chrono::seconds limit) {
  std::string seen;
  auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    struct pollfd p {master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[4096];
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) return false;
    seen.append(buf, static_cast<size_t>(n));
    if (seen.find(text) != std::string::npos) return true;
  }
  return false;
}

// Waits up to `limit` for the child to end; its wait status, or nothing.
std::optional<int> waitEnd(pid_t pid, std::chrono::seconds limit) {
  auto deadline = Clock::now() + limit;
  for (;;) {
    int st = 0;
    pid_t r = waitpid(pid, &st, WNOHANG);
    if (r == pid) return st;
    if ((r < 0 && errno != EINTR) || Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

struct hangUpCase {
  const char* name;
  bool inputAtEnd;  // stdin /dev/null; else the pty, closed once the demo has drawn
  bool sighupBlocked = false;  // the demo starts with SIGHUP blocked: it winds down and exits
};

void PrintTo(const hangUpCase& c, std::ostream* os) { *os << c.name; }

class TerminalHangUp : public ::testing::TestWithParam<hangUpCase> {};

TEST_P(TerminalHangUp, TheProgramEndsAsOnSighup) {
  bool inputAtEnd = GetParam().inputAtEnd;
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  struct winsize ws {};
  ws.ws_col = 80;
  ws.ws_row = 25;
  ASSERT_EQ(ioctl(master, TIOCSWINSZ, &ws), 0);
  int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : {0, 1, 2}) posix_spawn_file_actions_adddup2(&actions, slave, fd);
  if (inputAtEnd) posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclose(&actions, slave);
  posix_spawn_file_actions_addclose(&actions, master);
  std::string binary = KIT_DEMO_BINARY;
  std::vector<char*> argv = {binary.data(), nullptr};
  std::string term = "TERM=xterm", lang = "LANG=C.UTF-8";
  std::vector<char*> env = {term.data(), lang.data(), nullptr};
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  if (GetParam().sighupBlocked) {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGHUP);
    posix_spawnattr_setsigmask(&attr, &blocked);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  }
  pid_t pid = 0;
  int rc = posix_spawn(&pid, binary.c_str(), &actions, &attr, argv.data(), env.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  close(slave);
  ASSERT_EQ(rc, 0);

  std::optional<int> status;
  if (inputAtEnd) {
    // The pty stays open: only the input has ended. Its output is drained
    // so that drawing never blocks.
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!status && Clock::now() < deadline) {
      struct pollfd p {master, POLLIN, 0};
      if (poll(&p, 1, 20) > 0) {
        char buf[4096];
        (void)!read(master, buf, sizeof buf);
      }
      status = waitEnd(pid, std::chrono::seconds(0));
    }
    close(master);
  } else {
    bool drawn = readUntil(master, "ialogs", std::chrono::seconds(10));
    EXPECT_TRUE(drawn) << "the demo never drew its menu bar";
    close(master);
    status = waitEnd(pid, std::chrono::seconds(5));
  }
  if (!status) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  ASSERT_TRUE(status) << "the demo kept running without its terminal";
  if (GetParam().sighupBlocked)
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
  else
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGHUP) << "wait status " << *status;
}

INSTANTIATE_TEST_SUITE_P(Ways, TerminalHangUp,
                         ::testing::Values(hangUpCase{"ClosedPty", false}, hangUpCase{"InputAtEnd", true},
                                           hangUpCase{"InputAtEndWithSighupBlocked", true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

#endif

}  // namespace
