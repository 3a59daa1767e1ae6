#pragma once
// Enter > Pitch Counts: the pitches and batters faced of each pitcher of
// the open game, ours chosen from the roster and, as the coach wishes, the
// opponent's by a name or a number. The figures are kept in the team's
// pitch-count file (pitchCountFile.h) and stored the moment a pitcher's
// dialog is confirmed. When the outing of our pitcher just stored breaks
// the team's pitching rules (over the daily maximum, or not yet rested) it
// is stored all the same and then warned of, one warning a rule. A pitcher
// named twice on one side is one line, his figures added together, as the
// reports count him.
//
// Our players whose pitching figures are entered in the game file but who
// have no pitch count yet are listed too, their pitches a dash, so that the
// coach picks the line and types the count; such a line is not stored (and
// counts in no rule or report) until it is given one.
//
// A game scored play by play whose plays give pitches shows the pitches of
// its plays instead, read-only: they change with the plays.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

class TDeskTop;
class MessageSink;
class gameFile;
class gameFileMgr;
class teamFile;

// Chooses one of `names` (the roster's display names), the names of
// `pitchers` (those with pitching figures this season or the pitcher's
// position) set apart; cmOK with `chosen` set, else cmCancel.
using pitcherChooser = std::function<std::uint16_t(const std::vector<std::string>& names,
                                                   const std::set<std::string>& pitchers, std::string& chosen)>;

// Runs the Pitch Counts dialog over `game`, a game of `games` (the open
// team `team`'s), until it is closed. Returns cmCancel; failures of the
// files have been shown through the message seam.
std::uint16_t enterPitchCounts(TDeskTop& desktop, gameFile& game, const teamFile& team, gameFileMgr& games,
                               MessageSink& messages, const pitcherChooser& choose);

// The line of the Pitch Counts list for one pitcher: the name in 26, "Ours"
// or "Theirs", the pitches and the batters faced.
std::string pitchCountLine(const std::string& name, bool ours, std::uint16_t pitches, std::uint16_t battersFaced);
// The line of one of our pitchers of the game whose pitches are still to be
// entered: the name, "Ours", a dash for the pitches, the batters faced blank.
std::string pitchCountLineToEnter(const std::string& name);
