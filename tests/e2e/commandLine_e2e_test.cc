// The program's command line, run as a process: exit status and output.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct result {
  int status = -1;
  std::string out, err;
};

std::string drain(int fd) {
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) text.append(buf, static_cast<size_t>(n));
  return text;
}

// Runs the program with `args`, stdin closed; small outputs only (stderr is
// read after stdout, which is fine for the few lines these commands print).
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
    r.out = drain(outPipe[0]);
    r.err = drain(errPipe[0]);
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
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

  result version = runProgram({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("scoreloft ", 0), 0u) << version.out;
  EXPECT_EQ(version.err, "");
}

TEST(CommandLineProcess, UnknownArgumentPrintsTheUsageAndExitsTwo) {
  result r = runProgram({"--bogus"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("scoreloft: unknown argument '--bogus'\nUsage: scoreloft\n", 0), 0u) << r.err;
}

}  // namespace
