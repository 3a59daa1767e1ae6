#include "scoring/replayedSlots.h"

#include <algorithm>
#include <array>

namespace {

// The figures a coach keeps by hand: no play in the notation tells them.
constexpr std::array<std::size_t, 10> kTypedOnly = {
    statSlot::advancedRunner,  statSlot::qualityAtBats, statSlot::doublePlayBreakups, statSlot::headsUpRunning,
    statSlot::failureToSlide,  statSlot::missedSignal,  statSlot::mentalMistakes,     statSlot::outstandingPlays,
    statSlot::failureToBackup, statSlot::missedCutoff,
};

}  // namespace

bool replayGivesSlot(std::size_t slot) {
  return slot < statSlot::count && std::find(kTypedOnly.begin(), kTypedOnly.end(), slot) == kTypedOnly.end();
}

statRecord mergeReplayed(const statRecord& typed, const statRecord& replayed) {
  statRecord merged = typed;
  for (std::size_t slot = 0; slot < merged.size(); ++slot)
    if (replayGivesSlot(slot)) merged[slot] = replayed[slot];
  return merged;
}
