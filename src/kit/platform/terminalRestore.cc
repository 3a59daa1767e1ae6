#include "kit/platform/terminalRestore.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/platform/terminalCapabilities.h"
#include "kit/platform/terminalMouse.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncurses.h>

namespace {

// What the signal handler needs, prepared while ncurses runs: the saved
// terminal modes and the byte string that undoes ours.
struct RestoreState {
  bool active = false;
  bool haveTermios = false;
  struct termios termios {};
  char reset[512] = {0};
  size_t resetLen = 0;
};
RestoreState gRestore;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS,  SIGFPE, SIGILL,  SIGABRT, SIGTERM,
                                 SIGINT,  SIGQUIT, SIGHUP, SIGPIPE, SIGXCPU, SIGXFSZ};
struct sigaction gOldActions[sizeof kFatalSignals / sizeof kFatalSignals[0]];
bool gAtexitRegistered = false;

void appendReset(const char* s) {
  if (!s) return;
  size_t n = std::strlen(s);
  if (gRestore.resetLen + n >= sizeof gRestore.reset) return;
  std::memcpy(gRestore.reset + gRestore.resetLen, s, n);
  gRestore.resetLen += n;
}

// Only async-signal-safe calls here.
void restoreFromSignal() {
  if (!gRestore.active) return;
  gRestore.active = false;
  if (gRestore.resetLen) {
    ssize_t ignored = write(STDOUT_FILENO, gRestore.reset, gRestore.resetLen);
    (void)ignored;
  }
  if (gRestore.haveTermios) tcsetattr(STDIN_FILENO, TCSAFLUSH, &gRestore.termios);
}

void onFatalSignal(int sig) {
  restoreFromSignal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void atExitRestore() {
  if (!gRestore.active) return;
  std::fputs(kMouseReportsOff, stdout);
  std::fflush(stdout);
  endwin();
  gRestore.active = false;
}

}  // namespace

void saveTerminalModes() { gRestore.haveTermios = tcgetattr(STDIN_FILENO, &gRestore.termios) == 0; }

void armTerminalRestore() {
  gRestore.resetLen = 0;
  appendReset(kMouseReportsOff);
  appendReset(terminalCapability("sgr0"));
  appendReset(terminalCapability("cnorm"));
  appendReset(terminalCapability("rmcup"));
  appendReset(terminalCapability("rmkx"));
  gRestore.active = true;
  for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i) {
    struct sigaction sa {};
    sa.sa_handler = onFatalSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    sigaction(kFatalSignals[i], &sa, &gOldActions[i]);
  }
  if (!gAtexitRegistered) {
    std::atexit(atExitRestore);
    gAtexitRegistered = true;
  }
}

bool disarmTerminalRestore() {
  for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
    sigaction(kFatalSignals[i], &gOldActions[i], nullptr);
  bool pending = gRestore.active;
  gRestore.active = false;
  return pending;
}

void endAsOnHangUp() { onFatalSignal(SIGHUP); }
