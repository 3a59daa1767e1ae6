#pragma once
// Breaks text into lines of at most `width` characters at blanks; a '\n'
// starts a new line; a word longer than a line is cut. Blanks at a break
// are dropped.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> wrapText(std::string_view text, int width);
