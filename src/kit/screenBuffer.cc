/*
 * Keeps the cells row by row: in a grid 80 wide, (5, 2) is cell 2 * 80 + 5 = 165.
 */
#include "kit/screenBuffer.h"

#include <algorithm>

void TScreenBuffer::resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Blanks every cell, so nothing drawn before a resize survives it.
  cells_.assign(static_cast<size_t>(width_) * height_, TCell{});
}

const TCell& TScreenBuffer::at(int x, int y) const {
  static const TCell blank{};
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return blank;
  return cells_[static_cast<size_t>(y) * width_ + x];
}

void TScreenBuffer::fill(const TCell& cell) { std::fill(cells_.begin(), cells_.end(), cell); }
