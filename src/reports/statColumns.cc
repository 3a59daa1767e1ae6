#include "reports/statColumns.h"

#include <array>

#include "reports/reportText.h"

namespace {

using namespace statSlot;
using k = cellKind;

constexpr std::array<statColumn, hittingColumn::count> kHitting = {{
    {"AB", k::count, atBats, true, 4, 5},
    {"R", k::count, runs, true, 4, 5},
    {"H", k::count, hits, true, 4, 5},
    {"2B", k::count, doubles, true, 4, 5},
    {"3B", k::count, triples, true, 4, 5},
    {"HR", k::count, homeRuns, true, 4, 5},
    {"BB", k::count, walks, true, 4, 5},
    {"RBI", k::count, runsBattedIn, true, 4, 5},
    {"Sac", k::count, sacrifices, true, 4, 5},
    {"SO", k::count, strikeOuts, true, 4, 5},
    {"CSO", k::count, calledThirdStrikes, false, 4, 5},
    {"HP", k::count, hitByPitch, true, 4, 5},
    {"ROE", k::count, reachedOnError, false, 4, 5},
    {"AR", k::count, advancedRunner, false, 4, 5},
    {"GWH", k::count, gameWinningHit, false, 4, 5},
    {"QAB", k::count, qualityAtBats, false, 4, 5},
    {"Avg", k::batting, 0, true, 6, 6},
    {"SLA", k::slugging, 0, true, 6, 6},
    {"OBA", k::onBase, 0, true, 6, 6},
    {"SBA", k::count, stolenBaseAttempts, true, 4, 5},
    {"SB", k::count, stolenBases, true, 4, 5},
    {"DPB", k::count, doublePlayBreakups, false, 4, 5},
    {"HUR", k::count, headsUpRunning, false, 4, 5},
    {"POB", k::count, pickedOffBase, false, 4, 5},
    {"FS", k::count, failureToSlide, false, 4, 5},
    {"MS", k::count, missedSignal, false, 4, 5},
    {"MM", k::count, mentalMistakes, false, 4, 5},
    {"Rtg", k::rating, 0, false, 5, 6},
}};

constexpr std::array<statColumn, fieldingColumn::count> kFielding = {{
    {"IA", k::count, infieldAssists, false, 3, 5},
    {"OA", k::count, outfieldAssists, false, 3, 5},
    {"DPA", k::count, doublePlayAssists, false, 4, 5},
    {"PO", k::count, putOuts, true, 3, 5},
    {"OP", k::count, outstandingPlays, false, 3, 5},
    {"FE", k::count, fieldingErrors, true, 3, 5},
    {"TE", k::count, throwingErrors, true, 3, 5},
    {"ToE", k::totalErrors, 0, true, 4, 5},
    {"FB", k::count, failureToBackup, false, 3, 5},
    {"MC", k::count, missedCutoff, false, 3, 5},
    {"FldA", k::fielding, 0, true, 6, 6},
    {"PB", k::count, passedBalls, true, 3, 5},
    {"POA", k::count, pickoffAssists, false, 4, 5},
    {"SA", k::count, stealAttempts, true, 3, 5},
    {"RC", k::count, runnersCaught, true, 3, 5},
    {"RCAvg", k::runnersCaught, 0, true, 6, 6},
}};

constexpr std::array<statColumn, pitchingColumn::count> kPitching = {{
    {"IP", k::innings, 0, true, 7, 8},
    {"H", k::count, hitsAllowed, true, 3, 5},
    {"R", k::count, runsAllowed, true, 3, 5},
    {"ER", k::count, earnedRuns, true, 3, 5},
    {"ERA", k::era, 0, true, 6, 6},
    {"BB", k::count, walksAllowed, true, 3, 5},
    {"W1", k::count, firstBatterWalks, false, 3, 5},
    {"WP", k::count, wildPitches, true, 3, 5},
    {"HB", k::count, hitBatters, true, 3, 5},
    {"SO", k::count, pitchStrikeOuts, true, 3, 5},
    {"BK", k::count, balks, true, 3, 5},
    {"PA", k::count, pitchPickoffAssists, false, 3, 5},
    {"CG", k::count, completeGame, false, 3, 5},
    {"W", k::count, win, false, 3, 5},
    {"L", k::count, loss, false, 3, 5},
    {"S", k::count, save, false, 3, 5},
}};

// The column names stand where the tables have those columns.
static_assert(kHitting[hittingColumn::battingAverage].kind == k::batting);
static_assert(kHitting[hittingColumn::onBaseAverage].kind == k::onBase);
static_assert(kHitting[hittingColumn::stolenBaseAttempts].slot == stolenBaseAttempts);
static_assert(kHitting[hittingColumn::rating].kind == k::rating);
static_assert(kFielding[fieldingColumn::totalErrors].kind == k::totalErrors);
static_assert(kFielding[fieldingColumn::fieldingAverage].kind == k::fielding);
static_assert(kFielding[fieldingColumn::passedBalls].slot == passedBalls);
static_assert(kFielding[fieldingColumn::runnersCaughtAverage].kind == k::runnersCaught);
static_assert(kPitching[pitchingColumn::earnedRunAverage].kind == k::era);
static_assert(kPitching[pitchingColumn::walksAllowed].slot == walksAllowed);
static_assert(kPitching[pitchingColumn::save].slot == save);

bool isRate(cellKind kind) {
  switch (kind) {
    case k::batting:
    case k::slugging:
    case k::onBase:
    case k::fielding:
    case k::runnersCaught:
    case k::era:
      return true;
    default:
      return false;
  }
}

std::int16_t ratingOf(const statRecord& sums, const lineStyle& style) {
  return calculateRating(sums, style.weights ? *style.weights : defaultRatingWeights());
}

}  // namespace

std::span<const statColumn> sectionColumns(statSection section) {
  switch (section) {
    case statSection::hitting: return kHitting;
    case statSection::fielding: return kFielding;
    case statSection::pitching: return kPitching;
  }
  return {};
}

std::size_t columnWidth(const statColumn& column, columnWidths widths) {
  return widths == columnWidths::teamGame ? column.gameWidth : column.seasonWidth;
}

std::string columnTitle(const statColumn& column, columnWidths widths) {
  return alignRight(column.abbreviation, columnWidth(column, widths));
}

std::string_view sectionTitle(statSection section) {
  switch (section) {
    case statSection::hitting: return "Hitting and Running";
    case statSection::fielding: return "Fielding and Catching";
    case statSection::pitching: return "Pitching";
  }
  return {};
}

unsigned sectionTitleShift(statSection section) {
  switch (section) {
    case statSection::hitting: return 9;
    case statSection::fielding: return 10;
    case statSection::pitching: return 4;
  }
  return 0;
}

unsigned sectionTitleMargin(statSection section, unsigned width) {
  unsigned half = width / 2;
  unsigned shift = sectionTitleShift(section);
  return half > shift ? half - shift : 0;
}

std::string cellText(const statColumn& column, std::size_t width, const statRecord& sums,
                     const lineStyle& style) {
  if (style.opponent && !column.opponentHas) return std::string(width, ' ');
  if (style.blankRates && isRate(column.kind)) return std::string(width, ' ');

  if (style.averages) {
    switch (column.kind) {
      case k::count:
        return averageText(perGameAverage(sums[column.slot], style.games), width);
      case k::totalErrors:
        return averageText(perGameAverage(totalErrors(sums), style.games), width);
      case k::innings:
        return averageText(
            perGameAverage(sums[fullInnings] + sums[thirdInnings] / 3.0, style.games), width);
      case k::rating:
        return averageText(perGameAverage(ratingOf(sums, style), style.games), width);
      default:
        break;  // rates and ERA: the season figure of the totals
    }
  }

  switch (column.kind) {
    case k::count: return countText(sums[column.slot], width);
    case k::batting: return battingText(sums);
    case k::slugging: return sluggingText(sums, width);
    case k::onBase: return onBaseText(sums, width);
    case k::totalErrors: return countText(totalErrors(sums), width);
    case k::fielding: return fieldingText(sums);
    case k::runnersCaught: return runnersCaughtText(sums);
    case k::era: return eraText(earnedRunAverage(sums, style.inningsPerGame), width);
    case k::innings:
      return inningsText(sums[fullInnings], sums[thirdInnings], width, style.innings);
    case k::rating: return signedText(ratingOf(sums, style), width);
  }
  return std::string(width, ' ');
}
