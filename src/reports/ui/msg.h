#pragma once
// The framed "One moment please" note the report commands put on the desktop
// while a report is being prepared. Its caller works on without going back
// to the event loop, so it paints the screen itself once the note is in
// (TProgram::redrawScreen).

#include "kit/view.h"

class msg : public TView {
 public:
  static constexpr int kWidth = 29;
  static constexpr int kHeight = 4;

  explicit msg(const TRect& bounds);
  void draw() override;
};
