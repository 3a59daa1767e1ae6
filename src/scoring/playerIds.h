#pragma once
// Player ids in the style of the public play-by-play files, so that our
// own files read like theirs: eight characters, the first four letters of
// the last name (padded with '-'), the first letter of the first name, and
// three digits, the first number from 001 not taken yet ("muncm001").
// Letters are lower case; accented letters (Latin-1) lose their accents and
// anything but a letter is left out ("O'Neil" gives "onei").

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The id for the names, given the ids already taken; nothing when all 999
// numbers of its letters are taken.
[[nodiscard]] std::optional<std::string> makePlayerId(std::string_view last, std::string_view first,
                                                      std::span<const std::string> taken);
