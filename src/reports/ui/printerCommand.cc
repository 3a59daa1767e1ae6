/*
 * Runs the print command as a child process fed through a pipe. start spawns it and keeps the
 * write end, write feeds that end, and finish closes it, which the command sees as end of input,
 * and then waits for the exit status. The three share child_, pipe_ and failed_: one failed write
 * sets failed_, which refuses further writes until the next start, shortens the wait and makes
 * finish return false.
 */
#include "reports/ui/printerCommand.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

std::vector<std::string> printerWords(const char* setting) {
  std::vector<std::string> words;
  std::string word;
  for (const char* p = setting ? setting : ""; *p; ++p) {
    if (*p == ' ' || *p == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has no guaranteed content, so it is cleared before the next word is
      // built.
      word.clear();
    } else {
      word += *p;
    }
  }
  // The last word has no blank after it to push it. " lpr  -h" gives "lpr" and "-h"; the double
  // blank adds no empty word.
  if (!word.empty()) words.push_back(std::move(word));
  if (words.empty()) words.push_back("lpr");
  return words;
}

printerCommand::printerCommand(std::vector<std::string> words, std::chrono::milliseconds patience)
    : words_(std::move(words)), patience_(patience) {}

printerCommand::~printerCommand() {
  if (child_ > 0) finish();
}

bool printerCommand::start() {
  // A run still open is ended first, or its pid and pipe would be overwritten and lost.
  if (child_ > 0) finish();
  failed_ = false;
  if (words_.empty()) return false;
  int ends[2];
  // Close-on-exec keeps the write end out of the command, which would otherwise hold its own input
  // open and never see the end. The dup2 below gives it the read end as standard input.
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The command starts with the usual signal handling, whatever this program ignores.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (std::string& w : words_) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // The error comes back as the return value, not in errno.
  int started = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(ends[0]);
  if (started != 0) {
    ::close(ends[1]);
    return false;
  }
  child_ = pid;
  pipe_ = ends[1];
  // Writes wait in poll, so that a command that stops reading can be given up on.
  ::fcntl(pipe_, F_SETFL, ::fcntl(pipe_, F_GETFL) | O_NONBLOCK);
  return true;
}

bool printerCommand::write(std::string_view bytes) {
  if (pipe_ < 0 || failed_) return false;
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, &previous);
  while (!bytes.empty()) {
    ssize_t put = ::write(pipe_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && errno == EAGAIN) {
      pollfd ready{pipe_, POLLOUT, 0};
      // The patience starts anew at each wait, so it limits a stall and not the length of the
      // whole report.
      int n = ::poll(&ready, 1, static_cast<int>(patience_.count()));
      if (n > 0 || (n < 0 && errno == EINTR)) continue;
      failed_ = true;  // no byte taken for too long
      break;
    }
    if (put <= 0) {
      failed_ = true;
      break;
    }
    // A pipe may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  ::sigaction(SIGPIPE, &previous, nullptr);
  return !failed_;
}

bool printerCommand::finish() {
  if (child_ <= 0) return false;
  // Closed before the wait, since a command that reads to the end of its input would not exit
  // while the pipe is open.
  if (pipe_ >= 0) ::close(pipe_);
  pipe_ = -1;
  bool ok = waitForChild();
  return ok && !failed_;
}

bool printerCommand::waitForChild() {
  using clock = std::chrono::steady_clock;
  // Then SIGTERM, and half a second later SIGKILL. After a failed write the
  // command gets one second: it has ended already, or is stuck.
  auto deadline = clock::now() + (failed_ ? std::chrono::milliseconds(1000) : patience_);
  int status = 0;
  int signalsSent = 0;
  for (;;) {
    pid_t waited = ::waitpid(child_, &status, WNOHANG);
    if (waited < 0 && errno == EINTR) continue;
    if (waited != 0) {
      child_ = -1;
      // Success is exit status 0 without any signal sent from here; a command that exits with 0
      // after SIGTERM still counts as failed.
      return waited > 0 && signalsSent == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // The child is still there (not reaped), so its pid is still its own.
    if (signalsSent < 2 && clock::now() >= deadline) {
      ::kill(child_, signalsSent == 0 ? SIGTERM : SIGKILL);
      ++signalsSent;
      deadline = clock::now() + std::chrono::milliseconds(500);
    }
    ::usleep(10000);
  }
}

std::unique_ptr<commandRunner> systemPrinter() {
  return std::make_unique<printerCommand>(printerWords(std::getenv("SCORELOFT_PRINTER")));
}
