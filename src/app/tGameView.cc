#include "app/tGameView.h"

#include "kit/drawBuffer.h"

TGameView::TGameView(const TRect& bounds) : TView(bounds) {}

void TGameView::update(std::string_view text) {
  text_ = " Game: " + std::string(text.substr(0, 22));
  drawView();
}

void TGameView::draw() {
  TDrawBuffer b(size.x);
  uint8_t color = getColor(2);
  b.moveChar(0, U' ', color, kWidth);
  b.moveStr(0, text_, color, kWidth);
  writeLine(0, 0, size.x, 1, b);
}
