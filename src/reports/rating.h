#pragma once
// The performance rating: one signed number that weighs everything a
// player did, with the 54 weights the user keeps in the report settings.

#include <array>
#include <cstdint>

#include "records/statRecord.h"

using ratingWeights = std::array<std::int16_t, 54>;

// The weights a fresh settings file holds.
const ratingWeights& defaultRatingWeights();

// The rating of one set of 53 slots (one game's, or a sum over several
// games): every weight times its figure, summed with 16-bit wrap-around,
// plus at most one complete-game or earned-run bonus, as a signed 16-bit
// number.
std::int16_t calculateRating(const statRecord& slots, const ratingWeights& weights);

// True when any pitching slot (full innings to save) is not 0.
bool playerPitched(const statRecord& slots);
