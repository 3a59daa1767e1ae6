#pragma once
// Words and names on the command line are matched as a person types them:
// without regard to case where that leaves no doubt.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether `a` and `b` are the same letters without regard to case (ASCII
// and the Latin-1 letters À to Þ and à to þ).
bool sameLetters(std::string_view a, std::string_view b);

// The index of the name of `names` that `wanted` names: the one equal to
// it, else the only one that is sameLetters with it. Nothing when none is,
// or several are and none is equal.
std::optional<std::size_t> matchName(const std::vector<std::string>& names, std::string_view wanted);
