#include "support/tmuxSession.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

// Runs argv without a shell and returns its standard output.
std::string runCapture(const std::vector<std::string>& argv, int* status) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) {
    if (status) *status = -1;
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFd[1]);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFd[1]);
  std::string out;
  if (rc == 0) {
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
      if (n > 0) out.append(buf, static_cast<size_t>(n));
  }
  close(pipeFd[0]);
  int st = -1;
  if (rc == 0) {
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {}
    st = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  if (status) *status = st;
  return out;
}

}  // namespace

bool tmuxSession::available() {
  int status = -1;
  runCapture({"tmux", "-V"}, &status);
  return status == 0;
}

tmuxSession::tmuxSession(const std::vector<std::string>& argv, int width, int height, const std::string& workDir,
                         const std::vector<std::string>& env) {
  if (!dir_.made()) return;
  socket_ = dir_.file("tmux.sock");
  std::vector<std::string> args = {"new-session",          "-d", "-s",   "e2e", "-x", std::to_string(width), "-y",
                                   std::to_string(height), "-c", workDir};
  for (const std::string& e : env) {
    args.push_back("-e");
    args.push_back(e);
  }
  args.insert(args.end(), argv.begin(), argv.end());
  int status = -1;
  tmux(args, &status);
  if (status != 0) return;
  // Keep the pane after the program ends so that its last screen and exit can be read.
  tmux({"set-option", "-t", "e2e", "remain-on-exit", "on"});
  started_ = true;
}

tmuxSession::~tmuxSession() {
  if (!socket_.empty()) tmux({"kill-server"});
}

std::string tmuxSession::tmux(const std::vector<std::string>& args, int* status) {
  std::vector<std::string> argv = {"tmux", "-f", "/dev/null", "-S", socket_};
  argv.insert(argv.end(), args.begin(), args.end());
  return runCapture(argv, status);
}

void tmuxSession::sendKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> args = {"send-keys", "-t", target_};
  args.insert(args.end(), keys.begin(), keys.end());
  tmux(args);
}

void tmuxSession::sendText(const std::string& text) { tmux({"send-keys", "-t", target_, "-l", text}); }

void tmuxSession::resize(int width, int height) {
  tmux({"resize-window", "-t", "e2e", "-x", std::to_string(width), "-y", std::to_string(height)});
}

std::string tmuxSession::capture() { return tmux({"capture-pane", "-p", "-t", target_}); }

std::string tmuxSession::captureStyled() { return tmux({"capture-pane", "-e", "-p", "-t", target_}); }

std::vector<std::string> tmuxSession::captureRows() {
  std::vector<std::string> rows;
  std::istringstream in(capture());
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  return rows;
}

std::string tmuxSession::paneFormat(const std::string& format) {
  std::string out = tmux({"display-message", "-p", "-t", target_, format});
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

bool tmuxSession::waitFor(const std::function<bool(const std::string&)>& pred, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (pred(capture())) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
}

bool tmuxSession::waitForText(const std::string& text, std::chrono::milliseconds timeout) {
  return waitFor([&](const std::string& s) { return s.find(text) != std::string::npos; }, timeout);
}

bool tmuxSession::waitForGone(const std::string& text, std::chrono::milliseconds timeout) {
  return waitFor([&](const std::string& s) { return s.find(text) == std::string::npos; }, timeout);
}

bool tmuxSession::waitForExit(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (paneFormat("#{pane_dead}") == "1") return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
}

int tmuxSession::pendingInput() {
  int fd = open(paneFormat("#{pane_tty}").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  int n = -1;
  if (ioctl(fd, FIONREAD, &n) != 0) n = -1;
  close(fd);
  return n;
}

bool tmuxSession::waitForInputRead(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (pendingInput() == 0) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
