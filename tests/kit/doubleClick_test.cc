// Which presses the terminal back end marks as double clicks: the second
// left press in one cell within the double-click time, and no other.

#include "kit/platform/doubleClick.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/event.h"

namespace {

using std::chrono::milliseconds;

// One press and the answer expected for it; atMs counts from the start of the case, not from the
// press before.
struct Press {
  uint8_t button;
  TPoint where;
  int atMs;
  bool dbl;  // expected
};

struct Case {
  const char* name;
  std::vector<Press> presses;
};

// The limit is exclusive: a gap of 399 ms makes a pair and one of 400 ms does not. A completed
// double click uses up both presses, so in the run at 0, 100, 200 and 300 ms the third press
// begins a new pair and the fourth completes it.
const Case kCases[] = {
    {"two quick presses in one cell", {{mbLeftButton, {5, 5}, 0, false}, {mbLeftButton, {5, 5}, 200, true}}},
    {"just inside the time", {{mbLeftButton, {5, 5}, 0, false}, {mbLeftButton, {5, 5}, 399, true}}},
    {"at the time", {{mbLeftButton, {5, 5}, 0, false}, {mbLeftButton, {5, 5}, 400, false}}},
    {"far apart in time", {{mbLeftButton, {5, 5}, 0, false}, {mbLeftButton, {5, 5}, 1500, false}}},
    {"the next column", {{mbLeftButton, {5, 5}, 0, false}, {mbLeftButton, {6, 5}, 100, false}}},
    {"the next row", {{mbLeftButton, {5, 5}, 0, false}, {mbLeftButton, {5, 6}, 100, false}}},
    {"a third quick press is a single click",
     {{mbLeftButton, {5, 5}, 0, false}, {mbLeftButton, {5, 5}, 100, true}, {mbLeftButton, {5, 5}, 200, false},
      {mbLeftButton, {5, 5}, 300, true}}},
    {"a press elsewhere starts a new pair",
     {{mbLeftButton, {5, 5}, 0, false}, {mbLeftButton, {9, 2}, 100, false}, {mbLeftButton, {9, 2}, 200, true}}},
    {"the right button is never a double click",
     {{mbRightButton, {5, 5}, 0, false}, {mbRightButton, {5, 5}, 100, false}}},
    {"a right press does not pair with a left one",
     {{mbRightButton, {5, 5}, 0, false}, {mbLeftButton, {5, 5}, 100, false}}},
    {"a right press between breaks the pair",
     {{mbLeftButton, {5, 5}, 0, false}, {mbRightButton, {5, 5}, 50, false}, {mbLeftButton, {5, 5}, 100, false}}},
    {"the first press ever at the origin", {{mbLeftButton, {0, 0}, 0, false}}},
};

TEST(DoubleClickTest, PressesInTimeAndPlace) {
  // Far from the clock's epoch, so that "no press yet" is never mistaken for one.
  const auto start = TDoubleClick::Clock::now();
  for (const Case& c : kCases) {
    // A new rule for each case, because it remembers the last press and would otherwise pair
    // across cases.
    TDoubleClick rule;
    for (size_t i = 0; i < c.presses.size(); ++i) {
      const Press& p = c.presses[i];
      // Presses must be fed in table order, since each answer depends on those before it. The
      // times are built from offsets, so the test never waits and does not depend on machine
      // speed.
      EXPECT_EQ(rule.press(p.button, p.where, start + milliseconds(p.atMs)), p.dbl) << c.name << ", press " << i + 1;
    }
  }
}

}  // namespace
