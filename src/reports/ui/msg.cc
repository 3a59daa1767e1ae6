#include "reports/ui/msg.h"

#include "kit/drawBuffer.h"

msg::msg(const TRect& bounds) : TView(bounds) {}

void msg::draw() {
  uint8_t color = getColor(1);
  auto rule = [&](int y, char32_t left, char32_t right) {
    TDrawBuffer b(kWidth);
    b.putChar(0, left);
    b.moveChar(1, U'═', color, kWidth - 2);
    b.putChar(kWidth - 1, right);
    b.putAttribute(0, color);
    b.putAttribute(kWidth - 1, color);
    writeLine(0, y, kWidth, 1, b);
  };
  auto line = [&](int y, const char* text) {
    TDrawBuffer b(kWidth);
    b.moveChar(0, U' ', color, kWidth);
    b.putChar(0, U'║');
    b.moveStr(1, text, color, kWidth - 2);
    b.putChar(kWidth - 1, U'║');
    writeLine(0, y, kWidth, 1, b);
  };
  rule(0, U'╔', U'╗');
  line(1, first_.c_str());
  line(2, second_.c_str());
  rule(3, U'╚', U'╝');
}

void msg::say(std::string first, std::string second) {
  first_ = std::move(first);
  second_ = std::move(second);
  drawView();
}
