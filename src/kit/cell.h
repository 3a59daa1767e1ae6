#pragma once
// One character cell of the screen: a Unicode character and a text-mode
// attribute byte (background colour in the high nibble, foreground in the
// low one, the 16 colours of a PC text screen).

#include <cstdint>

struct TCell {
  char32_t ch = U' ';
  uint8_t attr = 0x07;

  friend bool operator==(const TCell&, const TCell&) = default;
};

// The character a cell shows for `ch`: a control character (C0, DEL, C1),
// which could drive the terminal, as '?'; 0 (an empty cell) and every other
// character as they are.
constexpr char32_t shownChar(char32_t ch) { return (ch != 0 && ch < 0x20) || (ch >= 0x7F && ch < 0xA0) ? U'?' : ch; }
