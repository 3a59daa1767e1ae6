#pragma once
// The column tables of the three statistic sections (hitting and running,
// fielding and catching, pitching), shared by the four statistic reports.
// The team game report uses narrow widths; the three season reports use
// the wide ones. A title is the abbreviation right-aligned in the width.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "reports/rating.h"
#include "reports/statFormulas.h"

enum class statSection { hitting, fielding, pitching };

// The place of each column in its section's table, in the order the table
// prints them; it is also the place of the column's word among a report's
// column words (columnLayout.h) and of its box in the column dialogs.
namespace hittingColumn {
enum : std::size_t {
  atBats,
  runs,
  hits,
  doubles,
  triples,
  homeRuns,
  walks,
  runsBattedIn,
  sacrifices,
  strikeOuts,
  calledThirdStrikes,
  hitByPitch,
  reachedOnError,
  advancedRunner,
  gameWinningHit,
  qualityAtBats,
  battingAverage,
  sluggingAverage,
  onBaseAverage,
  stolenBaseAttempts,
  stolenBases,
  doublePlayBreakups,
  headsUpRunning,
  pickedOffBase,
  failureToSlide,
  missedSignal,
  mentalMistakes,
  rating,
  count
};
}  // namespace hittingColumn

namespace fieldingColumn {
enum : std::size_t {
  infieldAssists,
  outfieldAssists,
  doublePlayAssists,
  putOuts,
  outstandingPlays,
  fieldingErrors,
  throwingErrors,
  totalErrors,
  failureToBackup,
  missedCutoff,
  fieldingAverage,
  passedBalls,
  pickoffAssists,
  stealAttempts,
  runnersCaught,
  runnersCaughtAverage,
  count
};
}  // namespace fieldingColumn

namespace pitchingColumn {
enum : std::size_t {
  inningsPitched,
  hitsAllowed,
  runsAllowed,
  earnedRuns,
  earnedRunAverage,
  walksAllowed,
  firstBatterWalks,
  wildPitches,
  hitBatters,
  strikeOuts,
  balks,
  pickoffAssists,
  completeGame,
  win,
  loss,
  save,
  count
};
}  // namespace pitchingColumn

enum class cellKind {
  count,          // one slot
  batting,        // Avg
  slugging,       // SLA
  onBase,         // OBA
  totalErrors,    // ToE
  fielding,       // FldA
  runnersCaught,  // RCAvg
  era,            // ERA
  innings,        // IP
  rating,         // Rtg
};

struct statColumn {
  std::string_view abbreviation;
  cellKind kind;
  std::size_t slot;          // the slot of a count column
  bool opponentHas;          // false: the opponent lines leave it blank
  std::uint8_t gameWidth;    // width in the team game report
  std::uint8_t seasonWidth;  // width in the season reports
};

enum class columnWidths { teamGame, season };

std::span<const statColumn> sectionColumns(statSection section);
std::size_t columnWidth(const statColumn& column, columnWidths widths);
std::string columnTitle(const statColumn& column, columnWidths widths);
// The title of a section: "Hitting and Running", "Fielding and Catching",
// "Pitching", and how many blanks less than half the table width lead it in
// (9, 10 and 4).
std::string_view sectionTitle(statSection section);
unsigned sectionTitleShift(statSection section);
// The leading blanks of a section title over a table `width` wide:
// width / 2 minus the title's shift, none when that is not positive.
unsigned sectionTitleMargin(statSection section, unsigned width);

// What a line of a section shows and how.
struct lineStyle {
  bool averages = false;    // a per-game averages line
  bool blankRates = false;  // a totals line whose rates stand on the averages line below
  bool opponent = false;    // an opponent line: columns without an opponent figure are blank
  inningsForm innings = inningsForm::totalsLine;
  unsigned games = 0;              // the divisor of an averages line
  std::uint16_t inningsPerGame = 0;  // the team's innings per game (ERA)
  const ratingWeights* weights = nullptr;  // for the Rtg column
};

// The text of one cell, `width` wide (wider values are not cut) and
// computed from the line's sums. Innings are shown as they stand in
// `sums`: the caller carries the thirds of a totals line first.
std::string cellText(const statColumn& column, std::size_t width, const statRecord& sums,
                     const lineStyle& style);
