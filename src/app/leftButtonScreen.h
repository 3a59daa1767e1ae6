#pragma once
// A screen that passes on only what the left button does: a press of any
// other button, or of the left one together with another, never reaches the
// program, nor does the release or drag that belongs to it. It sits between
// the application and the real screen, so that no view (the status line,
// which sees clicks before anyone else, included) ever acts on a right or
// middle click, or waits for a release it will not get.

#include "kit/screen.h"

class leftButtonScreen : public TScreen {
 public:
  // `inner` must outlive this screen.
  explicit leftButtonScreen(TScreen& inner) : inner_(inner) {}

  TPoint size() const override { return inner_.size(); }
  TScreenMode mode() const override { return inner_.mode(); }
  void flush(const TScreenBuffer& buffer, TPoint cursor, bool cursorVisible, bool blockCursor) override {
    inner_.flush(buffer, cursor, cursorVisible, blockCursor);
  }
  bool getEvent(TEvent& event, int timeoutMs) override;
  bool resized() override { return inner_.resized(); }
  void beep() override { inner_.beep(); }

 private:
  TScreen& inner_;
  bool dropping_ = false;  // a press was dropped: drop its drag and release too
};

// Whether a mouse event is one the program may act on: a press of the left
// button alone, or the drag and release of such a press.
bool leftButtonOnly(const TEvent& event);
