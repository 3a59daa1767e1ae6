#pragma once
// Decoding of the key sequences terminals send after ESC, for the ones the
// terminal description does not list (a multiplexer's Home or Ctrl+PgUp):
// "[" parameters and a final byte, or "O" and a final byte.

#include <string>

#include "kit/keys.h"

// The key of `seq` (the bytes after ESC, such as "[5;5~" or "OH"), or
// kbNoKey when it is not one of the common forms.
TKey decodeKeySequence(const std::string& seq);
