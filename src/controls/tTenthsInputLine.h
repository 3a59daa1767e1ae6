#pragma once
// TTenthsInputLine: an input line for a number with one decimal ("2.5"),
// from 0 to a most value. Its dialog data is one 16-bit number, the
// tenths (25). When the dialog is confirmed it refuses any other text with
// a message, and keeps the dialog open with itself focused and its text
// selected.

#include <cstdint>

#include "kit/inputLine.h"

class TTenthsInputLine : public TInputLine {
 public:
  // `most` in tenths (99 takes up to 9.9).
  TTenthsInputLine(const TRect& bounds, std::uint16_t most);

  size_t dataSize() override { return 2; }
  void getData(TDataRecord& record) override;
  // Shows the tenths as "2.5", all of the text selected.
  void setData(TDataReader& record) override;
  bool valid(uint16_t command) override;

  // "Enter a number from 0.0 to 9.9 with at most one decimal."
  static std::string rangeMessage(std::uint16_t most);

 private:
  std::uint16_t most_;
};
