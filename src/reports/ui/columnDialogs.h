#pragma once
// The twelve column-selection dialogs: for each statistic report a
// hitting/running, a fielding/catching and a pitching dialog, built from
// one table of titles and rectangles over the section's items.

#include <cstdint>
#include <span>

#include "reports/columnLayout.h"
#include "reports/ui/clusterDialog.h"

class TDeskTop;

// The dialog of `report`'s `section` as a table entry.
clusterDialogSpec columnDialogSpec(statReport report, statSection section);

// Runs the column dialog of `section` over `options` (the report's whole
// option array, a working copy). Returns cmOK, with the section's column
// words rewritten (0 or 1 each), or cmCancel, with `options` untouched.
std::uint16_t getColumnSpec(TDeskTop& desktop, statReport report, statSection section,
                            std::span<std::uint16_t> options);

// Runs the column dialogs of the included tables in order, hitting,
// fielding, pitching, each only while none before it was cancelled.
// Returns cmOK when none was cancelled, else cmCancel; the columns of the
// dialogs that ended with OK are rewritten either way.
std::uint16_t getIncludedColumns(TDeskTop& desktop, statReport report, std::span<std::uint16_t> options);
