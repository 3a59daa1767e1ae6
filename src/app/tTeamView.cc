#include "app/tTeamView.h"

#include "kit/drawBuffer.h"

TTeamView::TTeamView(const TRect& bounds) : TView(bounds) {}

void TTeamView::update(std::string_view text) {
  text_ = "| Team: " + std::string(text.substr(0, 22));
  drawView();
}

void TTeamView::draw() {
  TDrawBuffer b(size.x);
  uint8_t color = getColor(2);
  b.moveChar(0, U' ', color, kWidth);
  b.moveStr(0, text_, color, kWidth);
  writeLine(0, 0, size.x, 1, b);
}
