#pragma once
// Tells a double click from two single ones as the mouse buttons go down: a
// left press is a double click when the previous press was the left button
// too, in the same cell, less than kDoubleClickTime earlier. The press that
// completes a double click starts no new pair (a third quick press is a
// single click again), and a press of another button breaks the pair.

#include <chrono>
#include <cstdint>

#include "kit/point.h"

inline constexpr std::chrono::milliseconds kDoubleClickTime{400};

class TDoubleClick {
 public:
  using Clock = std::chrono::steady_clock;
  // Records a press of `button` (an mb* bit) at `where`; true when it is
  // the second press of a double click.
  bool press(uint8_t button, TPoint where, Clock::time_point when);

 private:
  bool armed_ = false;  // the last press was a single left press
  TPoint where_;
  Clock::time_point when_{};
};
