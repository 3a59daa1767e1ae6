#pragma once
// Where a game scored play by play is kept: its records in the game's
// play-by-play file (eventFile.h), and the figures they give in its game
// file, with the roster's mark of having played (rosterMark.h: set for the
// players with figures, cleared for one whose figures here are gone and
// who has none in another game). Every save writes the
// plays first, so that the plays, the source of every figure, are never
// behind the figures; both are written safely, and neither over a change
// another program has made since this one read it.

#include <string>
#include <vector>

#include "records/playerName.h"
#include "scoring/eventRecord.h"
#include "scoring/gameState.h"
#include "storage/eventFile.h"
#include "storage/gameFigureSet.h"
#include "storage/storeResult.h"

class gameFile;
class gameFileMgr;
class slTmFile;
class scorebookGame;

class scorebookStore {
 public:
  // The store of `game` (the open game) for the team `team` and its game
  // directory `games` (null: the roster's marks are only ever set); all
  // must outlive the store.
  scorebookStore(gameFile& game, slTmFile& team, gameFileMgr* games);
  scorebookStore(const scorebookStore&) = delete;
  scorebookStore& operator=(const scorebookStore&) = delete;

  // Reads the game's records: ok with none when the game has no plays file
  // yet; failed after the message when the file cannot be read or holds a
  // line that is no record ("The play-by-play information is damaged.  It
  // cannot be used.").
  StoreResult read(std::vector<eventRecord>& records);
  // The records the file holds now (after a save refused because another
  // program changed the file, the records it was read again with).
  std::vector<eventRecord> recordsOnDisk() const;

  // What a save came to: everything written; the plays file not written
  // (after its message; when another program had changed it,
  // recordsOnDisk() holds what it holds now); or the plays written but not
  // the figures (after the game or team file's message: the next save
  // writes them).
  enum class [[nodiscard]] saved{all, noPlays, noFigures};
  // Saves the records of `game`; when it has plays, the figures they give
  // for side `ours` too, and also when the game file's figures came from
  // plays before (all of them undone, their figures go too).
  saved save(const scorebookGame& game, side ours);

  // Whether the game file holds figures typed in the statistics dialogs
  // (not the figures of plays this store saved or read): the first play
  // would replace them.
  bool figuresTypedByHand() const;

 private:
  // The roster's marks after `figures` were stored: set for the players
  // who have figures, and brought in line for those of `hadFigures` who no
  // longer do.
  bool markPlayers(const gameFigureSet& figures, const std::vector<playerName>& hadFigures);

  gameFile& game;
  slTmFile& team;
  gameFileMgr* games;
  eventFile plays;
  bool figuresFromPlays = false;  // the game file holds the figures of plays
};

// The game's id in its records: the game file's name without its folder
// and extension ("T001G004").
std::string gameIdOf(const std::string& gamePath);
