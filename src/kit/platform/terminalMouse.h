#pragma once
// The mouse of the terminal back end. ncurses' reports and the ones read as
// escape sequences (decodeMouseSequence) become the kit's mouse events:
// presses (with the kit's own double clicks), releases, motion while a
// button is held, and the wheel, queued in the order the reports came. A
// button held still repeats as evMouseAuto; a key ends a drag whose
// release never came.
//
// Only presses and releases are asked of ncurses, never its clicks: it
// makes those from the reports that happen to be read together, merging a
// press with its release and clicks of one button into a double click, so
// that a busy program would see other events than a quick one.

#include <chrono>
#include <cstdint>
#include <deque>

#include "kit/event.h"
#include "kit/platform/doubleClick.h"
#include "kit/platform/mouseSequence.h"

// What the terminal is told to start and to stop its reports: presses and
// releases, motion while a button is held, and the SGR form.
inline constexpr char kMouseReportsOn[] = "\033[?1000h\033[?1002h\033[?1006h";
inline constexpr char kMouseReportsOff[] = "\033[?1006l\033[?1002l\033[?1000l";

class TTerminalMouse {
 public:
  // The events go to the back of `queue`, which must outlive the mouse.
  explicit TTerminalMouse(std::deque<TEvent>& queue) : queue_(queue) {}
  TTerminalMouse(const TTerminalMouse&) = delete;
  TTerminalMouse& operator=(const TTerminalMouse&) = delete;

  // Asks ncurses and the terminal for the reports, whatever the terminal
  // description says: both forms are decoded.
  static void enable();
  // Tells the terminal and ncurses to stop them.
  static void disable();

  // ncurses said KEY_MOUSE: queues the events of every report it holds,
  // oldest first.
  void readCursesReports();
  // Queues the events of a report read as an escape sequence.
  void add(const TMouseReport& report);

  // Whether a button is down (the screen then reads in short steps, for
  // the repeat events).
  bool buttonHeld() const { return buttons_ != 0; }
  // A key was read: a button whose release never came is forgotten, so
  // that it stops making repeat events.
  void keyRead();
  // The repeat event of a button held still, when one is due now.
  bool repeatDue(TEvent& event);

 private:
  using Clock = std::chrono::steady_clock;
  // Queues the events of one of ncurses' reports: its cell and button state.
  void addCurses(TPoint where, unsigned long state);

  std::deque<TEvent>& queue_;
  uint8_t buttons_ = 0;
  bool lostRelease_ = false;  // a key forgot buttons held: their release never came
  TPoint where_;
  TDoubleClick doubleClick_;
  Clock::time_point nextRepeat_{};
};
