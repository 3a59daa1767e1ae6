#pragma once
// The seam between the kit and a display: a screen shows a buffer of cells
// and delivers key and mouse events. Two back ends implement it: the
// terminal (ncursesw) and an in-memory screen for tests.

#include "kit/event.h"
#include "kit/point.h"
#include "kit/screenBuffer.h"

// Screen modes; the application picks its palette from the mode.
enum TScreenMode { smColor = 0, smBW = 1, smMono = 2 };

class TScreen {
 public:
  TScreen() = default;
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;
  virtual ~TScreen() = default;

  // The size of the display in cells.
  virtual TPoint size() const = 0;
  virtual TScreenMode mode() const = 0;
  // Shows `buffer` (cells outside the display are clipped). `cursor` is in
  // screen coordinates; it is hidden unless `cursorVisible`; `blockCursor`
  // asks for the block shape of overwrite mode.
  virtual void flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible, bool blockCursor) = 0;
  // Waits up to `timeoutMs` for the next event (a negative time: until one
  // comes). Returns false (and leaves `event` as evNothing) when none came. A change of the display's size is
  // reported through resized().
  virtual bool getEvent(TEvent& event, int timeoutMs) = 0;
  // True once after the display changed its size.
  virtual bool resized() { return false; }
  // Sounds the bell (a key that was refused, say).
  virtual void beep() {}
};
