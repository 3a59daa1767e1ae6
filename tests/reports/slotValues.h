#pragma once
// Statistic records written as the slots that are not 0, for the report
// tests: playerSlots({{statSlot::hits, 2}, {statSlot::runs, 1}}).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "records/statRecord.h"

using slotValues = std::initializer_list<std::pair<std::size_t, std::uint16_t>>;

inline statRecord playerSlots(slotValues values) {
  statRecord s{};
  for (auto [slot, value] : values) s[slot] = value;
  return s;
}

inline opntStatRecord opponentSlots(slotValues values) {
  opntStatRecord s{};
  for (auto [slot, value] : values) s[slot] = value;
  return s;
}
