#pragma once
// The desktop background with the program's title: the kit's shaded fill,
// and "SCORELOFT" at column 30 of row 7 in the same colour.

#include "kit/deskTop.h"

class TBackground : public TDeskBackground {
 public:
  TBackground(const TRect& bounds, char32_t aPattern);
  void draw() override;
};
