#include "reports/ui/printerCommand.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "records/textEncoding.h"
#include "reports/ui/sigpipeIgnored.h"

extern char** environ;

namespace {

// One wait of the loops below, before stillWanted is asked again.
constexpr int kSliceMs = 20;
// How much of the first line of the command's standard error is kept.
constexpr std::size_t kMaxErrorLine = 200;
// How long a stopped group has between SIGTERM and SIGKILL.
constexpr std::chrono::milliseconds kStopGrace{500};

// The bytes of `fd`'s pipe that no one has read yet; 0 when it cannot tell.
int unreadBytes(int fd) {
  int n = 0;
  return ::ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

}  // namespace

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

printerCommand::printerCommand(std::vector<std::string> words, std::chrono::milliseconds patience, bool utf8)
    : words_(std::move(words)), patience_(patience), utf8_(utf8) {}

printerCommand::~printerCommand() {
  if (child_ > 0 && !reaped_) {
    closePipes();
    stopGroup();
  }
  closePipes();
}

bool printerCommand::start(const stillWanted& keepWaiting) {
  // A run left unfinished is stopped first.
  if (child_ > 0 && !reaped_) {
    closePipes();
    stopGroup();
  }
  closePipes();
  child_ = -1;
  reaped_ = false;
  endedAs_.reset();
  errorLine_.clear();
  errorLineDone_ = false;
  ended_ = runEnd::done;
  keepWaiting_ = keepWaiting;
  if (words_.empty()) return false;
  int input[2], errors[2];
  if (::pipe2(input, O_CLOEXEC) != 0) return false;
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    return false;
  }

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  // The command starts with the usual signal handling, whatever this program
  // ignores, and leads a process group of its own, so that stopping it stops
  // whatever it started too.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> argv;
  for (std::string& w : words_) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  int started = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(input[0]);
  ::close(errors[1]);
  if (started != 0) {
    ::close(input[1]);
    ::close(errors[0]);
    // As a shell says it: "lpr: No such file or directory".
    errorLine_ = words_[0] + ": " + std::strerror(started);
    return false;
  }
  child_ = pid;
  pipe_ = input[1];
  errors_ = errors[0];
  // Nothing here blocks: every wait is a pause() that keeps asking stillWanted.
  ::fcntl(pipe_, F_SETFL, ::fcntl(pipe_, F_GETFL) | O_NONBLOCK);
  ::fcntl(errors_, F_SETFL, ::fcntl(errors_, F_GETFL) | O_NONBLOCK);
  return true;
}

bool printerCommand::write(std::string_view bytes) {
  if (pipe_ < 0 || ended_ != runEnd::done) return false;
  sigpipeIgnored quiet;
  clock::time_point lastTaken = clock::now();
  while (!bytes.empty()) {
    ssize_t put = ::write(pipe_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && errno == EAGAIN) {
      if (clock::now() - lastTaken >= patience_) {
        ended_ = runEnd::stuck;
        return false;
      }
      if (!pause(true)) return false;
      continue;
    }
    if (put <= 0) {
      ended_ = runEnd::failed;  // it no longer reads
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
    lastTaken = clock::now();
  }
  return true;
}

runEnd printerCommand::finish() {
  if (child_ <= 0) return runEnd::failed;
  if (ended_ == runEnd::done && pipe_ >= 0) waitUntilRead();
  // The end of its input, and then the end of the command.
  if (pipe_ >= 0) ::close(pipe_);
  pipe_ = -1;
  if (ended_ == runEnd::done) waitForEnd();
  if (ended_ == runEnd::done && !endedWell()) ended_ = runEnd::failed;
  // What it left running goes with it, unless it did its work.
  if (ended_ == runEnd::done) reap();
  else stopGroup();
  readErrors();
  closePipes();
  return ended_;
}

void printerCommand::waitUntilRead() {
  int unread = unreadBytes(pipe_);
  clock::time_point lastTaken = clock::now();
  while (unread > 0 && ended_ == runEnd::done) {
    if (hasEnded()) {
      // Ended with bytes left in the pipe: it did not print them, whatever
      // its status says.
      if (unreadBytes(pipe_) > 0) ended_ = runEnd::failed;
      return;
    }
    if (clock::now() - lastTaken >= patience_) {
      ended_ = runEnd::stuck;
    } else if (pause(false)) {
      const int now = unreadBytes(pipe_);
      if (now < unread) lastTaken = clock::now();
      unread = now;
    }
  }
}

void printerCommand::waitForEnd() {
  const clock::time_point closed = clock::now();
  while (ended_ == runEnd::done && !hasEnded()) {
    if (clock::now() - closed >= patience_) ended_ = runEnd::stuck;
    else pause(false);
  }
}

std::string printerCommand::complaint() const { return textShownFromOutside(errorLine_, utf8_); }

bool printerCommand::pause(bool forRoom) {
  pollfd watched[2];
  nfds_t count = 0;
  if (forRoom && pipe_ >= 0) watched[count++] = {pipe_, POLLOUT, 0};
  if (errors_ >= 0) watched[count++] = {errors_, POLLIN, 0};
  if (count > 0) ::poll(watched, count, kSliceMs);
  else ::usleep(kSliceMs * 1000);
  readErrors();
  if (keepWaiting_ && !keepWaiting_()) {
    ended_ = runEnd::cancelled;
    return false;
  }
  return true;
}

bool printerCommand::hasEnded() {
  if (reaped_ || endedAs_) return true;
  siginfo_t info{};
  // WNOWAIT: an ended command stays unreaped, so that its group can still be
  // stopped without any chance of reaching another program's.
  for (;;) {
    int r = ::waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      endedAs_ = siginfo_t{};  // nothing left to wait for: how it ended is unknown
      return true;
    }
    if (info.si_pid != child_) return false;
    endedAs_ = info;
    return true;
  }
}

bool printerCommand::endedWell() const {
  return endedAs_ && endedAs_->si_pid == child_ && endedAs_->si_code == CLD_EXITED && endedAs_->si_status == 0;
}

void printerCommand::readErrors() {
  if (errors_ < 0) return;
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(errors_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The end: everything that holds its standard error has gone.
      if (n == 0) {
        ::close(errors_);
        errors_ = -1;
      }
      return;
    }
    for (ssize_t i = 0; i < n && !errorLineDone_; ++i) {
      if (buffer[i] == '\n' || buffer[i] == '\r') errorLineDone_ = !errorLine_.empty();
      else if (errorLine_.size() < kMaxErrorLine) errorLine_ += buffer[i];
    }
  }
}

void printerCommand::stopGroup() {
  if (child_ <= 0 || reaped_) return;
  // The command is not reaped yet, so its group is still its own.
  ::kill(-child_, SIGTERM);
  ::kill(-child_, SIGCONT);  // a stopped member must run to take the SIGTERM
  const clock::time_point until = clock::now() + kStopGrace;
  while (!hasEnded() && clock::now() < until) ::usleep(10000);
  ::kill(-child_, SIGKILL);
  reap();
}

void printerCommand::reap() {
  if (child_ <= 0 || reaped_) return;
  int status = 0;
  while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {}
  reaped_ = true;
}

void printerCommand::closePipes() {
  if (pipe_ >= 0) ::close(pipe_);
  if (errors_ >= 0) ::close(errors_);
  pipe_ = errors_ = -1;
}

std::unique_ptr<commandRunner> systemPrinter() {
  return std::make_unique<printerCommand>(printerWords(std::getenv("SCORELOFT_PRINTER")), printerCommand::kPatience,
                                          localeIsUtf8());
}
