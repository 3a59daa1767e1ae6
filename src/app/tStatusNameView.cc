#include "app/tStatusNameView.h"

#include "kit/drawBuffer.h"

TStatusNameView::TStatusNameView(const TRect& bounds, std::string_view prefix, int width)
    : TView(bounds), prefix_(prefix), width_(width) {}

void TStatusNameView::update(std::string_view text) {
  text_ = prefix_ + std::string(text.substr(0, 22));
  drawView();
}

void TStatusNameView::draw() {
  TDrawBuffer b(size.x);
  uint8_t color = getColor(2);
  b.moveChar(0, U' ', color, width_);
  b.moveStr(0, text_, color, width_);
  writeLine(0, 0, size.x, 1, b);
}
