/*
 * Translates between the win, loss, save and complete-game slots and the item numbers of two radio
 * groups.
 */
#include "entry/pitchingRadios.h"

std::uint16_t recordItemOf(const statRecord& s) {
  if (s[statSlot::win]) return recordItem::won;
  if (s[statSlot::loss]) return recordItem::lost;
  if (s[statSlot::save]) return recordItem::save;
  return recordItem::none;
}

std::uint16_t completeGameItemOf(const statRecord& s) { return s[statSlot::completeGame] ? 0 : 1; }

// Each slot gets a comparison's result, so item 1 stores 0, 1, 0 and clears an earlier win.
void storeRecordItem(statRecord& s, std::uint16_t item) {
  s[statSlot::win] = item == recordItem::won;
  s[statSlot::loss] = item == recordItem::lost;
  s[statSlot::save] = item == recordItem::save;
}

void storeCompleteGameItem(statRecord& s, std::uint16_t item) { s[statSlot::completeGame] = item == 0; }
