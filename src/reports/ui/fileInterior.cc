#include "reports/ui/fileInterior.h"

#include "kit/drawBuffer.h"

fileInterior::fileInterior(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                           std::vector<std::string> lines)
    : TScroller(bounds, aHScrollBar, aVScrollBar), lines_(std::move(lines)) {
  options |= ofFramed;
  setLimit(kLimitX, static_cast<int>(lines_.size()));
}

void fileInterior::draw() {
  uint8_t normal = getColor(1);
  TDrawBuffer b(size.x);
  for (int row = 0; row < size.y; ++row) {
    b.moveChar(0, U' ', normal, size.x);
    std::size_t lineNo = static_cast<std::size_t>(delta.y) + static_cast<std::size_t>(row);
    if (lineNo < lines_.size()) {
      const std::string& line = lines_[lineNo];
      if (static_cast<std::size_t>(delta.x) < line.size())
        b.moveStr(0, std::string_view(line).substr(static_cast<std::size_t>(delta.x)), normal, size.x);
    }
    writeLine(0, row, size.x, 1, b);
  }
}
