#pragma once
// The framed "One moment please" note the report commands put on the desktop
// while a report is being prepared, and that says how to cancel a print
// while the printer is waited for. It is shown the moment it is inserted or
// changed (inserting a view repaints the screen at once), because its caller
// works on without going back to the event loop.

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
