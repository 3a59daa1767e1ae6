#include "entry/missingRecord.h"

#include <string>
#include <vector>

#include "kit/commands.h"
#include "kit/messageBox.h"
#include "records/playerRecord.h"
#include "records/playerRecordList.h"
#include "records/proseList.h"
#include "storage/gameFile.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "storage/storeResult.h"

namespace {

// The question about the players |names| (display names), for |game|.
std::string offerText(const gameFile& game, std::vector<std::string> names) {
  for (std::string& name : names) {
    name.insert(0, 1, '"');
    name += '"';
  }
  const std::string& path = game.getPath();
  const bool one = names.size() == 1;
  return "The game file " + path.substr(path.rfind('/') + 1) + (one ? " has no record of " : " has no records of ") +
         proseList(names) + (one ? ".  Add a record for this player?" : ".  Add records for these players?");
}

}  // namespace

playerRecord* recordToEnter(gameFile& game, const playerName& key) {
  playerRecordList* records = game.getPlayerRecList();
  if (records == nullptr) return nullptr;  // the file cannot be read: it has said so
  if (playerRecord* record = records->find(key)) return record;
  if (messageBox(offerText(game, {key.getDisplayName()}), mfConfirmation | mfYesButton | mfNoButton) != cmYes)
    return nullptr;
  if (game.addPlayer(key) != StoreResult::ok) return nullptr;
  return game.getPlayerRec(key);
}

void offerMissingRecords(gameFile& game, const slTmFile& team, MessageSink& messages) {
  const playerRecordList* records = game.getPlayerRecList();
  if (records == nullptr) return;
  std::vector<const playerNmGr*> missing;
  std::vector<std::string> names;
  const playerList& roster = team.getPlayerList();
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (roster[i].active != 0 && records->find(roster[i]) == nullptr) {
      missing.push_back(&roster[i]);
      names.push_back(roster[i].getDisplayName());
    }
  if (missing.empty()) return;
  if (messages.show(offerText(game, names), MessageKind::confirmation, mbYes | mbNo) != answerYes) return;
  for (const playerNmGr* entry : missing)
    if (game.addPlayer(playerName(entry->getLastName(), entry->getFirstName())) != StoreResult::ok) return;
}
