#pragma once
// The current game on the status line: " Game: " and at most 22 characters of
// the opponent's name (or "NONE"), over 29 cells in the status line's colour.

#include "app/tStatusNameView.h"

class TGameView : public TStatusNameView {
 public:
  static constexpr int kWidth = 29;

  explicit TGameView(const TRect& bounds) : TStatusNameView(bounds, " Game: ", kWidth) {}
};
