#pragma once
// TNumInputLine: an input line for a whole number in a range. Its dialog
// data is one 16-bit number, not the text. When the dialog is confirmed it
// refuses text that is not a number in its range, with a message, and keeps
// the dialog open with itself focused and its text selected.

#include <cstdint>

#include "kit/inputLine.h"

class TNumInputLine : public TInputLine {
 public:
  // `capacity` counts the terminator, as a C buffer would: 3 lets two
  // characters be typed.
  TNumInputLine(const TRect& bounds, int capacity, int16_t aMinValue, int16_t aMaxValue);

  size_t dataSize() override { return 2; }
  // The leading number of the text, as a 16-bit word.
  void getData(TDataRecord& record) override;
  // Shows the word as a signed number, all of it selected.
  void setData(TDataReader& record) override;
  bool valid(uint16_t command) override;

  int16_t minValue;
  int16_t maxValue;
};
