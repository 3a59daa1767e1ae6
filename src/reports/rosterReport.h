#pragma once
// The roster report: the team's players in the chosen order, with the
// chosen columns and name format.

#include <iosfwd>
#include <vector>

#include "records/scheduleItem.h"
#include "storage/reportRecords.h"

class slTmFile;

using rosterOptions = rosterReport::words;

// `schedule` (in schedule order) gives the title's year text.
void writeRosterReport(std::ostream& out, const rosterOptions& options, const slTmFile& team,
                       const std::vector<scheduleItem>& schedule);
