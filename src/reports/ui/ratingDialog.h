#pragma once
// The "Enter Rating Values" dialog: the 54 weights of the performance
// rating, each in a number field that keeps to its range (0 to 9 for what
// counts up, -9 to 0 for what counts down).

#include <cstdint>

class TDeskTop;
class reportMgr;

// Where the field of one weight stands and what it accepts.
struct ratingField {
  const char* label;  // right-aligned against the field
  int column, row;    // the field's top-left corner
  bool negative;      // -9 to 0 (two characters), else 0 to 9 (one digit)
};

// The 54 fields, in weight order.
const ratingField& ratingFieldOf(std::size_t weight);

// Runs the dialog over the current weights of `settings`, the focus on the
// first weight. On OK the edited weights are saved (settings rewritten).
// Returns cmOK or cmCancel.
std::uint16_t getRating(TDeskTop& desktop, reportMgr& settings);
