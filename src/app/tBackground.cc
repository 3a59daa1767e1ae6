#include "app/tBackground.h"

#include "kit/drawBuffer.h"

TBackground::TBackground(const TRect& bounds, char32_t aPattern) : TDeskBackground(bounds, aPattern) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw() {
  TDrawBuffer b(size.x);
  uint8_t color = getColor(1);
  b.moveChar(0, pattern, color, size.x);
  writeLine(0, 0, size.x, size.y, b);
  writeStr(30, 7, "SCORELOFT", color);
}
