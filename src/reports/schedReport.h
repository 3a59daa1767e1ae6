#pragma once
// The schedule report: the team's games in schedule order, with the chosen
// columns, for the chosen game types and locations.

#include <cstddef>
#include <iosfwd>
#include <vector>

#include "records/scheduleItem.h"
#include "storage/reportRecords.h"

class slTmFile;

using schedOptions = schedReport::words;

// The width of the opponent column: the longest opponent name of the
// schedule, at least 8.
std::size_t maxOpntNameLen(const std::vector<scheduleItem>& schedule);

// `schedule` is the game directory's schedule list, in schedule order.
void writeSchedReport(std::ostream& out, const schedOptions& options, const slTmFile& team,
                      const std::vector<scheduleItem>& schedule);
