#pragma once
// A width x height grid of cells: what the views draw into and what a screen
// back end shows. Writes outside the grid are ignored.

#include <cstddef>
#include <vector>

#include "kit/cell.h"
#include "kit/point.h"

class TScreenBuffer {
 public:
  TScreenBuffer() = default;
  TScreenBuffer(int width, int height) { resize(width, height); }

  void resize(int width, int height);
  TPoint size() const { return {width_, height_}; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The cell at (x, y); a shared blank cell for positions outside the grid.
  const TCell& at(int x, int y) const;
  void put(int x, int y, const TCell& cell) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) cells_[static_cast<std::size_t>(y) * width_ + x] = cell;
  }
  TCell* cell(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
    return &cells_[static_cast<std::size_t>(y) * width_ + x];
  }
  void fill(const TCell& cell);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TCell> cells_;
};
