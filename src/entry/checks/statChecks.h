#pragma once
// The cross-field checks of the statistics dialogs. Each looks at the
// figures the coach typed, in a fixed order, and returns the first that does
// not fit: the sentence to show, the slot whose field gets the focus (the
// first the sentence names) and the others it names.
// Every comparison and sum is on unsigned 16-bit values, as the figures are
// stored.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "records/statRecord.h"

struct checkFailure {
  std::string_view message;
  std::size_t slot;  // statSlot or opntSlot of the field to focus: the first the message names
  // The other slots the message names, which its box should leave in view.
  std::vector<std::size_t> alsoNamed = {};
  bool operator==(const checkFailure& other) const { return message == other.message && slot == other.slot; }
};

// Hitting and running (slots 0 to 23).
std::optional<checkFailure> checkHitting(const statRecord& stats);
// Catching (slots 33 to 36).
std::optional<checkFailure> checkCatching(const statRecord& stats);
// Pitching (slots 37 to 52).
std::optional<checkFailure> checkPitching(const statRecord& stats);
// The opponent's totals.
std::optional<checkFailure> checkOpponent(const opntStatRecord& stats);

// The outs a pitcher recorded: full innings times three plus the thirds, in
// 16 bits.
std::uint16_t outsPitched(std::uint16_t fullInnings, std::uint16_t thirdInnings);
