#include "kit/staticText.h"

#include "kit/textWrap.h"

TStaticText::TStaticText(const TRect& bounds, std::string aText) : TView(bounds), text(std::move(aText)) {}

void TStaticText::draw() {
  uint8_t color = getColor(1);
  TDrawBuffer b(size.x);
  // Centre marks apply per paragraph.
  std::vector<std::pair<std::string, bool>> paras;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string p = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    bool centre = !p.empty() && p[0] == '\x03';
    if (centre) p.erase(0, 1);
    paras.emplace_back(p, centre);
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  int y = 0;
  for (const auto& [p, centre] : paras) {
    for (const std::string& line : wrapText(p, size.x)) {
      if (y >= size.y) break;
      b.moveChar(0, U' ', color, size.x);
      int x = centre ? (size.x - static_cast<int>(line.size())) / 2 : 0;
      b.moveStr(x, line, color, size.x - x);
      writeLine(0, y++, size.x, 1, b);
    }
  }
  b.moveChar(0, U' ', color, size.x);
  if (y < size.y) writeLine(0, y, size.x, size.y - y, b);
}
