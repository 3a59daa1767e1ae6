#include "kit/platform/terminalScreen.h"

#include "kit/commands.h"
#include "kit/platform/cellStyle.h"
#include "kit/platform/keySequence.h"
#include "kit/platform/terminalCapabilities.h"
#include "kit/platform/terminalRestore.h"

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncurses.h>

namespace {

// How long curses waits after an ESC for the rest of a key's sequence (a
// lone Esc answers after this), and how long a sequence already begun may
// pause between its bytes.
constexpr int kEscapeDelayMs = 25;
constexpr int kSequenceGapMs = 25;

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

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to
// the curses one.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// `cell` as curses keeps it: its character (a line-drawing one where the
// locale has no Unicode) with the attributes and colour pair of its style.
// Returns the colour pair.
short cursesCell(const TCell& cell, int colours, TScreenMode mode, bool utf8, cchar_t& out) {
  TCellStyle style = cellStyle(cell.attr, colours, mode);
  attr_t a = A_NORMAL;
  if (style.bold) a |= A_BOLD;
  if (style.dim) a |= A_DIM;
  if (style.reverse) a |= A_REVERSE;
  if (style.underline) a |= A_UNDERLINE;
  if (style.invisible) a |= A_INVIS;
  short pair = style.pair;
  wchar_t wc[2] = {L' ', 0};
  char32_t ch = cell.ch ? shownChar(cell.ch) : U' ';
  if (utf8 || ch < 0x80) {
    wc[0] = static_cast<wchar_t>(ch);
  } else if (TPlainGlyph g = plainGlyph(ch); g.lineDrawing) {
    chtype acs = NCURSES_ACS(static_cast<unsigned char>(g.ch));
    wc[0] = static_cast<wchar_t>(acs & A_CHARTEXT);
    a |= (acs & A_ATTRIBUTES);
  } else {
    wc[0] = static_cast<wchar_t>(g.ch);
  }
  setcchar(&out, wc, a, pair, nullptr);
  return pair;
}

// Puts cells [start, end) of row `y` of `buffer` into curses' window in one
// call that copies them as they are (no wrapping, no per-character checks)
// and marks them in `shown`. `form` gives a cell its curses form; a cell
// like the one before it takes the form just made. `run` holds the cells.
template <class Form>
void putRun(const TScreenBuffer& buffer, TScreenBuffer& shown, int y, int start, int end, std::vector<cchar_t>& run,
            Form form) {
  const TCell* previous = nullptr;
  for (int x = start; x < end; ++x) {
    const TCell& c = buffer.at(x, y);
    shown.put(x, y, c);
    cchar_t& out = run[static_cast<std::size_t>(x - start)];
    if (previous && *previous == c) {
      out = run[static_cast<std::size_t>(x - start - 1)];
    } else {
      form(c, out);
    }
    previous = &c;
  }
  mvadd_wchnstr(y, start, run.data(), end - start);
}

}  // namespace

TTerminalScreen::TTerminalScreen(std::optional<TScreenMode> wanted) {
  followLocaleCharacterSet();
  if (!openTerminal()) return;
  setInputModes();
  setUpColours();
  chooseMode(wanted);
  TTerminalMouse::enable();
  keys_.findModifiedKeys();
  armTerminalRestore();
  ok_ = true;
  // The first flush draws every cell on the screen curses has just cleared.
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

// Starts curses on stdin and stdout, as an xterm when TERM is not known. A
// terminal that cannot move the cursor (TERM=dumb, a printing terminal) is
// refused before anything is written to it.
bool TTerminalScreen::openTerminal() {
  saveTerminalModes();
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
  // Taking it up again clears it, so the first flush draws on a blank
  // screen in one full write, without a clear of its own.
  endwin();
  doupdate();
  clearok(stdscr, FALSE);
  blankScreen_ = true;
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

// Which colours the terminal has. Each colour pair is given its colours
// the first time a cell needs it (readyPair), not all 255 at the start: a
// screen uses only some of them.
void TTerminalScreen::setUpColours() {
  if (!has_colors()) return;
  start_color();
  if (COLORS >= 16 && COLOR_PAIRS >= 256) colours_ = 16;
  else if (COLOR_PAIRS >= 64) colours_ = 8;
}

void TTerminalScreen::readyPair(short pair) {
  if (pair <= 0 || pairReady_.test(static_cast<std::size_t>(pair))) return;
  pairReady_.set(static_cast<std::size_t>(pair));
  if (colours_ == 16) {
    // Pair n is attribute n; pair 0 (black on black) stays the terminal's own.
    int fg = pair & 0x0F, bg = pair >> 4;
    init_pair(pair, static_cast<short>(kCursesColour[fg & 7] + (fg & 8)),
              static_cast<short>(kCursesColour[bg & 7] + (bg & 8)));
  } else if (colours_ == 8) {
    // Pair bg * 8 + fg; pair 0 (black on black) stays the terminal's own.
    init_pair(pair, kCursesColour[pair & 7], kCursesColour[pair >> 3]);
  }
}

void TTerminalScreen::chooseMode(std::optional<TScreenMode> wanted) {
  mode_ = colours_ ? smColor : smMono;
  if (wanted && (*wanted == smMono || colours_)) mode_ = *wanted;
}

TTerminalScreen::~TTerminalScreen() {
  if (!ok_) return;
  if (disarmTerminalRestore()) {
    TTerminalMouse::disable();
    curs_set(1);
    endwin();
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

void TTerminalScreen::flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible, bool blockCursor) {
  if (!ok_ || gone_) return;
  int w = std::min(COLS, buffer.width());
  int h = std::min(LINES, buffer.height());
  if (shown_.width() != buffer.width() || shown_.height() != buffer.height()) {
    shown_.resize(buffer.width(), buffer.height());
    forceAll_ = true;
  }
  // The screen curses has just cleared at the start needs no clearing
  // again before every cell is drawn; any other whole redraw starts from a
  // cleared screen.
  if (forceAll_ && !blankScreen_) clear();
  blankScreen_ = false;
  std::vector<cchar_t> run(static_cast<std::size_t>(w) + 1);
  auto form = [this](const TCell& c, cchar_t& out) { readyPair(cursesCell(c, colours_, mode_, utf8_, out)); };
  auto changed = [&](int x, int y) { return forceAll_ || !(shown_.at(x, y) == buffer.at(x, y)); };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w;) {
      if (!changed(x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < w && changed(x, y)) ++x;
      putRun(buffer, shown_, y, start, x, run, form);
    }
  }
  forceAll_ = false;
  placeCursor(cursor, cursorVisible && cursor.x >= 0 && cursor.y >= 0 && cursor.x < w && cursor.y < h, blockCursor);
  refresh();
}

void TTerminalScreen::placeCursor(TPoint cursor, bool shown, bool block) {
  if (shown) {
    move(cursor.y, cursor.x);
    curs_set(block ? 2 : 1);
  } else {
    curs_set(0);
  }
}

bool TTerminalScreen::takeQueued(TEvent& event) {
  if (queued_.empty()) return false;
  event = queued_.front();
  queued_.pop_front();
  return true;
}

bool TTerminalScreen::readMouse(TEvent& event) {
  mouse_.readCursesReports();
  return takeQueued(event);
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
    return altKey(keys_.translate(static_cast<int>(next)), event);
  }
  if (next == 127 || next == 8) return altKey(kbBack, event);
  if (next == '[' || next == 'O') return readSequence(static_cast<char>(next), event);
  TKey alt = getAltCode(static_cast<char32_t>(next));
  event = TEvent::key(alt != kbNoKey ? alt : kbEsc);
  return true;
}

bool TTerminalScreen::altKey(TKey key, TEvent& event) {
  if (key == kbNoKey) return false;
  if (takesModifiers(key)) key |= kmAlt;
  else if (key == kbBack) key = kbAltBack;
  event = TEvent::key(key);
  return true;
}

// A sequence the terminal description does not know: a mouse report in
// either form, or a key (a terminal multiplexer's Home, End or
// Ctrl+Shift+Right, say). Read to its final byte and decoded.
bool TTerminalScreen::readSequence(char first, TEvent& event) {
  std::string seq(1, first);
  timeout(kSequenceGapMs);  // the rest of a sequence is on its way
  for (int i = 0; i < 24 && !keySequenceEnds(seq); ++i) {
    wint_t c = 0;
    if (wget_wch(stdscr, &c) != OK) break;
    seq += static_cast<char>(c);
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
  if (decodeMouseSequence(seq, report)) {
    mouse_.add(report);
    return takeQueued(event);
  }
  TKey k = decodeKeySequence(seq);
  if (k == kbNoKey) return false;
  event = TEvent::key(k);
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
      endAsOnHangUp();
      gone_ = true;  // SIGHUP is blocked: the program winds down instead
    }
    return false;
  }
  if (r == KEY_CODE_YES) {
    if (ch == KEY_RESIZE) {
      resized_ = true;
      forceAll_ = true;
      blankScreen_ = false;
      return false;
    }
    if (ch == KEY_MOUSE) return readMouse(event);
    TKey k = keys_.translate(static_cast<int>(ch));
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
  if (takeQueued(event)) return true;
  // A button held down repeats: the wait is short then, and without a
  // button an idle program sleeps in the read until a key or report comes.
  // curses waits its escape delay only after an ESC.
  constexpr int kRepeatWaitMs = 40;
  int wait = timeoutMs;
  if (mouse_.buttonHeld()) wait = timeoutMs < 0 ? kRepeatWaitMs : std::min(timeoutMs, kRepeatWaitMs);
  if (readKey(event, wait)) {
    // A key ends whatever the mouse was doing.
    if (event.what == evKeyDown) mouse_.keyRead();
    return true;
  }
  if (mouse_.repeatDue(event)) return true;
  event = TEvent{};
  return false;
}
