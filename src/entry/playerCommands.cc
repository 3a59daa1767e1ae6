#include "entry/playerCommands.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/pickers.h"
#include "entry/checks/playerChecks.h"
#include "entry/playerDialog.h"
#include "kit/commands.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "records/stringToName.h"
#include "scoring/playerRename.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/rosterChange.h"
#include "storage/slTmFile.h"
#include "storage/storeResult.h"

namespace {

const char* const kRosterFull = "A player cannot be added.  This team already has the maximum number of players.";
const char* const kNoPlayers = "There are no players entered for this team.";

// Runs the dialog until Cancel (false) or until what was typed passes the
// checks (true, `data` holding it). A refusal shows its error box, focuses
// its field and runs the dialog again with what was typed.
bool runPlayerDialog(TDeskTop& desktop, const playerDialog& d, const playerList& roster, const playerName* editing,
                     MessageSink& messages, playerDialogData& data) {
  d.dialog->setRecord(data.toRecord());
  for (;;) {
    if (desktop.execView(d.dialog) != cmOK) return false;
    data = playerDialogData::fromRecord(d.dialog->record());
    const playerRefusal refusal = checkPlayerEntry(data.lastName, data.firstName, roster, editing);
    if (refusal.accepted()) return true;
    messages.show(refusal.message, MessageKind::error, mbOK);
    (refusal.field == playerField::lastName ? d.lastName : d.firstName)->select();
  }
}

// Picks a roster player by display name (true on OK); says so when the
// roster has nobody.
bool pickRosterPlayer(TDeskTop& desktop, const slTmFile& team, const std::string& title, uint16_t helpCtx,
                      MessageSink& messages, std::string& chosen) {
  std::vector<std::string> names;
  team.getPlayerNames(names);
  if (names.empty()) {
    messages.show(kNoPlayers, MessageKind::information, mbOK);
    return false;
  }
  return getPlayer(desktop, names, title, helpCtx, chosen) == cmOK;
}

}  // namespace

std::optional<playerName> addOnePlayer(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages) {
  if (team.getPlayerList().size() >= slTmFile::rosterMax) {
    messages.show(kRosterFull, MessageKind::information, mbOK);
    return std::nullopt;
  }
  const playerDialog d = makePlayerDialog(playerDialogKind::add);
  std::unique_ptr<TDialog> owner(d.dialog);
  playerDialogData data;
  if (!runPlayerDialog(desktop, d, team.getPlayerList(), nullptr, messages, data)) return std::nullopt;
  owner.reset();
  const playerNmGr entry = data.toEntry();
  if (addPlayerToTeam(team, games, entry) != StoreResult::ok) return std::nullopt;
  return playerName(entry.getLastName(), entry.getFirstName());
}

void addPlayers(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages) {
  while (addOnePlayer(desktop, team, games, messages)) {}
}

void editPlayer(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages) {
  std::string chosen;
  if (!pickRosterPlayer(desktop, team, "Edit Player Name", hcEditPlayer, messages, chosen)) return;
  const playerNmGr* current = team.getPlayer(chosen);
  if (current == nullptr) return;
  std::string last, first;
  stringToName(chosen, last, first);
  const playerName oldNames(last, first);

  playerDialogData data = playerDialogData::fromEntry(*current);
  data.lastName = last;
  data.firstName = first;
  const playerDialog d = makePlayerDialog(playerDialogKind::edit);
  std::unique_ptr<TDialog> owner(d.dialog);
  if (!runPlayerDialog(desktop, d, team.getPlayerList(), &oldNames, messages, data)) return;
  owner.reset();

  const playerNmGr renamed = data.toEntry();
  const playerName newNames(renamed.getLastName(), renamed.getFirstName());
  // The plays of a game name the player as the roster does.
  const playsChange renamePlays = [&oldNames, &newNames](const gameFile& game, std::vector<std::string>& lines,
                                                         std::string& problem) {
    gameScores scores{};
    game.getScores(scores);
    return renamePlayerInLines(lines, game.getSchedItem().getLocation(), scores[scoreIndex::battedFirst] != 0, oldNames,
                               newNames, problem);
  };
  static_cast<void>(renamePlayerOnTeam(team, games, oldNames, renamed, renamePlays));  // a failure has been shown
}

void removePlayer(TDeskTop& desktop, slTmFile& team, gameFileMgr& games, MessageSink& messages) {
  std::string chosen;
  if (!pickRosterPlayer(desktop, team, "Remove Player from Roster", hcRemovePlayer, messages, chosen)) return;
  if (team.getDataEntered(chosen) == 1) {
    messages.show("Stats were entered for \"" + chosen + ".\"  This player cannot be removed.",
                  MessageKind::information, mbOK);
    return;
  }
  const std::string question = "Confirm removal of \"" + chosen + "\" from the team roster.";
  if (messages.show(question, MessageKind::warning, mbOKCancel) != answerOK) return;
  static_cast<void>(removePlayerFromTeam(team, games, chosen));  // a failure has been shown
}
