// The replay's figures joined to those a coach typed: the figures no play
// tells are kept as typed, every other one is the replay's.
#include "scoring/replayedSlots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

TEST(ReplayedSlots, FiguresNoPlayTellsStayAsTyped) {
  statRecord typed{}, replayed{};
  for (std::size_t slot = 0; slot < typed.size(); ++slot) {
    typed[slot] = 7;
    replayed[slot] = 2;
  }
  const statRecord merged = mergeReplayed(typed, replayed);
  const std::size_t typedOnly[] = {statSlot::advancedRunner, statSlot::qualityAtBats,    statSlot::doublePlayBreakups,
                                   statSlot::headsUpRunning, statSlot::failureToSlide,   statSlot::missedSignal,
                                   statSlot::mentalMistakes, statSlot::outstandingPlays, statSlot::failureToBackup,
                                   statSlot::missedCutoff};
  for (std::size_t slot = 0; slot < merged.size(); ++slot) {
    const bool kept = std::find(std::begin(typedOnly), std::end(typedOnly), slot) != std::end(typedOnly);
    EXPECT_EQ(merged[slot], kept ? 7 : 2) << statSlotInfoOf(slot).name;
    EXPECT_EQ(replayGivesSlot(slot), !kept) << statSlotInfoOf(slot).name;
  }
  EXPECT_FALSE(replayGivesSlot(statSlot::count));
}

}  // namespace
