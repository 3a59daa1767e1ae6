#pragma once
// Decoding of xterm mouse reports, whatever the terminal description says
// about them: the SGR form "[<b;x;yM" (press, motion) and "[<b;x;ym"
// (release), and the older form "[M" followed by three bytes (button,
// column and row, each plus 32). Both carry 1-based cells.

#include <string>

#include "kit/point.h"

struct TMouseReport {
  enum Kind { press, release, motion, wheelUp, wheelDown };
  Kind kind = press;
  // mbLeftButton, mbMiddleButton or mbRightButton; 0 for a release of the
  // older form, which does not say which button went up, and for motion
  // with no button held.
  uint8_t button = 0;
  TPoint where;  // 0-based screen cell
};

// True when `seq` (the bytes after ESC) is a whole mouse report, filling
// `report`. Reports with cells before the first column or row are refused.
bool decodeMouseSequence(const std::string& seq, TMouseReport& report);

// True when `seq` is the start of the older form, "[M", whose three bytes
// follow without a final byte of their own.
inline bool isOldMousePrefix(const std::string& seq) { return seq == "[M"; }
