#pragma once
// The framed "One moment please" note the report commands put on the desktop
// while a report is being prepared. It draws itself as soon as it is made,
// because its caller works on without going back to the event loop.

#include "kit/view.h"

class msg : public TView {
 public:
  static constexpr int kWidth = 29;
  static constexpr int kHeight = 4;

  explicit msg(const TRect& bounds);
  void draw() override;
};
