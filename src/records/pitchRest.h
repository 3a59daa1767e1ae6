#pragma once
// One pitcher's outings held to the team's pitching rules (pitchRules.h):
// the pitches of each day (the games of a doubleheader together), the days
// of rest they call for, the first day he may pitch again, and whether an
// outing broke a rule. Days are calendar days: a day of rest after pitching
// on Monday means he may pitch again on Wednesday.
//
// The rest a day calls for is the table's for the day's pitches, or the
// days-in-a-row rule's when that day ends such a row and asks for more. He
// may pitch again on a later game of the same day while the day's pitches
// stay within the daily maximum; the rest counts from the day's end.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/pitchRules.h"

// A calendar day: days since 1 January 1970.
using dayNumber = std::int32_t;

// The day of a date of the Gregorian calendar.
dayNumber dayOf(int year, int month, int day);
// "2026-04-05".
std::string isoDate(dayNumber day);
// "Apr 5, 2026".
std::string shortDate(dayNumber day);
// The day of "YYYY-MM-DD" (a real date), or false.
bool readIsoDate(std::string_view text, dayNumber& day);

// What one outing was: its day and the pitches thrown. `beforeLastBatter`
// is the pitches he had thrown in the game when his last batter came up,
// where the plays tell it (else -1): whether he reached the daily maximum
// while finishing that batter.
struct outingPitches {
  dayNumber day = 0;
  std::uint16_t pitches = 0;
  std::int32_t beforeLastBatter = -1;
};

struct outingVerdict {
  std::uint16_t dayPitches = 0;  // his pitches of the day up to and with this outing
  std::uint16_t restDays = 0;    // the days of rest the day's pitches so far call for
  dayNumber eligibleOn = 0;      // the first day he may pitch again after the day
  // Over the daily maximum. When the rules let him finish his batter and
  // the plays do not tell whether he reached it on that batter, overMaximum
  // is set with maybeFinishing: it breaks the rule unless he did.
  bool overMaximum = false;
  bool maybeFinishing = false;
  // He pitched before the first day he could: the rest of an earlier day
  // (or of the days in a row) ran until `eligibleFrom`.
  bool tooSoon = false;
  dayNumber eligibleFrom = 0;
  std::size_t restingAfter = 0;  // when tooSoon: the outing whose rest ran on
  bool restOfRow = false;        // the rest is the days-in-a-row rule's
};

// Each outing judged, in the order given; `outings` must be in the order
// they were pitched (by day, then by game on a day).
std::vector<outingVerdict> judgeOutings(const pitchRules& rules, std::span<const outingPitches> outings);

// Whether he may pitch on `on`, from his outings (in order, as above; those
// after `on` left out) and their verdicts. Not when an earlier day's rest
// runs on past `on`, nor when he has reached the daily maximum on it.
struct availability {
  bool available = true;
  dayNumber from = 0;           // when not available: the first day he may pitch
  std::uint16_t pitchedOn = 0;  // his pitches on `on` itself
};
availability availableOn(const pitchRules& rules, std::span<const outingPitches> outings,
                         std::span<const outingVerdict> verdicts, dayNumber on);
