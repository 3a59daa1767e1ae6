#include "entry/gameCommands.h"

#include <string>

#include "controls/helpContexts.h"
#include "controls/pickers.h"
#include "entry/checks/gameChecks.h"
#include "entry/gameDialog.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/storeResult.h"

namespace {

const char* const kNoGamesToSelect =
    "There are no games entered for this team.  Games must be added before they can be selected.";
const char* const kNoGames = "There are no games entered for this team.";
const char* const kCannotShow = "Unable to display games.  This could be caused by insufficient memory.";

// The file of the first game whose description is `line`; empty when none.
std::string pathOf(gameFileMgr& games, std::string_view line) {
  for (const gameEntry& game : games.getDFList())
    if (game.description == line) return game.path;
  return {};
}

void refuse(const gameRefusal& refusal, const gameDialog& d, MessageSink& messages) {
  messages.show(refusal.message, refusal.kind, mbOK);
  d.opponent->select();
}

}  // namespace

void selectGame(TDeskTop& desktop, gameFileMgr& games, std::unique_ptr<gameFile>& currentGame, MessageSink& messages,
                const showGameName& showGame) {
  if (games.getDFList().empty()) {
    // Games that are there but cannot be read are not "no games".
    const std::string why = games.noGamesText();
    messages.show(why == kNoGames ? kNoGamesToSelect : why, MessageKind::information, mbOK);
    return;
  }
  std::string line;
  const uint16_t picked = getGame(desktop, games, "Select Game", hcSelectGame, line);
  if (picked != cmOK && picked != cmCancel) messages.show(kCannotShow, MessageKind::information, mbOK);
  if (picked != cmOK) return;
  const std::string path = pathOf(games, line);
  if (path.empty()) return;
  currentGame.reset();
  currentGame = std::make_unique<gameFile>(path);
  if (currentGame->needsRead()) {
    currentGame.reset();
    showGame("NONE");
    return;
  }
  showGame(currentGame->getSchedItem().getOpponent());
}

void addGames(TDeskTop& desktop, gameFileMgr& games, MessageSink& messages, const showGameName& showGame) {
  for (;;) {
    const gameDialog d = makeGameDialog(gameDialogKind::add);
    std::unique_ptr<TDialog> owner(d.dialog);
    d.dialog->setRecord(gameDialogData{}.toRecord());
    for (;;) {
      if (desktop.execView(d.dialog) != cmOK) return;
      const gameDialogData data = gameDialogData::fromRecord(d.dialog->record());
      if (gameRefusal refusal = checkAddedGame(data.opponent); !refusal.accepted()) {
        refuse(refusal, d, messages);
        continue;
      }
      // The game directory shows why it refused (a game with this
      // description, a full schedule, a file it cannot create).
      if (games.addGame(data.toItem()) == StoreResult::ok) {
        showGame(data.opponent);
        break;
      }
      d.opponent->select();
    }
  }
}

void editGame(TDeskTop& desktop, gameFileMgr& games, gameFile* currentGame, MessageSink& messages,
              const showGameName& showGame) {
  if (currentGame == nullptr) return;
  const gameDialog d = makeGameDialog(gameDialogKind::edit);
  std::unique_ptr<TDialog> owner(d.dialog);
  d.dialog->setRecord(gameDialogData::fromItem(currentGame->getSchedItem()).toRecord());
  for (;;) {
    if (desktop.execView(d.dialog) != cmOK) return;
    const gameDialogData data = gameDialogData::fromRecord(d.dialog->record());
    const scheduleItem item = data.toItem();
    const gameRefusal refusal = checkEditedGame(data.opponent, item.getDateOpntStr(), games.gameExists(item) == 1,
                                                currentGame->getSchedItem().getDateOpntStr());
    if (!refusal.accepted()) {
      refuse(refusal, d, messages);
      continue;
    }
    // The game file shows its own message when it cannot be written.
    const StoreResult written = currentGame->setSchedItem(item);
    games.markListsStale();
    if (written == StoreResult::ok) showGame(data.opponent);
    return;
  }
}

void removeGame(TDeskTop& desktop, gameFileMgr& games, std::unique_ptr<gameFile>& currentGame, MessageSink& messages,
                const showGameName& showGame) {
  if (games.getDFList().empty()) {
    messages.show(games.noGamesText(), MessageKind::information, mbOK);
    return;
  }
  std::string line;
  if (getGame(desktop, games, "Remove Game", hcRemoveGame, line) != cmOK) return;
  const std::string question = "All statistics for the game \"" + singleBlanks(line) + "\" will be removed.  Continue?";
  if (messages.show(question, MessageKind::warning, mbOKCancel) != answerOK) return;
  const std::string path = pathOf(games, line);
  if (path.empty()) return;
  if (currentGame && currentGame->getPath() == path) {
    showGame("NONE");
    currentGame.reset();
  }
  // The game directory says so when the game cannot be removed.
  static_cast<void>(games.removeGame(path));
}
