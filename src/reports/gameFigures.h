#pragma once
// One game's figures copied out of its file, for the batch forms that go
// over a whole season: the consistency check and the exports.

#include <functional>
#include <string>
#include <vector>

#include "records/opntRecord.h"
#include "records/scheduleItem.h"
#include "records/statRecord.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"

struct playerFigures {
  std::string last, first;
  std::string name;  // the display name, "Last, First"
  statRecord stats{};
};

struct gameFigures {
  unsigned number = 0;  // its place in the schedule, from 1 (the N of --game)
  scheduleItem item;
  gameScores scores{};
  opntStatRecord opponent{};
  std::vector<playerFigures> players;  // in the game file's order
  bool dataEntered = false;            // a score or an opponent figure (gameFile::dataEntered)
};

// The game's figures from its file (re-reads; the file keeps its records).
gameFigures figuresOf(gameFile& game);

// Whether the game directory keeps each game it has read for the reports
// that follow (the program), or lets it go once used (a command-line form
// that goes over the season once, holding one game at a time).
enum class seasonHold { keep, letGo };

// What a walk over the season does with a game whose file cannot be read
// or is damaged (its message has been shown through the message sink either
// way): `stop` ends the walk at a file that cannot be read and gives a
// damaged game as far as it was read; `passOver` leaves both out and goes
// on with the next game.
enum class seasonFaults { stop, passOver };

// Which games a walk gives, by their place in the schedule (from 0) and
// their schedule item; the files of the others are not read.
using seasonGameWanted = std::function<bool(std::size_t index, const scheduleItem& item)>;

// Calls `use` with the figures of every game of the team in schedule order,
// numbered, from the files the game directory has read (each is read once),
// or of the games `wanted` chooses. False when a file could not be read
// (its message has been shown through the message sink; the games before it
// have been used), and when `faults` passed over a game (the others have
// been used).
bool forEachSeasonGame(gameFileMgr& games, seasonHold hold, const std::function<void(gameFigures&&)>& use,
                       seasonFaults faults = seasonFaults::stop, const seasonGameWanted& wanted = {});
// Every game of the team in schedule order, as forEachSeasonGame gives them
// (the game directory keeps them).
bool readSeasonFigures(gameFileMgr& games, std::vector<gameFigures>& season);
