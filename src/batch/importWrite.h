#pragma once
// An import's plan (importPlan.h) written into the open team through
// storage: the new players onto the roster and into every game already
// there (one write of each file), then each game, its game file and then
// its play-by-play file. A game of the schedule keeps the figures the
// notation cannot know (scoring/replayedSlots.h) and takes every other
// figure from the replay; a file that would not change is not written.

#include <memory>

#include "batch/importPlan.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/slTmFile.h"

struct importCounts {
  std::size_t players = 0;  // players added to the roster
  int added = 0;            // new games
  int changed = 0;          // games of the schedule whose file or plays changed
  int unchanged = 0;        // games of the schedule that already held all of it
};

// Writes `plan` into `team` and its games. True when every file was
// written; false after the storage message of the first that could not be
// (nothing after it is written). `currentGame` is the game directory's slot
// of the open game.
[[nodiscard]] bool writeImport(const importPlan& plan, slTmFile& team, gameFileMgr& games,
                               std::unique_ptr<gameFile>& currentGame, importCounts& counts);
