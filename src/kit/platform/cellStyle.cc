/*
 * Maps colours and characters to what a terminal can show. cellStyle takes one of three paths, for
 * monochrome, 16 colours and otherwise 8; plainGlyph replaces a character by a line-drawing letter
 * or plain ASCII, with '?' for those it does not list.
 */
#include "kit/platform/cellStyle.h"

TCellStyle cellStyle(uint8_t attr, int colours, TScreenMode mode) {
  TCellStyle s;
  int fg = attr & 0x0F, bg = (attr >> 4) & 0x0F;
  if (mode == smMono || colours == 0) {
    if ((bg & 7) >= 4 || bg == 7) s.reverse = true;
    // Dark grey has the bright bit set as well, so it is tested first to come out dim instead of
    // bold.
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
  // Must come before the general rule, where foreground 8 on black would give pair 0 and count as
  // invisible.
  if (fg == 8 && (bg & 7) == 0) {
    s.pair = 7;  // grey on black
    s.dim = true;
    return s;
  }
  // The background's bright bit is dropped: 0x1E becomes 1 * 8 + 6 = pair 14, bold.
  s.pair = static_cast<short>((bg & 7) << 3 | (fg & 7));
  s.bold = (fg & 8) != 0;
  s.invisible = s.pair == 0;
  return s;
}

TPlainGlyph plainGlyph(char32_t ch) {
  auto acs = [](char c) { return TPlainGlyph{true, c}; };
  auto plain = [](char c) { return TPlainGlyph{false, c}; };
  if (ch < 0x80) return plain(static_cast<char>(ch));
  switch (ch) {
    case U'─': return acs('q');
    case U'═': return plain('=');
    case U'│': case U'║': return acs('x');
    case U'┌': case U'╔': return acs('l');
    case U'┐': case U'╗': return acs('k');
    case U'└': case U'╚': return acs('m');
    case U'┘': case U'╝': return acs('j');
    case U'├': case U'╟': case U'╠': return acs('t');
    case U'┤': case U'╢': case U'╣': return acs('u');
    case U'┬': case U'╤': return acs('w');
    case U'┴': case U'╧': return acs('v');
    case U'┼': return acs('n');
    case U'░': case U'▒': return acs('a');
    case U'▓': case U'█': return acs('0');
    case U'▄': return acs('s');  // scan line 9: the bottom of the cell
    case U'▀': return acs('o');  // scan line 1: the top of the cell
    case U'▲': return acs('-');
    case U'▼': return acs('.');
    case U'◄': return acs(',');
    case U'►': return acs('+');
    case U'■': case U'•': case U'·': return acs('~');
    case U'√': return acs('`');
    case U'▌': case U'▐': return plain(' ');
    case U'↑': return plain('^');
    case U'↓': return plain('v');
    case U'←': return plain('<');
    case U'→': return plain('>');
    case U'»': return plain('>');
    case U'«': return plain('<');
    default: return plain('?');
  }
}
