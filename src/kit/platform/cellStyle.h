#pragma once
// How an attribute byte (background << 4 | foreground, PC colours) is shown
// on a terminal: the colour pair the terminal back end sets up for it and
// the video attributes that go with it. Kept apart from curses so that the
// rules can be tested.
//
// - 16 colours: pair n is attribute n.
// - 8 colours: pair bg * 8 + fg, bright foregrounds bold; dark grey on
//   black (the shadow) is dim grey, never bold (bold on black would show as
//   bright white on most terminals).
// - Monochrome (no colours, or the monochrome mode): a light background is
//   reverse video, a bright foreground bold, dark grey dim, blue underlined
//   (bright blue: bold and underlined), foreground equal to background
//   invisible.

#include <cstdint>

#include "kit/screen.h"

struct TCellStyle {
  short pair = 0;
  bool bold = false;
  bool dim = false;
  bool reverse = false;
  bool underline = false;
  bool invisible = false;

  friend bool operator==(const TCellStyle&, const TCellStyle&) = default;
};

// `colours` is 16, 8 or 0 (none).
TCellStyle cellStyle(uint8_t attr, int colours, TScreenMode mode);

// What a character the kit draws becomes on a terminal without Unicode (a
// plain locale such as LANG=C): one of the terminal's line-drawing
// characters, named by its VT100 letter ('q' horizontal line, 'x' vertical,
// 'l' 'k' 'm' 'j' corners, ...), or a plain character. Double lines (the
// active window's frame) stay apart from single ones: their horizontal
// parts are '=' and their corners and sides the line-drawing ones. Half
// blocks (button shadows) are the low and high scan lines. Characters
// below 0x80 are themselves.
struct TPlainGlyph {
  bool lineDrawing = false;
  char ch = ' ';

  friend bool operator==(const TPlainGlyph&, const TPlainGlyph&) = default;
};

TPlainGlyph plainGlyph(char32_t ch);
