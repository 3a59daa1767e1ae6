#include "entry/inningScoresLayout.h"

#include <algorithm>

inningScoresLayout layoutForInnings(int innings) {
  const int n = std::clamp(innings, 1, 18);
  inningScoresLayout l;
  l.innings = n;
  const int rows = n <= 7 ? 1 : n <= 13 ? 2 : 3;
  l.bounds = TRect(0, 5 - 2 * (rows - 1), 80, 15 + 2 * (rows - 1));
  for (int row = 0; row < rows; ++row) l.nameLines.push_back(4 + 4 * row);
  for (int i = 1; i <= n; ++i) {
    int row = (i - 1) / 6, column = (i - 1) % 6;
    if (i == n && (n == 7 || n == 13)) {
      row -= 1;
      column = 6;
    }
    TPoint field{28 + 6 * column, 4 + 4 * row};
    l.inningAt.push_back(field);
    l.numberAt.push_back({field.x + (i < 10 ? 2 : 1), field.y - 1});
  }
  int r = 4, d = n;
  if (n > 7) r += 4, d -= 6;
  if (n > 13) r += 4, d -= 6;
  l.finalAt = {6 * d + 29, r};
  l.buttonsY = 7 + 4 * (rows - 1);
  return l;
}
