#pragma once
// fileInterior: the inside of the report window, a scroller over the
// report's lines. It owns its copy of the lines, so the report file may go
// once the window is made. Every line is kept, however long the report.
//
// Palette: the scroller's (1 normal text).

#include <string>
#include <vector>

#include "kit/scroller.h"

class fileInterior : public TScroller {
 public:
  // The columns the interior scrolls across.
  static constexpr int kLimitX = 82;

  fileInterior(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
               std::vector<std::string> lines);

  void draw() override;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};
