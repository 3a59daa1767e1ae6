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
