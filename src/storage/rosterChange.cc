#include "storage/rosterChange.h"

#include <memory>
#include <string>

#include "records/playerNmGr.h"
#include "storage/gameFileMgr.h"
#include "storage/pitchCountFile.h"
#include "storage/slTmFile.h"
#include "storage/teamChange.h"

namespace {

// Add Player "Smith, John" of "Blue Sox": the change in the user's words.
std::string described(const char* command, std::string_view player, const slTmFile& team) {
  return std::string(command) + " \"" + std::string(player) + "\" of \"" + team.getTeamName() + "\"";
}

// Commits `change` once both parts took it; the team then holds what its
// file holds.
StoreResult finish(slTmFile& team, teamChange& change, StoreResult parts) {
  const StoreResult result = parts == StoreResult::ok ? change.commit() : parts;
  team.changeEnded(change, result);
  return result;
}

}  // namespace

StoreResult addPlayerToTeam(slTmFile& team, gameFileMgr& games, const playerNmGr& entry) {
  teamChange change(team.getDirectory(), team.getTeamFileName(), described("Add Player", entry.getDisplayName(), team));
  change.settleEarlierChange();
  StoreResult parts = team.addPlayer(std::make_unique<playerNmGr>(entry), &change);
  if (parts == StoreResult::ok) parts = games.addPlayer(entry, change);
  return finish(team, change, parts);
}

StoreResult renamePlayerOnTeam(slTmFile& team, gameFileMgr& games, const playerName& oldNames,
                               const playerNmGr& updated, const playsChange& renamePlays) {
  teamChange change(team.getDirectory(), team.getTeamFileName(),
                    described("Edit Player", oldNames.getDisplayName(), team));
  change.settleEarlierChange();
  playerName newNames = updated;
  StoreResult parts = games.editPlayerName(oldNames, newNames, change, renamePlays);
  // His pitch counts follow him, in the same change.
  pitchCountFile counts(team.getDirectory() + "/" + team.getTeamFileName());
  if (parts == StoreResult::ok)
    parts = counts.renamePitcher(oldNames.getDisplayName(), newNames.getDisplayName(), &change);
  if (parts == StoreResult::ok) parts = team.editPlayerName(oldNames, std::make_unique<playerNmGr>(updated), &change);
  return finish(team, change, parts);
}

StoreResult removePlayerFromTeam(slTmFile& team, gameFileMgr& games, std::string_view displayName) {
  teamChange change(team.getDirectory(), team.getTeamFileName(), described("Remove Player", displayName, team));
  change.settleEarlierChange();
  StoreResult parts = games.removePlayer(displayName, change);
  if (parts == StoreResult::ok) parts = team.removePlayer(displayName, &change);
  return finish(team, change, parts);
}
