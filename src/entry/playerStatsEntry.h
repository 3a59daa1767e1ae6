#pragma once
// Entering one player's figures for the open game, one group at a time:
// hitting and running, fielding, catching or pitching. The dialog shows the
// group's slots of the player's record; what passes the group's checks is
// stored with all 53 slots (the other groups' slots as they were), and the
// roster's mark of a player with statistics follows his figures in the
// team's games (rosterMark.h).

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "entry/storeAnswer.h"

class TDeskTop;
class gameFile;
class gameFileMgr;
class playerName;
class slTmFile;
struct statDialogLayout;

enum class statGroup { hitting, fielding, catching, pitching };

// Runs the group's dialog for the player with `key`'s last and first names.
// A game without a record of him says so and offers to add one
// (missingRecord.h). Returns cmCancel when the dialog was cancelled,
// entryNotStored (storeAnswer.h) when the game has no record for the player
// (the coach did not add one) or cannot be read, or the game file could
// not be written (its message has been shown; the team file is not
// touched), and entryStored when the figures were stored. After a hitting
// store the coach is warned when the players' runs now exceed the team's
// score.
// A store whose slots are all 0 leaves no record of the player having
// played in the game (gameFile::setPlayerRec); `games` is the team's game
// directory, asked whether other games still hold figures of him.
std::uint16_t getPlayerStats(statGroup group, TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                             const playerName& key);

std::uint16_t getHittingStats(TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                              const playerName& key);
std::uint16_t getFieldingStats(TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                               const playerName& key);
std::uint16_t getCatchingStats(TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                               const playerName& key);
std::uint16_t getPitchingStats(TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                               const playerName& key);

// The title and help context of the player list a group's command shows.
struct statPickerFacts {
  const char* title;
  std::uint16_t helpCtx;
};
statPickerFacts pickerFactsOf(statGroup group);
const statDialogLayout& layoutOf(statGroup group);

// Chooses one of `names` (sorted display names), those of `entered` marked
// as having the group's figures in the game already; returns cmOK with
// `chosen` set, or anything else when the coach gave up.
using playerChooser =
    std::function<std::uint16_t(const std::vector<std::string>& names, const std::set<std::string>& entered,
                                const char* title, std::uint16_t helpCtx, std::string& chosen)>;

// The display names of the players whose record in `game` holds figures of
// the group.
std::set<std::string> enteredFor(statGroup group, gameFile& game);

// The command: the roster's players are offered with `choose` again and
// again (those with the group's figures marked), and each chosen player's
// group dialog is run, until the list or a dialog is cancelled or a store
// fails. A team without players gets "There
// are no players entered for this team." and nothing else.
void enterPlayerStats(statGroup group, TDeskTop& desktop, gameFile& game, slTmFile& team, gameFileMgr& games,
                      const playerChooser& choose);
