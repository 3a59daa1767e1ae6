#pragma once
// The terminal back end on ncursesw. It works in UTF-8 locales (Unicode box
// characters) and plain ones (the terminal's line-drawing set), with 16
// colours where the terminal has them (8 colours plus bold otherwise), and
// in black-and-white or monochrome mode. It reads xterm mouse reports
// (press, release, motion with a button held), makes double clicks and
// auto-repeat events itself, reads keys held with Shift, Alt and Ctrl as
// such (terminalKeys.h, keySequence.h), takes ESC followed by a key as
// Alt+key, and reports a resize. Only the cells that fit the terminal are
// shown.
//
// The terminal is restored when the screen is destroyed, at exit(), and on
// every signal whose default action ends the program (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGPIPE,
// SIGXCPU, SIGXFSZ; see terminalRestore.h): the handler restores, then
// re-raises the signal with its default action. Code that writes to a pipe
// and wants EPIPE instead must ignore SIGPIPE itself. A terminal that goes
// away without a SIGHUP (its input hangs up, fails or ends) ends the
// program as SIGHUP does; where SIGHUP is blocked, the screen answers every
// read with Esc and the quit command in turn, so that the program winds
// down by itself.
//
// The caller may ask for a mode: monochrome always, colour or black-and-white
// where the terminal has colours. Otherwise (and when the terminal cannot
// show the mode asked for) it is colour when the terminal has colours, else
// monochrome.
//
// Mouse reports are read in both xterm forms (SGR and the older one)
// whatever the terminal description lists; the wheel comes as evMouseWheel.
// A typed character outside Latin-1 is delivered as its code point, for the
// program to refuse.
//
// When the terminal cannot be opened (TERM unknown and no xterm fallback),
// the screen ends the program nowhere itself: open() gives no screen and
// says why; a screen made with the constructor reports ok() false, shows
// nothing and answers every read with the quit command.

#include <bitset>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "kit/platform/terminalKeys.h"
#include "kit/platform/terminalMouse.h"
#include "kit/screen.h"

class TTerminalScreen : public TScreen {
 public:
  explicit TTerminalScreen(std::optional<TScreenMode> wanted = std::nullopt);
  ~TTerminalScreen() override;

  // The terminal screen (in `wanted` where it can show it), or null with
  // `error` set when there is no terminal to draw on.
  static std::unique_ptr<TTerminalScreen> open(std::string& error,
                                               std::optional<TScreenMode> wanted = std::nullopt);
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  TPoint size() const override;
  TScreenMode mode() const override { return mode_; }
  void flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible, bool blockCursor) override;
  bool getEvent(TEvent& event, int timeoutMs) override;
  bool resized() override;
  void beep() override;

  bool utf8() const { return utf8_; }

 private:
  using Clock = std::chrono::steady_clock;
  // The steps of opening the terminal, in order.
  void followLocaleCharacterSet();
  bool openTerminal();
  void setInputModes();
  void setUpColours();
  // Gives colour pair `pair` its colours unless it has them already.
  void readyPair(short pair);
  void chooseMode(std::optional<TScreenMode> wanted);

  // Shows the cursor at `cursor` (a block when `block`), or hides it.
  void placeCursor(TPoint cursor, bool shown, bool block);

  bool readKey(TEvent& event, int timeoutMs);
  // ESC has been read: Esc, Alt+key, or a sequence (a key or a mouse report).
  bool readEscape(TEvent& event);
  // ESC came before `key`: the key with Alt held; false for kbNoKey.
  static bool altKey(TKey key, TEvent& event);
  // ESC and `first` ('[' or 'O') have been read: the rest of the sequence,
  // decoded as a mouse report or a key.
  bool readSequence(char first, TEvent& event);
  // KEY_MOUSE has been read: queues the events of every report ncurses
  // holds, oldest first, and takes the first.
  bool readMouse(TEvent& event);
  // Takes the first queued event; false when there is none.
  bool takeQueued(TEvent& event);

  bool ok_ = false;
  bool gone_ = false;  // the terminal went away and SIGHUP is blocked
  unsigned goneAnswers_ = 0;
  std::string error_;
  TScreenMode mode_ = smColor;
  bool utf8_ = false;
  int colours_ = 0;  // 16, 8 or 0
  bool resized_ = false;
  bool forceAll_ = true;
  std::bitset<256> pairReady_;  // the colour pairs given their colours
  bool blankScreen_ = false;    // curses has just cleared the screen and drawn nothing yet
  TScreenBuffer shown_;
  std::deque<TEvent> queued_;
  TTerminalMouse mouse_{queued_};
  TTerminalKeys keys_;
};
