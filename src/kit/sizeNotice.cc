#include "kit/sizeNotice.h"

TSizeNotice::TSizeNotice(const TRect& bounds, std::string text) : TView(bounds), text_(std::move(text)) {
  growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  options = 0;
  eventMask = 0;
}

void TSizeNotice::draw() {
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', getColor(1), size.x);
  b.moveStr(1, text_, getColor(1));
  writeLine(0, 0, size.x, 1, b);
}
