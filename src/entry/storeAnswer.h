#pragma once
// What the Enter menu's commands answer besides the command that closed
// their dialog (cmCancel): whether the figures were stored.

#include <cstdint>

#include "storage/storeResult.h"

inline constexpr std::uint16_t entryStored = 0;     // the game file took the figures
inline constexpr std::uint16_t entryNotStored = 2;  // it did not (after its message), or had no record to take them

// entryStored for a store that went through, entryNotStored for any other.
constexpr std::uint16_t entryAnswerOf(StoreResult result) {
  return result == StoreResult::ok ? entryStored : entryNotStored;
}
