#pragma once
// Splits of a season for the command line: the games between two dates, at
// home, away or at neutral sites, of some game types. Each option given
// narrows the games a season report, the check or an export takes:
//
//   --from YYYY-MM-DD  --to YYYY-MM-DD  --at home|away|neutral
//   --type conference|nonconference|tournament
//
// --at and --type may be given more than once (any of them matches); their
// words are taken in any case ("--at Home").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/scheduleItem.h"
#include "storage/gameFileMgr.h"
#include "storage/schedList.h"

struct gameSplits {
  std::optional<long> from, to;  // full year * 10000 + month * 100 + day
  unsigned locations = 0;        // bit n for gameLocation n; 0 is every location
  unsigned types = 0;            // bit n for gameKind n; 0 is every type

  bool any() const { return from || to || locations || types; }
  bool matches(const scheduleItem& item) const;
};

// Whether `flag` is one of the split options.
bool isSplitOption(const std::string& flag);

// Takes `flag` and its `value` into `splits`. Returns false with `problem`
// saying what is wrong (a bad date, an unknown word, a date given twice).
bool takeSplitOption(const std::string& flag, const std::string& value, gameSplits& splits, std::string& problem);

// The descriptions of the schedule's games that match, in schedule order.
void fillSplitGames(gameFileMgr& games, const gameSplits& splits, schedList& set);

// The split options as the forms' usage ends with them, in lines of at
// most 80 columns.
inline constexpr const char* kSplitUsage =
    "SPLITS: [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--at home|away|neutral]\n"
    "        [--type conference|nonconference|tournament]\n";

// The refusal when no game matches.
inline constexpr const char* kNoSplitGames = "No game of the schedule matches the splits given.";
