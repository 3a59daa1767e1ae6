#include "kit/platform/terminalScreen.h"

#include "kit/platform/cellStyle.h"
#include "kit/commands.h"
#include "kit/platform/keySequence.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncurses.h>
#include <term.h>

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

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM,
                                  SIGINT,  SIGQUIT, SIGHUP, SIGPIPE, SIGXCPU, SIGXFSZ};
struct sigaction gOldActions[sizeof kFatalSignals / sizeof kFatalSignals[0]];
bool gAtexitRegistered = false;

// How long curses waits after an ESC for the rest of a key's sequence (a
// lone Esc answers after this), and how long a sequence already begun may
// pause between its bytes.
constexpr int kEscapeDelayMs = 25;
constexpr int kSequenceGapMs = 25;

// More than ncurses keeps of a run of mouse reports read together.
constexpr size_t kMouseRunMax = 16;

const char kMouseOn[] = "\033[?1000h\033[?1002h\033[?1006h";
const char kMouseOff[] = "\033[?1006l\033[?1002l\033[?1000l";

void appendReset(const char* s) {
  if (!s || s == reinterpret_cast<const char*>(-1)) return;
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

// The end of a terminal that is gone without a SIGHUP (a pty whose other
// side closed, an input that ended): the same as that signal's. Returns
// only where SIGHUP is blocked; the terminal is put back all the same.
void endOnHangUp() { onFatalSignal(SIGHUP); }

// Whether the input is gone. Asked when wget_wch failed before its time-out:
// a hang-up or an error on stdin, or a read that finds its end. A byte that
// came in just after the time-out is handed back to curses.
bool inputGone() {
  struct pollfd p {STDIN_FILENO, POLLIN, 0};
  if (poll(&p, 1, 0) <= 0) return false;
  if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  if (!(p.revents & POLLIN)) return false;
  unsigned char byte = 0;
  ssize_t n = read(STDIN_FILENO, &byte, 1);
  if (n == 0 || (n < 0 && errno == EIO)) return true;
  if (n == 1) ungetch(byte);
  return false;
}

void atExitRestore() {
  if (!gRestore.active) return;
  std::fputs(kMouseOff, stdout);
  std::fflush(stdout);
  endwin();
  gRestore.active = false;
}

char* capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  return (s == reinterpret_cast<char*>(-1)) ? nullptr : s;
}

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to
// the curses one.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

}  // namespace

TTerminalScreen::TTerminalScreen(std::optional<TScreenMode> wanted) {
  followLocaleCharacterSet();
  if (!openTerminal()) return;
  setInputModes();
  setUpColours();
  chooseMode(wanted);
  enableMouse();
  findExtendedKeys();
  prepareRestore();
  ok_ = true;
  clear();
  refresh();
}

std::unique_ptr<TTerminalScreen> TTerminalScreen::open(std::string& error, std::optional<TScreenMode> wanted) {
  auto screen = std::make_unique<TTerminalScreen>(wanted);
  if (screen->ok()) return screen;
  error = screen->error();
  return nullptr;
}

// Only the character set follows the user's locale; numbers keep the C forms
// the files and reports are written in.
void TTerminalScreen::followLocaleCharacterSet() {
  std::setlocale(LC_CTYPE, "");
  const char* cs = nl_langinfo(CODESET);
  utf8_ = cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

namespace {

// Whether the terminal description `name` is installed, in the places
// ncurses looks for it. ncurses says the same of a name it cannot find and
// of a description too poor for a screen program (a printer, a glass tty).
bool terminalDescribed(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name[0] == '.') return false;
  std::vector<std::string> dirs;
  if (const char* t = std::getenv("TERMINFO")) dirs.emplace_back(t);
  if (const char* h = std::getenv("HOME")) dirs.push_back(std::string(h) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS")) {
    std::string all = list;
    for (size_t start = 0, end; start <= all.size(); start = end + 1) {
      end = std::min(all.find(':', start), all.size());
      if (end > start) dirs.push_back(all.substr(start, end - start));
    }
  }
  for (const char* d : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"})
    dirs.emplace_back(d);
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(name[0]));
  for (const std::string& d : dirs) {
    for (const std::string& sub : {std::string(1, name[0]), std::string(hex)}) {
      std::string path = d;
      path.append("/").append(sub).append("/").append(name);
      if (access(path.c_str(), R_OK) == 0) return true;
    }
  }
  return false;
}

// Whether the terminal TERM names can put the cursor anywhere. One whose
// description is not installed counts as one that can (it is taken as an
// xterm); one that is, but which ncurses refuses or which has no cursor
// addressing (TERM=dumb, a printer), cannot.
bool terminalMovesCursor() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    const char* term = std::getenv("TERM");
    return !terminalDescribed(term ? term : "");
  }
  bool moves = capability("cup") != nullptr;
  del_curterm(cur_term);
  return moves;
}

// TERM as it may be shown in one line: printable ASCII, cut short.
std::string shownTerm() {
  const char* term = std::getenv("TERM");
  std::string shown;
  for (const char* c = term ? term : ""; *c && shown.size() < 40; ++c) shown += (*c >= 0x20 && *c < 0x7F) ? *c : '?';
  return shown;
}

}  // namespace

// Starts curses on stdin and stdout, as an xterm when TERM is not known. A
// terminal that cannot move the cursor (TERM=dumb, a printing terminal) is
// refused before anything is written to it.
bool TTerminalScreen::openTerminal() {
  gRestore.haveTermios = tcgetattr(STDIN_FILENO, &gRestore.termios) == 0;
  if (!terminalMovesCursor()) {
    error_ = "the terminal (TERM=" + shownTerm() + ") cannot move the cursor; use 'scoreloft report ...' instead.";
    return false;
  }
  if (!newterm(nullptr, stdout, stdin) && !newterm("xterm", stdout, stdin)) {
    error_ = "Cannot open the terminal: TERM is not known.";
    return false;
  }
  // Until its screen has been left once and taken up again, curses sends
  // every cursor move at once: a whole screen would go out in a write or
  // more a row. Done before the mouse is asked for, which leaving undoes.
  refresh();
  endwin();
  refresh();
  return true;
}

// Every key reaches the program as it is: no echo, no line buffering, no
// signals from Ctrl-C, function keys decoded, Esc seen at once.
void TTerminalScreen::setInputModes() {
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  curs_set(0);
}

void TTerminalScreen::setUpColours() {
  if (!has_colors()) return;
  start_color();
  if (COLORS >= 16 && COLOR_PAIRS >= 256) {
    // Pair n is attribute n; pair 0 (black on black) stays the terminal's own.
    colours_ = 16;
    for (int a = 1; a < 256; ++a) {
      int fg = a & 0x0F, bg = a >> 4;
      init_pair(static_cast<short>(a), static_cast<short>(kCursesColour[fg & 7] + (fg & 8)),
                static_cast<short>(kCursesColour[bg & 7] + (bg & 8)));
    }
  } else if (COLOR_PAIRS >= 64) {
    // Pair bg * 8 + fg; pair 0 (black on black) stays the terminal's own.
    colours_ = 8;
    for (int a = 1; a < 64; ++a) init_pair(static_cast<short>(a), kCursesColour[a & 7], kCursesColour[a >> 3]);
  }
}

void TTerminalScreen::chooseMode(std::optional<TScreenMode> wanted) {
  mode_ = colours_ ? smColor : smMono;
  if (wanted && (*wanted == smMono || colours_)) mode_ = *wanted;
}

// ncurses asks an xterm for presses and releases; motion while a button is
// held (for dragging) and the SGR form of the reports are asked for here,
// whatever the terminal description says: the reports are decoded in both
// forms. Only presses and releases are asked of ncurses, never its clicks:
// it makes those from the reports that happen to be read together, merging
// a press with its release and clicks of one button into a double click,
// so that a busy program would see other events than a quick one. The kit
// makes its double clicks itself, by the time between presses.
void TTerminalScreen::enableMouse() {
  mmask_t mask = REPORT_MOUSE_POSITION | BUTTON_SHIFT | BUTTON_CTRL | BUTTON_ALT;
  for (int b = 1; b <= 5; ++b) mask |= NCURSES_MOUSE_MASK(b, NCURSES_BUTTON_PRESSED | NCURSES_BUTTON_RELEASED);
  mousemask(mask, nullptr);
  mouseinterval(0);
  std::fputs(kMouseOn, stdout);
  std::fflush(stdout);
}

// Ctrl+ keys are extended capabilities: their code is the one ncurses bound
// to the capability's sequence.
void TTerminalScreen::findExtendedKeys() {
  auto extendedKey = [](const char* name) {
    const char* seq = capability(name);
    return seq ? std::max(0, key_defined(seq)) : 0;
  };
  keyCtrlPgUp_ = extendedKey("kPRV5");
  keyCtrlPgDn_ = extendedKey("kNXT5");
  keyCtrlLeft_ = extendedKey("kLFT5");
  keyCtrlRight_ = extendedKey("kRIT5");
  keyCtrlHome_ = extendedKey("kHOM5");
  keyCtrlEnd_ = extendedKey("kEND5");
}

// The bytes that put the terminal back, for the signal handler and exit().
void TTerminalScreen::prepareRestore() {
  gRestore.resetLen = 0;
  appendReset(kMouseOff);
  appendReset(capability("sgr0"));
  appendReset(capability("cnorm"));
  appendReset(capability("rmcup"));
  appendReset(capability("rmkx"));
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

TTerminalScreen::~TTerminalScreen() {
  if (!ok_) return;
  for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
    sigaction(kFatalSignals[i], &gOldActions[i], nullptr);
  if (gRestore.active) {
    std::fputs(kMouseOff, stdout);
    std::fflush(stdout);
    mousemask(0, nullptr);
    curs_set(1);
    endwin();
    gRestore.active = false;
  }
  if (SCREEN* s = set_term(nullptr)) delscreen(s);
}

TPoint TTerminalScreen::size() const {
  if (!ok_) return {80, 25};
  return {std::max(COLS, 1), std::max(LINES, 1)};
}

void TTerminalScreen::beep() {
  if (ok_) ::beep();
}

bool TTerminalScreen::resized() {
  bool r = resized_;
  resized_ = false;
  return r;
}

void TTerminalScreen::putCell(int x, int y, const TCell& cell) {
  TCellStyle style = cellStyle(cell.attr, colours_, mode_);
  attr_t a = A_NORMAL;
  if (style.bold) a |= A_BOLD;
  if (style.dim) a |= A_DIM;
  if (style.reverse) a |= A_REVERSE;
  if (style.underline) a |= A_UNDERLINE;
  if (style.invisible) a |= A_INVIS;
  short pair = style.pair;
  wchar_t wc[2] = {L' ', 0};
  char32_t ch = cell.ch ? shownChar(cell.ch) : U' ';
  if (utf8_ || ch < 0x80) {
    wc[0] = static_cast<wchar_t>(ch);
  } else if (TPlainGlyph g = plainGlyph(ch); g.lineDrawing) {
    chtype acs = NCURSES_ACS(static_cast<unsigned char>(g.ch));
    wc[0] = static_cast<wchar_t>(acs & A_CHARTEXT);
    a |= (acs & A_ATTRIBUTES);
  } else {
    wc[0] = static_cast<wchar_t>(g.ch);
  }
  cchar_t cc;
  setcchar(&cc, wc, a, pair, nullptr);
  mvadd_wch(y, x, &cc);
}

void TTerminalScreen::flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible, bool blockCursor) {
  if (!ok_ || gone_) return;
  int w = std::min(COLS, buffer.width());
  int h = std::min(LINES, buffer.height());
  if (shown_.width() != buffer.width() || shown_.height() != buffer.height()) {
    shown_.resize(buffer.width(), buffer.height());
    forceAll_ = true;
  }
  if (forceAll_) clear();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const TCell& c = buffer.at(x, y);
      if (!forceAll_ && shown_.at(x, y) == c) continue;
      shown_.put(x, y, c);
      putCell(x, y, c);
    }
  }
  forceAll_ = false;
  if (cursorVisible && cursor.x >= 0 && cursor.y >= 0 && cursor.x < w && cursor.y < h) {
    move(cursor.y, cursor.x);
    curs_set(blockCursor ? 2 : 1);
  } else {
    curs_set(0);
  }
  refresh();
}

TKey TTerminalScreen::translateKey(int code) const {
  switch (code) {
    case KEY_UP: return kbUp;
    case KEY_DOWN: return kbDown;
    case KEY_LEFT: return kbLeft;
    case KEY_RIGHT: return kbRight;
    case KEY_HOME: return kbHome;
    case KEY_END: return kbEnd;
    case KEY_PPAGE: return kbPgUp;
    case KEY_NPAGE: return kbPgDn;
    case KEY_IC: return kbIns;
    case KEY_DC: return kbDel;
    case KEY_BTAB: return kbShiftTab;
    case KEY_BACKSPACE: return kbBack;
    case KEY_ENTER: return kbEnter;
    case KEY_SLEFT: return kbShiftLeft;
    case KEY_SRIGHT: return kbShiftRight;
    case KEY_SR: return kbShiftUp;
    case KEY_SF: return kbShiftDown;
    case KEY_SHOME: return kbShiftHome;
    case KEY_SEND: return kbShiftEnd;
    case KEY_A1: return kbHome;
    case KEY_C1: return kbEnd;
    case KEY_A3: return kbPgUp;
    case KEY_C3: return kbPgDn;
    default: break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(12)) return kbF1 + (code - KEY_F(1));
  // xterm numbers Ctrl+F5 as F29 and Alt+F3 as F51: the window keys.
  if (code == KEY_F(29)) return kbCtrlF5;
  if (code == KEY_F(49)) return kbAltF1;
  if (code == KEY_F(51)) return kbAltF3;
  if (code == keyCtrlPgUp_ && code) return kbCtrlPgUp;
  if (code == keyCtrlPgDn_ && code) return kbCtrlPgDn;
  if (code == keyCtrlLeft_ && code) return kbCtrlLeft;
  if (code == keyCtrlRight_ && code) return kbCtrlRight;
  if (code == keyCtrlHome_ && code) return kbCtrlHome;
  if (code == keyCtrlEnd_ && code) return kbCtrlEnd;
  return kbNoKey;
}

void TTerminalScreen::addMouse(const TMouseReport& report) {
  TPoint where = report.where;
  mousePos_ = where;
  auto now = Clock::now();
  switch (report.kind) {
    case TMouseReport::press: {
      if (!report.button) break;
      buttons_ |= report.button;
      bool dbl = doubleClick_.press(report.button, where, now);
      nextAuto_ = now + std::chrono::milliseconds(400);
      queued_.push_back(TEvent::mouseEvent(evMouseDown, where, buttons_, dbl));
      break;
    }
    case TMouseReport::release: {
      // The older form does not say which button went up: all of them.
      uint8_t up = report.button ? report.button : buttons_;
      if (!up) break;
      buttons_ &= static_cast<uint8_t>(~up);
      queued_.push_back(TEvent::mouseEvent(evMouseUp, where, up));
      break;
    }
    case TMouseReport::motion:
      queued_.push_back(TEvent::mouseEvent(evMouseMove, where, buttons_));
      break;
    case TMouseReport::wheelUp:
    case TMouseReport::wheelDown: {
      TEvent e = TEvent::mouseEvent(evMouseWheel, where, 0);
      e.mouse.wheel = report.kind == TMouseReport::wheelUp ? mwUp : mwDown;
      queued_.push_back(e);
      break;
    }
  }
}

bool TTerminalScreen::queueMouse(const TMouseReport& report, TEvent& event) {
  addMouse(report);
  if (queued_.empty()) return false;
  event = queued_.front();
  queued_.pop_front();
  return true;
}

static_assert(sizeof(mmask_t) <= sizeof(unsigned long), "an ncurses mouse state fits an unsigned long");

void TTerminalScreen::addCursesMouse(TPoint where, unsigned long state) {
  mmask_t b = static_cast<mmask_t>(state);
  size_t before = queued_.size();
  auto report = [&](TMouseReport::Kind kind, uint8_t button) {
    TMouseReport r;
    r.kind = kind;
    r.button = button;
    r.where = where;
    addMouse(r);
  };
  if (b & BUTTON4_PRESSED) report(TMouseReport::wheelUp, 0);
  if (b & BUTTON5_PRESSED) report(TMouseReport::wheelDown, 0);
  if (b & BUTTON1_PRESSED) report(TMouseReport::press, mbLeftButton);
  if (b & BUTTON2_PRESSED) report(TMouseReport::press, mbMiddleButton);
  if (b & BUTTON3_PRESSED) report(TMouseReport::press, mbRightButton);
  if (b & BUTTON1_RELEASED) report(TMouseReport::release, mbLeftButton);
  if (b & BUTTON2_RELEASED) report(TMouseReport::release, mbMiddleButton);
  if (b & BUTTON3_RELEASED) report(TMouseReport::release, mbRightButton);
  if (queued_.size() == before && (b & REPORT_MOUSE_POSITION)) {
    // After a key ended a drag whose release never came, ncurses still
    // thinks the button is down and reports its next press as motion: a
    // press it is.
    bool press = lostRelease_ && !buttons_;
    report(press ? TMouseReport::press : TMouseReport::motion, press ? mbLeftButton : 0);
  }
  if (b & (BUTTON1_PRESSED | BUTTON1_RELEASED | REPORT_MOUSE_POSITION)) lostRelease_ = false;
  mousePos_ = where;
}

bool TTerminalScreen::readMouse(TEvent& event) {
  // The reports that came in together are all in ncurses' queue, and
  // getmouse hands them out newest first, one a call: every one is taken,
  // and they are queued in the order they came. Taking only the newest
  // would lose the others (the press before a release, a click on a menu
  // after one on the status line) whenever the program reads late.
  std::vector<MEVENT> run;
  for (MEVENT me; run.size() < kMouseRunMax && getmouse(&me) == OK;) run.push_back(me);
  for (auto it = run.rbegin(); it != run.rend(); ++it) addCursesMouse({it->x, it->y}, it->bstate);
  if (queued_.empty()) return false;
  event = queued_.front();
  queued_.pop_front();
  return true;
}

bool TTerminalScreen::readEscape(TEvent& event) {
  // ESC alone is Esc; ESC followed at once by a key is Alt+key. curses has
  // already waited its escape delay for what follows an ESC, so whatever
  // came with it is there now: no second wait.
  timeout(0);
  wint_t next = 0;
  int r2 = wget_wch(stdscr, &next);
  if (r2 == ERR || (r2 == OK && next == 27)) {
    if (r2 == OK) unget_wch(next);  // a second Esc is a key of its own
    event = TEvent::key(kbEsc);
    return true;
  }
  if (r2 == KEY_CODE_YES) {
    if (next == KEY_MOUSE) return readMouse(event);
    TKey k = translateKey(static_cast<int>(next));
    if (k == kbF1) k = kbAltF1;
    if (k == kbNoKey) return false;
    event = TEvent::key(k);
    return true;
  }
  if (next == 127 || next == 8) {
    event = TEvent::key(kbAltBack);
    return true;
  }
  if (next == '[' || next == 'O') {
    // A sequence the terminal description does not know: a mouse report in
    // either form, or a key (a terminal multiplexer's Home, End or
    // Ctrl+PgUp, say). Read it to its final byte and decode it.
    std::string seq(1, static_cast<char>(next));
    timeout(kSequenceGapMs);  // the rest of a sequence is on its way
    for (int i = 0; i < 24; ++i) {
      wint_t c = 0;
      if (wget_wch(stdscr, &c) != OK) break;
      seq += static_cast<char>(c);
      if (c >= 0x40 && c <= 0x7E && seq.size() > 1 && !(seq.size() == 2 && c == '<')) break;
    }
    if (isOldMousePrefix(seq)) {
      // Three raw bytes follow: button, column and row.
      for (int i = 0; i < 3; ++i) {
        int c = wgetch(stdscr);
        if (c == ERR) break;
        seq += static_cast<char>(c);
      }
    }
    TMouseReport report;
    if (decodeMouseSequence(seq, report)) return queueMouse(report, event);
    TKey k = decodeKeySequence(seq);
    if (k == kbNoKey) return false;
    event = TEvent::key(k);
    return true;
  }
  TKey alt = getAltCode(static_cast<char32_t>(next));
  event = TEvent::key(alt != kbNoKey ? alt : kbEsc);
  return true;
}

bool TTerminalScreen::readKey(TEvent& event, int timeoutMs) {
  timeout(timeoutMs);
  wint_t ch = 0;
  auto start = Clock::now();
  int r = wget_wch(stdscr, &ch);
  if (r == ERR) {
    // A time-out takes its time; a terminal that is gone fails at once, and
    // would fail at once again on every call.
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    if ((timeoutMs <= 0 || waited < timeoutMs / 2) && inputGone()) {
      endOnHangUp();
      gone_ = true;  // SIGHUP is blocked: the program winds down instead
    }
    return false;
  }
  if (r == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      resized_ = true;
      forceAll_ = true;
      return false;
    }
    if (ch == KEY_MOUSE) return readMouse(event);
    TKey k = translateKey(static_cast<int>(ch));
    if (k == kbNoKey) return false;
    event = TEvent::key(k);
    return true;
  }
  if (ch == 27) return readEscape(event);
  TKey k;
  switch (ch) {
    case 13: case 10: k = kbEnter; break;
    case 9: k = kbTab; break;
    case 127: case 8: k = kbBack; break;
    default:
      // A character outside Latin-1 comes as its code point: the program
      // refuses it with a beep rather than storing something else.
      if (ch >= kbSpecial) return false;
      k = static_cast<TKey>(ch);
  }
  event = TEvent::key(k);
  return true;
}

bool TTerminalScreen::getEvent(TEvent& event, int timeoutMs) {
  event = TEvent{};
  if (!ok_) {
    event = TEvent::command(cmQuit);
    return true;
  }
  if (gone_) {
    // Nobody is there: Esc closes whatever modal view is open, the quit
    // command ends the program, and its caller decides what follows.
    event = (goneAnswers_++ % 2) ? TEvent::command(cmQuit) : TEvent::key(kbEsc);
    return true;
  }
  if (!queued_.empty()) {
    event = queued_.front();
    queued_.pop_front();
    return true;
  }
  int wait = buttons_ ? std::min(timeoutMs, 40) : timeoutMs;
  if (readKey(event, wait)) {
    // A key ends whatever the mouse was doing: a button whose release never
    // came is forgotten, so it stops making repeat events.
    if (event.what == evKeyDown && buttons_) {
      lostRelease_ = true;
      buttons_ = 0;
    }
    return true;
  }
  if (buttons_ && Clock::now() >= nextAuto_) {
    nextAuto_ = Clock::now() + std::chrono::milliseconds(60);
    event = TEvent::mouseEvent(evMouseAuto, mousePos_, buttons_);
    return true;
  }
  event = TEvent{};
  return false;
}
