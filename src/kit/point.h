#pragma once
// A cell position or a size on the text screen: x counts columns, y rows.


struct TPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const TPoint&, const TPoint&) = default;
  TPoint& operator+=(const TPoint& p) { x += p.x; y += p.y; return *this; }
  TPoint& operator-=(const TPoint& p) { x -= p.x; y -= p.y; return *this; }
  friend TPoint operator+(TPoint a, const TPoint& b) { return a += b; }
  friend TPoint operator-(TPoint a, const TPoint& b) { return a -= b; }
};
