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
