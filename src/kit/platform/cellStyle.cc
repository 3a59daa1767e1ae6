#include "kit/platform/cellStyle.h"

TCellStyle cellStyle(uint8_t attr, int colours, TScreenMode mode) {
  TCellStyle s;
  int fg = attr & 0x0F, bg = (attr >> 4) & 0x0F;
  if (mode == smMono || colours == 0) {
    if ((bg & 7) >= 4 || bg == 7) s.reverse = true;
    if (fg == 8) s.dim = true;
    else if (fg & 8) s.bold = true;
    if ((fg & 7) == 1) s.underline = true;
    if (fg == bg) s.invisible = true;
    return s;
  }
  if (colours == 16) {
    s.pair = static_cast<short>(attr);
    s.invisible = attr == 0;
    return s;
  }
  if (fg == 8 && (bg & 7) == 0) {
    s.pair = 7;  // grey on black
    s.dim = true;
    return s;
  }
  s.pair = static_cast<short>((bg & 7) << 3 | (fg & 7));
  s.bold = (fg & 8) != 0;
  s.invisible = s.pair == 0;
  return s;
}
