#pragma once
// The current team on the status line: "| Team: " and at most 22 characters
// of the team's name (or "NONE"), over 30 cells in the status line's colour.

#include "app/tStatusNameView.h"

class TTeamView : public TStatusNameView {
 public:
  static constexpr int kWidth = 30;

  explicit TTeamView(const TRect& bounds) : TStatusNameView(bounds, "| Team: ", kWidth) {}
};
