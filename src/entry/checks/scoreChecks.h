#pragma once
// The checks and warnings of a game's line score, and how the 40 stored
// numbers are made from what was typed.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "storage/gameFile.h"

// What the inning-scores dialog holds for n innings: for each inning the
// upper and the lower line's runs, then the upper and the lower final. The
// upper line is the side that batted first.
struct inningScores {
  std::vector<std::uint16_t> upper;  // n runs
  std::vector<std::uint16_t> lower;  // n runs
  std::uint16_t upperFinal = 0;
  std::uint16_t lowerFinal = 0;
};

// The dialog's words (2n + 2) in their order, and back.
std::vector<std::uint16_t> scoreWords(const inningScores& scores);
inningScores scoresFromWords(const std::vector<std::uint16_t>& words, std::size_t innings);

// The lines of the stored score for `innings` innings as the dialog shows
// them (innings beyond 18 are not there).
inningScores scoresForDialog(const gameScores& stored, std::size_t innings, bool teamBattedFirst);

// "A zero to zero game score cannot be entered." when both finals are 0.
std::optional<std::string_view> checkFinals(const inningScores& scores);

// The warning about innings that do not add up to a final, the team's
// first; at most one; none when both add up. Sums are 16-bit.
std::optional<std::string_view> inningSumWarning(const gameScores& numbers);

// The 40 numbers to store: innings played, who batted first, each side's
// runs in the innings played (0 in the others) and both finals.
gameScores scoresToStore(const inningScores& scores, std::size_t innings, bool teamBattedFirst);
