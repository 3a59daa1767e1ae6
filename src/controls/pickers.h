#pragma once
// The pickers: small modal dialogs on the desktop that let a command or a
// report choose one team, one game, one player, several players or several
// games. Each builds, runs and destroys its own dialog and returns the
// command that closed it: cmOK (10) or cmCancel (11); 2 when no dialog was
// shown (getPlNames with an empty roster). On Cancel the out text or list
// is left as it was. OK over an empty single-choice list chooses nothing and
// gives cmCancel.
//
// Every picker has an OK button (the default), a Cancel button, a scroll
// bar, a one-column list and a label above the list linked to it, inserted
// in that order (so Tab goes OK, Cancel, list). The single-choice pickers
// over sorted names search as the user types (TSortedListBox); the
// multiple-choice ones mark items with Ins, Space, Del or a click
// (SelListBox), and say so on a line below the list.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class TDeskTop;
class MessageSink;
class gameFile;
class gameFileMgr;
class playerRecordList;
class schedList;
class teamFile;
class teamFileMgr;

// The closing value of a picker that showed no dialog.
inline constexpr std::uint16_t pickerNotShown = 2;

// Chooses a team from the team directory's sorted names. On OK `name` is the
// focused name (at most 26 characters). Callers call it only when at least
// one team exists.
std::uint16_t getTeam(TDeskTop& deskTop, teamFileMgr& teams, const std::string& title, std::uint16_t helpCtx,
                      std::string& name);

// Chooses a game from the team's schedule, in schedule order. On OK `line`
// is the focused game's description (at most 44 characters). Callers call
// it only when the team has games.
std::uint16_t getGame(TDeskTop& deskTop, gameFileMgr& games, const std::string& title, std::uint16_t helpCtx,
                      std::string& line);

// Chooses one of `names` (display names in byte order, as
// teamFile::getPlayerNames gives them). On OK `name` is the focused name (at
// most 32 characters). The names of `marked` are marked (for a statistics
// dialog, the players whose figures are entered already), and the list
// opens on the first name that is not; with `opensOn` firstMarked (a
// pitcher's pitches: the marked are the pitchers) on the first that is.
enum class pickerOpensOn { firstUnmarked, firstMarked };
std::uint16_t getPlayer(TDeskTop& deskTop, const std::vector<std::string>& names, const std::string& title,
                        std::uint16_t helpCtx, std::string& name, const std::set<std::string>& marked = {},
                        pickerOpensOn opensOn = pickerOpensOn::firstUnmarked);

// Fills `names` with the display names of `team`'s whole roster, sorted, and
// lets the user mark some ("Select Players for Report", hcPlayerSeason). OK
// with nothing marked says "No players were selected.  Select players or
// cancel." through `messages` and runs the dialog again, as getGames does.
// On OK `names` keeps only the marked names, in order; on Cancel it keeps
// all of them. With an empty roster it says "There are no players entered
// for this team." through `messages` and returns 2 with `names` empty.
std::uint16_t getPlNames(TDeskTop& deskTop, const teamFile& team, std::vector<std::string>& names,
                         MessageSink& messages);

// Lets the user mark players of `team`'s roster ("Select Players for
// Report", hcSelectGamePlayers). On OK `players` gets, in roster order, a
// copy of `game`'s record of every marked player that has one (a marked
// player without a record in the game is left out). Nothing is added on
// Cancel. An empty selection is not refused here.
std::uint16_t getPlayers(TDeskTop& deskTop, const teamFile& team, gameFile& game, playerRecordList& players);

// Lets the user mark games of `games` (descriptions in schedule order, the
// caller's list; "Select Games for Report", hcSelectGames). OK with nothing
// marked says "No games were selected.  Select games or cancel." through
// `messages` and runs the dialog again with the list focused and the marks
// kept. On OK `games` keeps only the marked lines; on Cancel it is left
// whole.
std::uint16_t getGames(TDeskTop& deskTop, schedList& games, MessageSink& messages);
