#pragma once
// A rectangle of cells: `a` is the top-left corner, `b` the corner just past
// the bottom-right one, so (0,0,80,25) is a whole 80 x 25 screen.

#include <algorithm>

#include "kit/point.h"

struct TRect {
  TPoint a;
  TPoint b;

  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  TRect(TPoint p1, TPoint p2) : a(p1), b(p2) {}

  friend bool operator==(const TRect&, const TRect&) = default;

  TRect& move(int dx, int dy) { a.x += dx; a.y += dy; b.x += dx; b.y += dy; return *this; }
  TRect& grow(int dx, int dy) { a.x -= dx; a.y -= dy; b.x += dx; b.y += dy; return *this; }
  // The common part of both rectangles (empty when they do not meet).
  TRect& intersect(const TRect& r) {
    a.x = std::max(a.x, r.a.x); a.y = std::max(a.y, r.a.y);
    b.x = std::min(b.x, r.b.x); b.y = std::min(b.y, r.b.y);
    return *this;
  }
  // The smallest rectangle holding both.
  TRect& unite(const TRect& r) {
    a.x = std::min(a.x, r.a.x); a.y = std::min(a.y, r.a.y);
    b.x = std::max(b.x, r.b.x); b.y = std::max(b.y, r.b.y);
    return *this;
  }
  bool contains(const TPoint& p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
  bool isEmpty() const { return a.x >= b.x || a.y >= b.y; }
  int width() const { return b.x - a.x; }
  int height() const { return b.y - a.y; }
};
