#pragma once
// TProgram: the application frame. It owns the screen buffer and the event
// queue, holds the enabled-command set, and carries the desktop, the menu
// bar and the status line, built by three hooks a program may replace.
//
// getEvent (virtual, so an application can filter events) takes queued
// events first, else repaints if needed and reads the screen (a typed
// character above the byte range becomes its storableForm, or is refused
// with refuseCharacter); key presses
// and clicks on the status line are turned into its commands there, so the
// status line's keys (F1, for one) work inside modal dialogs too. The read
// blocks until something comes: the program takes no time while it waits
// (a mouse button held down is the exception: it repeats; getEventWithin
// waits only as long as it is told).
//
// Views ask for a repaint with drawView(), which only marks the screen; the
// one repaint and flush of an event happens when getEvent next goes to the
// screen. redrawScreen() paints at once, for a view that must show while its
// caller works on without going back to the event loop.
//
// One program exists at a time: TProgram::application points at it while it
// lives (tests create a fresh one each time).

#include <deque>
#include <string>
#include <vector>

#include "kit/commandSet.h"
#include "kit/group.h"
#include "kit/screen.h"

class TDeskTop;
class TMenuBar;
class TStatusLine;

struct TProgramHooks {
  TStatusLine* (*statusLine)(TRect) = nullptr;  // nullptr: the kit's own
  TMenuBar* (*menuBar)(TRect) = nullptr;
  TDeskTop* (*deskTop)(TRect) = nullptr;
};

class TProgram : public TGroup {
 public:
  static TProgram* application;

  // `screen` must outlive the program. The program takes the display's size
  // (menu bar on the first row, status line on the last, the desktop
  // between), and follows it when it changes; below
  // kMinProgramWidth x kMinProgramHeight it keeps that size and the display
  // shows its upper left part.
  explicit TProgram(TScreen& screen, const TProgramHooks& hooks = {});
  ~TProgram() override;

  // The kit's default hooks. The status line takes the bottom row of `r`, the
  // menu bar the top row, the desktop the rows between.
  static TStatusLine* initStatusLine(TRect r);
  static TMenuBar* initMenuBar(TRect r);
  static TDeskTop* initDeskTop(TRect r);

  // Runs the event loop until the quit command. The first time the display
  // is smaller than 80 x 24 (at the start or after a resize) the bottom row
  // says that the program is made for that size or larger, once a run. The
  // notice takes no keys: it goes at the next key press or click, or when
  // the display is large enough again.
  virtual void run();
  void getEvent(TEvent& event) override;
  // getEvent (the application's own, which sees the event as ever), but the
  // screen is waited on for at most `timeoutMs` (0: not at all); evNothing
  // when nothing came by then. For a caller that works on outside the event
  // loop and keeps the screen answering between its steps (the printer
  // wait). Only this read is cut short: a modal view the event opens waits
  // as ever.
  void getEventWithin(TEvent& event, int timeoutMs);
  void putEvent(const TEvent& event) override;
  void handleEvent(TEvent& event) override;
  // Called when no event is waiting.
  virtual void idle();
  // A typed character the program cannot store as it is (one above the
  // byte range): the characters typed in its place, or nothing to refuse
  // it. The kit's own has none.
  virtual std::string storableForm(char32_t typed);
  // Says that `typed` was refused; the kit's own sounds the bell.
  virtual void refuseCharacter(char32_t typed);
  // The standard palette for the screen mode plus the help window's entries.
  TPalette getPalette() const override;
  // The focused view's context in the top modal view, else in the modal
  // views below it, else on the desktop; the application's own helpCtx when
  // none has one.
  uint16_t getHelpCtx() override;

  // The enabled-command set. Disabled commands are greyed in menus, the
  // status line and buttons, and ignored when they reach the application.
  bool commandEnabled(uint16_t command) const { return commands_.has(command); }
  void enableCommand(uint16_t command);
  void disableCommand(uint16_t command);
  void enableCommands(const TCommandSet& commands);
  void disableCommands(const TCommandSet& commands);
  void getCommands(TCommandSet& commands) const { commands = commands_; }
  void setCommands(const TCommandSet& commands);

  TScreen& screen() { return screen_; }
  TScreenMode screenMode() const { return screen_.mode(); }
  TScreenBuffer& screenBuffer() { return buffer_; }
  bool isDrawing() const { return drawing_; }
  // Marks the screen for the repaint the event loop makes before it next
  // waits for an event.
  void invalidate() { dirty_ = true; }
  // Repaints the whole screen and flushes it now (while locked, at the last
  // unlock(); while painting, not again).
  void redrawScreen();
  void lock() { ++lock_; }
  void unlock();
  uint8_t shadowAttr() const;

  // The stack of modal views (dialogs, open menus); the top one decides the
  // help context and the status line's items. A change repaints the screen
  // before the next event is read.
  void pushModal(TView* p);
  void popModal(TView* p);
  TView* modalView() const { return modal_.empty() ? nullptr : modal_.back(); }

  TDeskTop* deskTop = nullptr;
  TMenuBar* menuBar = nullptr;
  TStatusLine* statusLine = nullptr;

 private:
  void paint();
  void applySize();
  void showSmallScreenNotice();
  void dropSmallScreenNotice();
  void noticeSeesEvent(TEvent& event);
  // Puts the storable form of the typed key in `event`, or refuses it.
  void takeStorableForm(TEvent& event);

  TScreen& screen_;
  TScreenBuffer buffer_;
  std::deque<TEvent> pending_;
  TCommandSet commands_{true};
  bool commandsChanged_ = false;
  bool drawing_ = false;
  bool dirty_ = true;
  bool paintAtUnlock_ = false;  // redrawScreen() was asked while locked
  bool smallNoticeShown_ = false;
  TView* notice_ = nullptr;  // the small-terminal notice while it is shown
  int lock_ = 0;
  int nextWaitMs_;  // the wait of getEvent's next read of the screen
  std::vector<TView*> modal_;
};

inline constexpr int kMinProgramWidth = 20;
inline constexpr int kMinProgramHeight = 5;
inline constexpr const char* kSmallScreenNotice =
    "This program is made for a terminal of 80 x 24 or larger.";

// The size a program takes on a display of `screen` cells.
TPoint programSize(TPoint screen);
// The part of `owner` (in its own coordinates) that its windows and dialogs
// may take when moved, resized or zoomed: the desktop's area when the
// application itself holds them (the help window in front of a menu), so
// that they never cover the menu bar or the status line; else all of it.
TRect windowArea(const TGroup* owner);
// Whether a display is smaller than the 80 x 24 the program is made for.
bool belowIntendedSize(TPoint screen);
