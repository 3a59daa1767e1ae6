#pragma once
// The pitching dialog's two radio groups and the four slots behind them.
// Complete game: item 0 "Yes" is completeGame 1, item 1 "No" is 0. Record:
// item 0 Won, 1 Lost, 2 Save, 3 None; at most one of win, loss and save is 1.

#include <cstdint>

#include "records/statRecord.h"

namespace recordItem {
enum : std::uint16_t { won = 0, lost = 1, save = 2, none = 3 };
}

// The item shown for the stored slots: Won when win is set, else Lost when
// loss is, else Save when save is, else None.
std::uint16_t recordItemOf(const statRecord& stats);
std::uint16_t completeGameItemOf(const statRecord& stats);

// Sets win, loss and save from the record item (None, and any other value,
// clears all three) and completeGame from its item.
void storeRecordItem(statRecord& stats, std::uint16_t item);
void storeCompleteGameItem(statRecord& stats, std::uint16_t item);
