#pragma once
// What the readers of the team file and of the game files both count as
// damage, besides the values each of them checks itself: bytes left over
// after the last whole record (apart from blanks and line ends), a NUL byte
// (no text this program writes holds one, and a name holding one is no
// name), and an unsigned number written with a sign (-14 is no uniform
// number, and would be read as 65522; a weight may be negative). What can be
// read is read all the same; the reader tells the user that the file is
// damaged.

#include "records/textCursor.h"

// Whether the bytes read through |in| (to the end) were damaged as above.
inline bool readDamaged(const textCursor& in) { return in.leftOver() || in.holdsNul() || in.sawSign(); }
