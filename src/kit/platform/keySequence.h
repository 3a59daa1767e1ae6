#pragma once
// Decoding of the key sequences terminals send after ESC, for the ones the
// terminal description does not list (a multiplexer's Home, Ctrl+PgUp or
// Ctrl+Shift+Right): "[" parameters and a final byte, or "O" and a final
// byte. The keys come from tables, as terminal multiplexers keep them: the
// xterm forms, where a parameter says which modifiers are held ("[1;_A" is
// Up, "[5;_~" PgUp), crossed with xterm's modifier numbers; the tilde keys
// of rxvt, whose last byte says Shift, Ctrl or both ("[5$" Shift+PgUp);
// and forms with nothing to cross (the plain and SS3 keys, the Linux
// console's F1..F5, rxvt's modified arrows). A new key is a row.

#include <string>

#include "kit/keys.h"

// The key of `seq` (the bytes after ESC, such as "[5;5~" or "OH") with its
// modifiers (kbCtrlPgUp), or kbNoKey when it is none of the forms.
TKey decodeKeySequence(const std::string& seq);

// The modifiers xterm's modifier parameter `n` stands for: one more than
// the sum of Shift 1, Alt 2 and Ctrl 4 (2 Shift, 3 Alt, 4 Shift+Alt, 5
// Ctrl, 6 Ctrl+Shift, 7 Ctrl+Alt, 8 Ctrl+Shift+Alt); 0 for any other.
TKey xtermModifiers(int n);

// Whether `seq`, the bytes read after ESC so far ("[" or "O" first), is
// whole: a final byte (0x40-0x7E, or the '$' of rxvt's Shift keys) has come
// after the first. The second '[' of the Linux console's "[[A" is none.
bool keySequenceEnds(const std::string& seq);
