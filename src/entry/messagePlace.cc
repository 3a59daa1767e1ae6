#include "entry/messagePlace.h"

#include <cstdlib>
#include <tuple>

namespace {

int overlap(TRect a, const TRect& b) {
  a.intersect(b);
  return a.isEmpty() ? 0 : a.width() * a.height();
}

}  // namespace

TRect placeBesideFields(const std::vector<TPoint>& shapes, const TRect& desk, const TRect& dialog,
                        const std::vector<TRect>& named) {
  TRect best;
  bool found = false;
  std::tuple<int, int, int, int> bestScore;
  for (int shape = 0; shape < static_cast<int>(shapes.size()); ++shape) {
    const int w = shapes[static_cast<std::size_t>(shape)].x, h = shapes[static_cast<std::size_t>(shape)].y;
    if (w > desk.width() || h > desk.height()) continue;
    const int centreX = desk.a.x + (desk.width() - w) / 2, centreY = desk.a.y + (desk.height() - h) / 2;
    // Left, centred and right; every row the box fits on.
    for (int x : {desk.a.x, centreX, desk.b.x - w}) {
      for (int y = desk.a.y; y + h <= desk.b.y; ++y) {
        const TRect at(x, y, x + w, y + h);
        int hidden = 0;
        for (const TRect& field : named)
          if (overlap(at, field) > 0) ++hidden;
        const std::tuple<int, int, int, int> score{hidden, overlap(at, dialog), shape,
                                                   std::abs(x - centreX) + std::abs(y - centreY)};
        if (!found || score < bestScore) {
          found = true;
          bestScore = score;
          best = at;
        }
      }
    }
  }
  return best;
}
