#pragma once
// The schedule item of a game file from the lines at its head alone: what
// the roster's title year and the schedule report need, without reading a
// game's figures; with the score line after them, what the box score's
// season record needs of every other game. A file is read only as far as its first block, unless its
// schedule lines run past it (a hostile file), and then whole, so that the
// item is the one the whole file gives.

#include <optional>
#include <string>

#include "records/scheduleItem.h"
#include "storage/gameFile.h"

// The schedule item of the game file at |path|; nullopt when the file cannot
// be read, is larger than gameFile::maxFileBytes, or holds no schedule item
// (as for a whole read of it). With |scores|, the score line after the
// schedule lines is read into it too, as gameFile::readHead reads it.
std::optional<scheduleItem> readScheduleLines(const std::string& path, gameScores* scores = nullptr);
