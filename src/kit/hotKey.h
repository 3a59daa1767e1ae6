#pragma once
// The "~X~" convention of menu items, buttons, labels and cluster items: the
// character between the tildes is the hot letter, shown highlighted.

#include <string>
#include <string_view>

// The upper-cased hot character of `text`, or 0 when it has none.
char hotKey(std::string_view text);
// The shown width of `text`: its length without the tildes.
int cstrLen(std::string_view text);
// `text` without the tildes.
std::string stripTildes(std::string_view text);
