#pragma once
// Turns a display name ("Smith, John") back into the last and first names.

#include <string>
#include <string_view>

// `last` gets the characters up to the first comma (at most 21); then every
// following comma and blank is skipped; `first` gets the rest (at most 11).
// For a display name built by playerName::makeName this gives back the two
// names, except that a first name that began with blanks loses them.
void stringToName(std::string_view text, std::string& last, std::string& first);
