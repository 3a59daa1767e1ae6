#pragma once
// TDateInputLine: an input line for a date typed as MM/DD/YY or MM/DD/YYYY
// (kept as the two-digit year the files hold, see validDate.h). Its dialog
// data is the text. When the dialog is confirmed it refuses a date the date
// rule rejects, with "Invalid date.  Please reenter.", and keeps the dialog
// open with itself focused and its text selected.

#include "kit/inputLine.h"

class TDateInputLine : public TInputLine {
 public:
  // Room for MM/DD/YYYY and the terminator.
  static constexpr int kCapacity = 11;

  // `capacity` counts the terminator: 11 lets ten characters be typed.
  TDateInputLine(const TRect& bounds, int capacity = kCapacity);

  bool valid(uint16_t command) override;
};
