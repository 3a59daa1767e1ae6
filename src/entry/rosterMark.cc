#include "entry/rosterMark.h"

#include "records/playerName.h"
#include "storage/gameFileMgr.h"
#include "storage/slTmFile.h"

void markFollowsFigures(slTmFile& team, gameFileMgr& games, const playerName& names, bool figuresHere) {
  const playerName key(names.getLastName(), names.getFirstName());
  if (figuresHere) {
    if (team.setDataEntered(key) != StoreResult::ok && team.getDataEntered(key) == 0)
      static_cast<void>(team.setDataEntered(key));
    return;
  }
  if (team.getDataEntered(key) == 0 || games.anyGameHasFigures(key)) return;
  // A failed write keeps the mark, which only keeps the player on the roster.
  static_cast<void>(team.clearDataEntered(key));
}
