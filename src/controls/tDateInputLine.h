#pragma once
// TDateInputLine: an input line for a date typed as MM/DD/YY. Its dialog
// data is the text. When the dialog is confirmed it refuses a date the date
// rule rejects, with "Invalid date.  Please reenter.", and keeps the dialog
// open with itself focused and its text selected.

#include "kit/inputLine.h"

class TDateInputLine : public TInputLine {
 public:
  // `capacity` counts the terminator: 9 lets eight characters be typed.
  TDateInputLine(const TRect& bounds, int capacity);

  bool valid(uint16_t command) override;
};
