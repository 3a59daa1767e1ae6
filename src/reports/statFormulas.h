#pragma once
// The derived figures of the statistic reports and their printed forms:
// batting, slugging, on-base, fielding and runners-caught averages, earned
// run average, innings pitched and per-game averages. Counts and sums are
// unsigned 16-bit; a ratio is kept as a single-precision value and is
// rounded and compared as that value.

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/statRecord.h"

// The six-character rate form of Avg, FldA and RCAvg: "  .000" when either
// count is 0, " 1.000" when they are equal (or the ratio rounds to 1000
// thousandths), else two blanks, "." and three digits.
std::string rateText(std::uint16_t numerator, std::uint16_t denominator);

// The rate form of a single-precision ratio below 1 ("  .333"; " 1.000"
// when it rounds up to a thousand thousandths).
std::string rateFormOf(float value);

// Slugging and on-base averages may reach or pass 1: below 1 they take the
// rate form, from 1 up fixed-point with three decimals right-aligned in
// `width`. A zero guard ("  .000") comes first.
std::string sluggingText(const statRecord& s, std::size_t width);
std::string onBaseText(const statRecord& s, std::size_t width);
std::string battingText(const statRecord& s);
std::string fieldingText(const statRecord& s);
std::string runnersCaughtText(const statRecord& s);
// Total errors: fielding plus throwing errors (16-bit sum).
std::uint16_t totalErrors(const statRecord& s);

// Earned run average: 0 without innings; otherwise earned runs times the
// team's innings per game (a 16-bit product) over whole + thirds / 3.
float earnedRunAverage(std::uint16_t earnedRuns, std::uint16_t whole, std::uint16_t thirds,
                       std::uint16_t inningsPerGame);
float earnedRunAverage(const statRecord& s, std::uint16_t inningsPerGame);
// An ERA in fixed point with two decimals right-aligned in `width`.
std::string eraText(float era, std::size_t width);

// How innings pitched with thirds are led in by blanks. The whole innings
// alone (no thirds) are always right-aligned in the column width.
enum class inningsForm {
  teamGame,    // " ", one more below 10 ("  5-1/3", " 12-2/3")
  gameLine,    // "  ", one more below 10 ("   5-1/3", "  12-2/3")
  totalsLine,  // " ", one more below 100, one more below 10 ("   5-1/3", "  27-2/3")
};
std::string inningsText(std::uint16_t whole, std::uint16_t thirds, std::size_t width,
                        inningsForm form);

// Carries the thirds of summed innings: whole + thirds div 3, thirds mod 3.
void carryThirds(std::uint16_t& whole, std::uint16_t& thirds);
// A copy of `s` with its thirds of innings carried.
statRecord withCarriedThirds(statRecord s);

// Adds every slot of `from` into `into` (16-bit wrap-around).
void addSlots(statRecord& into, const statRecord& from);
void addSlots(opntStatRecord& into, const opntStatRecord& from);

// A per-game average, kept as a single-precision value: 0 without games.
float perGameAverage(double total, unsigned games);
// A per-game average in fixed point with one decimal in `width`.
std::string averageText(float average, std::size_t width);

// The opponent's figures laid into the player slots of the same meaning
// (opAssists into infieldAssists, so that the player fielding formula gives
// the opponent's), every slot without an opponent counterpart 0. The
// opponent lines of the reports are computed from this.
statRecord opponentAsPlayer(const opntStatRecord& op);
