#include "kit/drawBuffer.h"

void TDrawBuffer::moveChar(int indent, char32_t ch, uint8_t attr, int count) {
  for (int i = 0; i < count; ++i) {
    int x = indent + i;
    if (!in(x)) continue;
    if (ch) cells_[x].ch = ch;
    if (attr) cells_[x].attr = attr;
  }
}

int TDrawBuffer::moveStr(int indent, std::string_view text, uint8_t attr, int maxWidth) {
  int n = 0;
  for (unsigned char c : text) {
    if (maxWidth >= 0 && n >= maxWidth) break;
    int x = indent + n++;
    if (!in(x)) continue;
    cells_[x].ch = c;
    if (attr) cells_[x].attr = attr;
  }
  return n;
}

int TDrawBuffer::moveCStr(int indent, std::string_view text, uint8_t attr, uint8_t hotAttr) {
  int n = 0;
  bool hot = false;
  for (unsigned char c : text) {
    if (c == '~') {
      hot = !hot;
      continue;
    }
    int x = indent + n++;
    if (!in(x)) continue;
    cells_[x].ch = c;
    cells_[x].attr = hot ? hotAttr : attr;
  }
  return n;
}
