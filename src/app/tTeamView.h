#pragma once
// The current team on the status line: "| Team: " and at most 22 characters
// of the team's name, over 30 cells in the status line's colour.

#include <string>
#include <string_view>

#include "kit/view.h"

class TTeamView : public TView {
 public:
  static constexpr int kWidth = 30;

  explicit TTeamView(const TRect& bounds);

  // Shows `text` (the team's name or "NONE") and redraws.
  virtual void update(std::string_view text);
  void draw() override;

  const std::string& text() const { return text_; }

 private:
  std::string text_;  // at most 30 characters
};
