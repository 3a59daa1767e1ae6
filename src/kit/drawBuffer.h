#pragma once
// One row of cells that a view fills and then writes with writeLine/writeBuf.
// Positions past the end are ignored, so a view never writes outside it.

#include <string_view>
#include <vector>

#include "kit/cell.h"

class TDrawBuffer {
 public:
  explicit TDrawBuffer(int width = 256) : cells_(width > 0 ? width : 0) {}

  int width() const { return static_cast<int>(cells_.size()); }
  // `count` copies of `ch` in `attr` from `indent` on; attr 0 keeps the colour.
  void moveChar(int indent, char32_t ch, uint8_t attr, int count);
  // The bytes of `text` (Latin-1) from `indent` on; returns the cells written.
  int moveStr(int indent, std::string_view text, uint8_t attr, int maxWidth = -1);
  // Like moveStr, but each '~' switches between `attr` and `hotAttr` and is
  // not shown: "~O~K" shows OK with the O in hotAttr. Returns the cells written.
  int moveCStr(int indent, std::string_view text, uint8_t attr, uint8_t hotAttr);
  void putAttribute(int indent, uint8_t attr) { if (in(indent)) cells_[indent].attr = attr; }
  void putChar(int indent, char32_t ch) { if (in(indent)) cells_[indent].ch = ch; }
  const TCell& at(int i) const { return cells_[i]; }
  const TCell* data() const { return cells_.data(); }

 private:
  bool in(int i) const { return i >= 0 && i < width(); }
  std::vector<TCell> cells_;
};
