#pragma once
// The options dialogs of the six reports. Each opens with the options last
// saved in `settings`, refuses OK without a destination ("One or more
// report destinations must be selected.", and for the roster without a
// grade, "One or more grades must be selected.") through `messages` and
// runs again with the offending cluster focused. The statistic reports then
// run the column dialogs of their included tables. All work on a copy of
// the saved words; what is saved, and when, each function says.
// Every function returns the closing command: cmOK or cmCancel.

#include <cstdint>
#include <string>

#include "reports/columnLayout.h"
#include "reports/ui/clusterDialog.h"

class TDeskTop;
class MessageSink;
class reportMgr;

// The options dialog of a report as a table entry; the player season
// dialog names `playerName` above its clusters.
clusterDialogSpec rosterOptionsSpec();
clusterDialogSpec schedOptionsSpec();
clusterDialogSpec statOptionsSpec(statReport report, const std::string& playerName = {});

// Roster and schedule: on OK the options are saved.
std::uint16_t getRosRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages);
std::uint16_t getSchedRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages);

// Team game, team season games and team season players: the options and
// the columns are saved only when the options dialog and every column
// dialog end with OK.
std::uint16_t getTGRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages);
std::uint16_t getTSGRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages);
std::uint16_t getTSPRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages);

// Player season, for the chosen player's display name: once the options
// dialog ends with OK the options are saved, together with the columns of
// the column dialogs that ended with OK, even when a later one was
// cancelled; the result is the command of the last dialog run.
std::uint16_t getPSRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages,
                           const std::string& playerName);
