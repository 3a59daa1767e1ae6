#pragma once
// A whole play-by-play text (the contents of an event file, handed in by
// the caller) read into its records, and the records split into games.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "scoring/eventRecord.h"

// The text's records, in order; blank lines are skipped. Stops at the
// first line that is not a record: the records before it are kept and
// `error` names its line and reason (error.reason is empty when every line
// was read).
[[nodiscard]] std::vector<eventRecord> readEventText(std::string_view text, recordError& error);

// The games of a run of records: each game starts at an id record and runs
// to the next one. Records before the first id belong to no game and are
// left out. The spans point into `records`.
std::vector<std::span<const eventRecord>> splitGames(std::span<const eventRecord> records);
