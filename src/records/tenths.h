#pragma once
// Numbers kept in tenths (a qualifier of 2.5 plate appearances per game is
// the word 25) and their text: one decimal, always shown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "2.5" for 25, "0.0" for 0.
std::string tenthsText(std::uint16_t tenths);

// The tenths of "2", "2.5", " 2.50 " or ".5": digits with at most one
// decimal that is not 0 after it, blanks around; nothing for any other
// text or for a number above `most` tenths.
std::optional<std::uint16_t> tenthsFromText(std::string_view text, std::uint16_t most);
