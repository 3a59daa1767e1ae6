#pragma once
// The two dialogs of the season leaders: the options of the Season Leaders
// report (destinations, the set of games, the qualifiers), and the Season
// Web Pages dialog (the folder and the same qualifiers). Both keep the
// qualifiers in the season leaders' saved options, so that the report and
// the pages always rank the same players.

#include <cstdint>
#include <string>

class TDeskTop;
class TDialog;
class MessageSink;
class reportMgr;

// The dialogs as they are built, for the tests that look at them.
TDialog* makeLeadersOptionsDialog();
TDialog* makeWebPagesDialog();

// "Season Leaders Options": opens with the saved options; OK without a
// destination says "One or more report destinations must be selected." and
// runs again. On OK the options are saved. cmOK or cmCancel.
std::uint16_t getLeadersRptSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages);

// "Season Web Pages": the folder (in `folder`) and the qualifiers, which
// are saved on OK. An empty folder name is refused; a folder holding an
// earlier site of `teamName` asks "Replace?" (No runs the dialog again);
// one holding anything else is refused with its reason and the dialog runs
// again. cmOK (the folder may be written) or cmCancel.
std::uint16_t getWebPagesSpec(TDeskTop& desktop, reportMgr& settings, MessageSink& messages,
                              const std::string& teamName, std::string& folder);
