#pragma once
// Entering one player's figures for the open game, one group at a time:
// hitting and running, fielding, catching or pitching. The dialog shows the
// group's slots of the player's record; what passes the group's checks is
// stored with all 53 slots (the other groups' slots as they were), and the
// player is marked in the team file as having statistics (on the team as
// read again, when another program had changed its file).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "entry/storeAnswer.h"

class TDeskTop;
class gameFile;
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
std::uint16_t getPlayerStats(statGroup group, TDeskTop& desktop, gameFile& game, slTmFile& team,
                             const playerName& key);

std::uint16_t getHittingStats(TDeskTop& desktop, gameFile& game, slTmFile& team, const playerName& key);
std::uint16_t getFieldingStats(TDeskTop& desktop, gameFile& game, slTmFile& team, const playerName& key);
std::uint16_t getCatchingStats(TDeskTop& desktop, gameFile& game, slTmFile& team, const playerName& key);
std::uint16_t getPitchingStats(TDeskTop& desktop, gameFile& game, slTmFile& team, const playerName& key);

// The title and help context of the player list a group's command shows.
struct statPickerFacts {
  const char* title;
  std::uint16_t helpCtx;
};
statPickerFacts pickerFactsOf(statGroup group);
const statDialogLayout& layoutOf(statGroup group);

// Chooses one of `names` (sorted display names); returns cmOK with `chosen`
// set, or anything else when the coach gave up.
using playerChooser = std::function<std::uint16_t(const std::vector<std::string>& names, const char* title,
                                                  std::uint16_t helpCtx, std::string& chosen)>;

// The command: the roster's players are offered with `choose` again and
// again, and each chosen player's group dialog is run, until the list or a
// dialog is cancelled or a store fails. A team without players gets "There
// are no players entered for this team." and nothing else.
void enterPlayerStats(statGroup group, TDeskTop& desktop, gameFile& game, slTmFile& team,
                      const playerChooser& choose);
