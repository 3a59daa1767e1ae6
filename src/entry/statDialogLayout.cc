#include "entry/statDialogLayout.h"

#include "controls/helpContexts.h"
#include "records/statRecord.h"

namespace {

// A field whose label ends one column left of the field: (labelX, y) to
// (fieldX - 1, y + 1) and a field five columns wide.
fieldLayout at(std::size_t slot, int labelX, int fieldX, int y) {
  return {.slot = slot, .label = TRect(labelX, y, fieldX - 1, y + 1), .field = TRect(fieldX, y, fieldX + 5, y + 1)};
}

}  // namespace

const statDialogLayout& hittingLayout() {
  using namespace statSlot;
  static const statDialogLayout layout{
      .title = "Enter Hitting/Running Stats",
      .bounds = TRect(7, 0, 73, 23),
      .helpCtx = hcHittingStats,
      .namePrefix = "Player: ",
      .nameCentre = 33,
      .headings = {{.beforeField = 0, .text = "Hitting Stats", .bounds = TRect(13, 4, 32, 5)},
                   {.beforeField = 16, .text = "Running Stats", .bounds = TRect(44, 4, 63, 5)},
                   {.beforeField = 22, .text = "Miscellaneous Stats", .bounds = TRect(38, 12, 63, 13)}},
      .fields = {at(atBats, 17, 27, 5),
                 at(runs, 20, 27, 6),
                 at(hits, 20, 27, 7),
                 at(doubles, 17, 27, 8),
                 at(triples, 17, 27, 9),
                 at(homeRuns, 15, 27, 10),
                 at(walks, 19, 27, 11),
                 at(runsBattedIn, 10, 27, 12),
                 at(sacrifices, 14, 27, 13),
                 at(strikeOuts, 13, 27, 14),
                 at(calledThirdStrikes, 6, 27, 15),
                 at(hitByPitch, 12, 27, 16),
                 at(reachedOnError, 3, 27, 17),
                 at(advancedRunner, 2, 27, 18),
                 at(gameWinningHit, 8, 27, 19),
                 at(qualityAtBats, 9, 27, 20),
                 at(stolenBaseAttempts, 35, 58, 5),
                 at(stolenBases, 43, 58, 6),
                 at(doublePlayBreakups, 35, 58, 7),
                 at(headsUpRunning, 35, 58, 8),
                 at(pickedOffBase, 40, 58, 9),
                 at(failureToSlide, 39, 58, 10),
                 at(missedSignal, 42, 58, 13),
                 at(mentalMistakes, 33, 58, 14)},
      .ok = TRect(42, 16, 52, 18),
      .cancel = TRect(42, 19, 52, 21)};
  return layout;
}

const statDialogLayout& fieldingLayout() {
  using namespace statSlot;
  static const statDialogLayout layout{
      .title = "Enter Fielding Stats",
      .bounds = TRect(17, 2, 63, 17),
      .helpCtx = hcFieldingStats,
      .namePrefix = "Player: ",
      .nameCentre = 23,
      .fields = {at(infieldAssists, 9, 27, 4), at(outfieldAssists, 8, 27, 5), at(doublePlayAssists, 5, 27, 6),
                 at(putOuts, 16, 27, 7), at(outstandingPlays, 8, 27, 8), at(fieldingErrors, 9, 27, 9),
                 at(throwingErrors, 9, 27, 10), at(failureToBackup, 2, 27, 11), at(missedCutoff, 7, 27, 12)},
      .ok = TRect(33, 6, 43, 8),
      .cancel = TRect(33, 9, 43, 11)};
  return layout;
}

const statDialogLayout& catchingLayout() {
  using namespace statSlot;
  static const statDialogLayout layout{.title = "Enter Catching Stats",
                                       .bounds = TRect(21, 4, 59, 15),
                                       .helpCtx = hcCatchingStats,
                                       .namePrefix = "Player: ",
                                       .nameCentre = 20,
                                       .fields = {at(passedBalls, 6, 19, 4), at(pickoffAssists, 1, 19, 5),
                                                  at(stealAttempts, 2, 19, 6), at(runnersCaught, 2, 19, 7)},
                                       .ok = TRect(25, 4, 35, 6),
                                       .cancel = TRect(25, 7, 35, 9)};
  return layout;
}

const statDialogLayout& pitchingLayout() {
  using namespace statSlot;
  static const statDialogLayout layout{
      .title = "Enter Pitching Stats",
      .bounds = TRect(12, 1, 67, 21),
      .helpCtx = hcPitchingStats,
      .namePrefix = "Player: ",
      .nameCentre = 27,
      .fields = {at(fullInnings, 16, 31, 4), at(thirdInnings, 15, 31, 5), at(hitsAllowed, 24, 31, 6),
                 at(runsAllowed, 24, 31, 7), at(earnedRuns, 17, 31, 8), at(walksAllowed, 23, 31, 9),
                 at(firstBatterWalks, 1, 31, 10), at(wildPitches, 16, 31, 11), at(hitBatters, 17, 31, 12),
                 at(pitchStrikeOuts, 17, 31, 13), at(balks, 23, 31, 14), at(pitchPickoffAssists, 12, 31, 15)},
      .radios = {{.label = "Complete Game:",
                  .labelBounds = TRect(38, 4, 53, 5),
                  .bounds = TRect(42, 5, 52, 7),
                  .items = {"~Y~es", "~N~o"}},
                 {.label = "Record:",
                  .labelBounds = TRect(42, 9, 52, 10),
                  .bounds = TRect(42, 10, 52, 14),
                  .items = {"~W~on", "~L~ost", "~S~ave", "~N~one"}}},
      .ok = TRect(18, 17, 28, 19),
      .cancel = TRect(32, 17, 42, 19)};
  return layout;
}

const statDialogLayout& opponentLayout() {
  using namespace opntSlot;
  static const statDialogLayout layout{
      .title = "Enter Opponent Stats",
      .bounds = TRect(2, 1, 78, 21),
      .helpCtx = hcOpntStats,
      .namePrefix = "Opponent: ",
      .nameCentre = 38,
      .opponent = true,
      .headings = {{.beforeField = opAtBats, .text = "Hitting/Baserunning:", .bounds = TRect(8, 4, 34, 5)},
                   {.beforeField = opAssists, .text = "Fielding:", .bounds = TRect(43, 4, 56, 5)},
                   {.beforeField = opPassedBalls, .text = "Catching:", .bounds = TRect(43, 10, 56, 11)},
                   {.beforeField = opFullInnings, .text = "Pitching:", .bounds = TRect(64, 4, 75, 5)}},
      .fields = {at(opAtBats, 14, 24, 5),
                 at(opRuns, 17, 24, 6),
                 at(opHits, 17, 24, 7),
                 at(opDoubles, 14, 24, 8),
                 at(opTriples, 14, 24, 9),
                 at(opHomeRuns, 12, 24, 10),
                 at(opWalks, 16, 24, 11),
                 at(opRunsBattedIn, 7, 24, 12),
                 at(opSacrifices, 11, 24, 13),
                 at(opStrikeOuts, 10, 24, 14),
                 at(opHitByPitch, 9, 24, 15),
                 at(opStolenBaseAttempts, 1, 24, 16),
                 at(opStolenBases, 9, 24, 17),
                 at(opAssists, 38, 48, 5),
                 at(opPutOuts, 37, 48, 6),
                 at(opFieldingErrors, 30, 48, 7),
                 at(opThrowingErrors, 30, 48, 8),
                 at(opPassedBalls, 35, 48, 11),
                 at(opStealAttempts, 31, 48, 12),
                 at(opRunnersCaught, 31, 48, 13),
                 at(opFullInnings, 59, 69, 5),
                 at(opThirdInnings, 55, 69, 6),
                 at(opHitsAllowed, 62, 69, 7),
                 at(opRunsAllowed, 62, 69, 8),
                 at(opEarnedRuns, 55, 69, 9),
                 at(opWalksAllowed, 61, 69, 10),
                 at(opWildPitches, 54, 69, 11),
                 at(opHitBatters, 55, 69, 12),
                 at(opPitchStrikeOuts, 55, 69, 13),
                 at(opBalks, 61, 69, 14)},
      .ok = TRect(31, 16, 41, 18),
      .cancel = TRect(44, 16, 54, 18)};
  return layout;
}

const char* fieldLabel(const statDialogLayout& layout, std::size_t slot) {
  return layout.opponent ? opntSlotInfoOf(slot).label : statSlotInfoOf(slot).label;
}

std::uint16_t fieldMax(const statDialogLayout& layout, std::size_t slot) {
  return layout.opponent ? opntSlotInfoOf(slot).maxValue : statSlotInfoOf(slot).maxValue;
}
