#pragma once
// A name at the right end of the status line (the current team's or game's):
// a fixed prefix and at most 22 characters of the name, over a fixed width
// in the status line's colour.

#include <string>
#include <string_view>

#include "kit/view.h"

class TStatusNameView : public TView {
 public:
  // `prefix` comes before the name; `width` cells are drawn.
  TStatusNameView(const TRect& bounds, std::string_view prefix, int width);

  // Shows `text` (the name or "NONE") and redraws.
  virtual void update(std::string_view text);
  void draw() override;

  const std::string& text() const { return text_; }

 private:
  std::string prefix_;
  int width_;
  std::string text_;  // at most `width_` characters
};
