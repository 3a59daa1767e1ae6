#pragma once
// The framed "One moment please" note the report commands put on the desktop
// while a report is being prepared. It is shown the moment it is inserted
// (inserting a view repaints the screen at once), because its caller works
// on without going back to the event loop.

#include "kit/view.h"

class msg : public TView {
 public:
  static constexpr int kWidth = 29;
  static constexpr int kHeight = 4;

  explicit msg(const TRect& bounds);
  void draw() override;
};
