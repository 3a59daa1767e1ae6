#include "entry/missingRecord.h"

#include <string>

#include "kit/commands.h"
#include "kit/messageBox.h"
#include "records/playerRecord.h"
#include "records/playerRecordList.h"
#include "storage/gameFile.h"
#include "storage/storeResult.h"

playerRecord* recordToEnter(gameFile& game, const playerName& key) {
  playerRecordList* records = game.getPlayerRecList();
  if (records == nullptr) return nullptr;  // the file cannot be read: it has said so
  if (playerRecord* record = records->find(key)) return record;
  const std::string& path = game.getPath();
  const std::string text = "The game file " + path.substr(path.rfind('/') + 1) + " has no record of \"" +
                           key.getDisplayName() + "\".  Add a record for this player?";
  if (messageBox(text, mfConfirmation | mfYesButton | mfNoButton) != cmYes) return nullptr;
  if (game.addPlayer(key) != StoreResult::ok) return nullptr;
  return game.getPlayerRec(key);
}
