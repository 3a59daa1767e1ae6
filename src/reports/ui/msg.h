#pragma once
// The framed "One moment please" note the report commands put on the desktop
// while a report is being prepared, and that says how to cancel a print
// while the printer is waited for. Its caller works on without going back
// to the event loop, so the screen is painted with the note at once, when
// it is put in and when it changes (waitingNote, TProgram::redrawScreen).

#include <string>

#include "kit/view.h"

class msg : public TView {
 public:
  static constexpr int kWidth = 29;
  static constexpr int kHeight = 4;

  explicit msg(const TRect& bounds);
  void draw() override;
  // Shows these two lines instead (each at most kWidth - 2 characters).
  void say(std::string first, std::string second);

 private:
  std::string first_ = " One moment please.  The   ";
  std::string second_ = " report is being prepared. ";
};
