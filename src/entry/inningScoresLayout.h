#pragma once
// Where the inning-scores dialog puts things for n innings played (1 to 18).
// Innings run in rows of six from column 28, one field column every six
// columns, each row four lines below the one before; a 7th or 13th inning
// that ends the game stays on the row before it, in column 64. The Final
// column stands two columns right of the last inning's, and the buttons sit
// under the last row.

#include <vector>

#include "kit/point.h"
#include "kit/rect.h"

struct inningScoresLayout {
  int innings = 0;
  TRect bounds;                    // the dialog on the desktop
  std::vector<TPoint> inningAt;    // the upper run field of each inning; the lower is one line down
  std::vector<TPoint> numberAt;    // where each inning's number is written
  std::vector<int> nameLines;      // the upper line of each row (the lower is the next)
  TPoint finalAt;                  // the upper final field
  int buttonsY = 0;                // the top line of the OK and Cancel buttons
};

// The layout for `innings` played, kept within 1 to 18.
inningScoresLayout layoutForInnings(int innings);
