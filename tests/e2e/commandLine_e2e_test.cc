// The program's command line, run as a process: exit status and output.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratchDir.h"

extern char** environ;

namespace {

struct result {
  int status = -1;
  std::string out, err;
};

// Runs the program with `args`, stdin from /dev/null, and reads both outputs
// until it ends. A program still running after ten seconds is killed and
// reported with status -2, so that no test can hang on it.
result runProgram(const std::vector<std::string>& args) {
  int outPipe[2], errPipe[2];
  EXPECT_EQ(pipe(outPipe), 0);
  EXPECT_EQ(pipe(errPipe), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<std::string> argv = {SCORELOFT_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawn(&pid, SCORELOFT_BINARY, &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(outPipe[1]);
  close(errPipe[1]);
  result r;
  if (rc == 0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    struct pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* texts[2] = {&r.out, &r.err};
    bool timedOut = false;
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        timedOut = true;
        break;
      }
      int n = poll(fds, 2, static_cast<int>(left.count()));
      if (n < 0 && errno != EINTR) break;
      for (int i = 0; i < 2 && n > 0; ++i) {
        if (fds[i].fd < 0 || !fds[i].revents) continue;
        char buf[4096];
        ssize_t got = read(fds[i].fd, buf, sizeof buf);
        if (got > 0) texts[i]->append(buf, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR) fds[i].fd = -1;
      }
    }
    if (timedOut) kill(pid, SIGKILL);
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    r.status = timedOut ? -2 : WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  close(outPipe[0]);
  close(errPipe[0]);
  return r;
}

TEST(CommandLineProcess, HelpAndVersionExitZero) {
  result help = runProgram({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: scoreloft\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");

  result version = runProgram({"-V"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("scoreloft ", 0), 0u) << version.out;
  EXPECT_NE(version.out.find("\nLicense MIT "), std::string::npos) << version.out;
  EXPECT_EQ(version.err, "");
}

TEST(CommandLineProcess, UnknownArgumentSaysSoInOneLineAndExitsTwo) {
  result r = runProgram({"--bogus"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "scoreloft: unknown argument '--bogus'\nTry 'scoreloft --help'.\n");
}

TEST(CommandLineProcess, WithoutATerminalTheProgramRefusesToStart) {
  // stdin is /dev/null and stdout a pipe: the windows cannot run, and the
  // program says so at once instead of waiting on an input that has ended.
  result r = runProgram({});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "scoreloft: the interactive program needs a terminal; scripts can use 'scoreloft report ...'.\n");
}

TEST(CommandLineProcess, ARemovedStartupDirectoryStopsTheProgram) {
  // Started in a directory that was removed, the program cannot tell where
  // its help file and report settings are; it must not take the root's.
  ScratchDir scratch;
  result r;
  {
    ScopedWorkingDir inGone(scratch.makeDir("gone"));
    ASSERT_TRUE(inGone.entered());
    std::filesystem::remove(scratch.file("gone"));
    r = runProgram({});
  }
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "scoreloft: cannot tell the current directory.\n");
}

}  // namespace
