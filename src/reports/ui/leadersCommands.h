#pragma once
// The two commands of the season leaders: the Season Leaders report (its
// options, the file name, the games, then the output path of every report)
// and Season Web Pages (the folder, then the site written as
// web/sitePublish.h says, with the box score and player season columns
// of the saved report options).

#include "reports/ui/reportCommands.h"

void seasonLeadersReport(reportSession& session);
void seasonWebPages(reportSession& session);
