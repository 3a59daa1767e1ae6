#pragma once
// The current game on the status line: " Game: " and at most 22 characters of
// the opponent's name, over 29 cells in the status line's colour.

#include <string>
#include <string_view>

#include "kit/view.h"

class TGameView : public TView {
 public:
  static constexpr int kWidth = 29;

  explicit TGameView(const TRect& bounds);

  // Shows `text` (the opponent's name or "NONE") and redraws.
  virtual void update(std::string_view text);
  void draw() override;

  const std::string& text() const { return text_; }

 private:
  std::string text_;  // at most 29 characters
};
