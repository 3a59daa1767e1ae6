#pragma once
// The two pitch-count reports of the Report menu: Pitcher Availability (who
// may pitch on a date, the date asked with the destinations) and Pitch
// Count Sheet (the selected game's pitchers of both sides, for both coaches
// to sign). Each goes to the screen, the printer or a file like the other
// reports (reportOutput.h). A team without pitching rules is told so
// before Pitcher Availability asks anything.

#include <cstdint>
#include <string>

#include "records/pitchRest.h"
#include "reports/ui/reportCommands.h"

class gameFile;

void pitcherAvailabilityReport(reportSession& session);
// The sheet of `game`, the selected game.
void pitchCountSheetReport(reportSession& session, gameFile& game);

// "04/06/26" for the day, as the date fields of the dialogs show dates.
std::string dateFieldText(dayNumber day);
