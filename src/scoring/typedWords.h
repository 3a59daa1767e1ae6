#pragma once
// What a scorer types on the scorebook screen, as words: the words between
// blanks, joined again, and in upper case (plays, positions and roles are
// read in any case).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The words of `text`, split at blanks and tabs; they point into `text`.
std::vector<std::string_view> typedWords(std::string_view text);
// The words from `from` on, joined by single blanks.
std::string joinedWords(const std::vector<std::string_view>& words, std::size_t from);
// `text` with its letters a to z in upper case.
std::string upperCase(std::string_view text);
