#pragma once
// The pitch counts of a team's season as plain values: each game's
// pitchers with their pitches and batters faced (from the game's plays, or
// as the coach typed them), each of our pitchers' outings held to the
// team's rules (pitchRest.h), and the sentences that say where an outing
// broke a rule. Whoever reads the files fills the games in; the reports,
// the command-line forms and the dialogs read them from here.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/pitchRest.h"
#include "records/pitchRules.h"
#include "records/scheduleItem.h"

struct pitcherLine {
  bool ours = true;
  std::string name;  // ours: the roster's "Last, First"; theirs: a name or number
  std::uint16_t pitches = 0, battersFaced = 0;
  std::int32_t beforeLastBatter = -1;  // see outingPitches; -1 when not known
  friend bool operator==(const pitcherLine&, const pitcherLine&) = default;
};

struct gamePitching {
  std::uint16_t game = 0;  // the game's number: 4 for T001G004.SLG
  scheduleItem item;
  dayNumber day = 0;
  bool fromPlays = false;             // the pitches are those of the game's plays
  std::vector<pitcherLine> pitchers;  // ours first, each side in the order they pitched
};

// The day of a game's date (the two-digit year read as the schedule reads it).
dayNumber dayOfGame(const scheduleItem& item);

// One of our pitchers over the season: his outings in the order pitched,
// each with its game (an index into the season) and its verdict.
struct pitcherSeason {
  std::string name;
  std::vector<outingPitches> outings;
  std::vector<std::size_t> games;
  std::vector<outingVerdict> verdicts;
};

// Our pitchers of `season` (its games in schedule order, so by date and,
// on one date, in the order played), sorted by name, with their outings
// judged by `rules`.
std::vector<pitcherSeason> ourPitchers(const std::vector<gamePitching>& season, const pitchRules& rules);

// The verdict of `line`'s outing in `game`, the game at `gameIndex` of the
// season: ours from his season (`pitchers`, made by ourPitchers), the
// opponent's from that game alone, by our rules. None without rules.
std::optional<outingVerdict> verdictOf(const std::optional<pitchRules>& rules,
                                       const std::vector<pitcherSeason>& pitchers, const gamePitching& game,
                                       std::size_t gameIndex, const pitcherLine& line);

// Where our pitchers' outings in the game at `gameIndex` of the season
// broke `rules`, one sentence each ending in a full stop, in the order of
// the game's pitchers:
//   "Baker, Tom threw 110 pitches that day; the most is 105."
//   "Baker, Tom pitched before his rest was over: 60 pitches on Apr 2, 2026
//    call for 2 days of rest, so he could pitch from Apr 5, 2026."
// With `onlyPitcher` given, the findings of that one of our pitchers alone.
std::vector<std::string> pitchFindings(const std::vector<gamePitching>& season,
                                       const std::vector<pitcherSeason>& pitchers, const pitchRules& rules,
                                       std::size_t gameIndex, std::string_view onlyPitcher = {});
