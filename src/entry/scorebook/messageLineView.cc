#include "entry/scorebook/messageLineView.h"

#include "kit/textWrap.h"

TMessageLineView::TMessageLineView(const TRect& bounds) : TView(bounds) { growMode = gfGrowHiX; }

void TMessageLineView::show(std::string text, bool refusal) {
  text_ = std::move(text);
  refusal_ = refusal;
  drawView();
}

void TMessageLineView::draw() {
  const uint8_t color = getColor(refusal_ ? 2 : 1);
  const std::vector<std::string> lines = wrapText(text_, size.x);
  TDrawBuffer b(size.x);
  for (int y = 0; y < size.y; ++y) {
    b.moveChar(0, ' ', color, size.x);
    if (static_cast<std::size_t>(y) < lines.size()) b.moveStr(0, lines[y], color, size.x);
    writeLine(0, y, size.x, 1, b);
  }
}
