#include "storage/slTmFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "records/textIo.h"
#include "storage/fileOps.h"
#include "storage/messageSink.h"
#include "storage/readDamage.h"
#include "storage/teamChange.h"
#include "storage/teamHeader.h"

namespace {

const char* const kUnableToUpdate = "Unable to update team information.  Check the disk.";
const char* const kErrorUpdating = "Error updating team information.  Check the disk.";
const char* const kDamaged = "The team information is damaged.  Part of it could not be read.";
constexpr std::uint16_t kMaxInnings = 9;
const char* const kChangedElsewhere =
    "The team information was changed by another program and has been read again.  Enter the change again.";
const char* const kRosterFull =
    "A player cannot be added.  This team already has the maximum number of players.";

// The working directory without a trailing '/' ("" for the root); false
// when it cannot be told (it was removed, say), so that a team is never
// written to a directory it was not read from.
bool currentDirectory(std::string& dir) {
  std::error_code error;
  dir = std::filesystem::current_path(error).string();
  if (error || dir.empty()) return false;
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  return true;
}

std::string tooLargeText(const std::string& name) {
  return "The file " + name + " is too large to be a team file, so it was not opened.";
}

}  // namespace

StoreResult slTmFile::openTeamFile(const std::string& name) {
  std::string dir;
  if (!currentDirectory(dir) || !readTeam(name)) {
    struct ::stat info {};
    // Not the disk: no team file of this program is anywhere near that size.
    if (currentFileOps().stat(name, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) > maxFileBytes)
      showMessage(tooLargeText(name), MessageKind::error, mbOK);
    else showFileMessage(name, kUnableToUpdate, MessageKind::error, mbOK);
    return StoreResult::failed;
  }
  fileName = name;
  directory = dir;
  if (damagedFlag) showFileMessage(name, kDamaged, MessageKind::error, mbOK);
  return StoreResult::ok;
}

bool slTmFile::readTeam(const std::string& path) {
  std::string bytes;
  return readWholeFile(path, maxFileBytes, bytes) && readTeamText(bytes);
}

bool slTmFile::readTeamText(const std::string& bytes) {
  teamHeader header;
  playerList players;
  textCursor in(bytes);
  if (!readTeamHeader(in, header)) return false;
  in.markTaken();
  players.read(in);
  damagedFlag = readDamaged(in) || header.innings < 1 || header.innings > kMaxInnings;
  marker = header.marker;
  reserved = header.reserved;
  innings = header.innings;
  teamType = header.teamType;
  teamName = header.teamName;
  roster = std::move(players);
  onDisk.remember(bytes);
  return true;
}

bool slTmFile::readAgainIfChanged() {
  if (!teamExists() || onDisk.matches(getTeamFilePath()) || !readTeam(getTeamFilePath())) return false;
  if (teamDataChanged) teamDataChanged();
  return true;
}

void slTmFile::closeTeamFile() {
  teamFile::closeTeamFile();
  onDisk.forget();
}

std::string slTmFile::fileBytes() const {
  std::ostringstream out;
  teamHeader header;
  header.marker = marker;
  header.reserved = reserved;
  header.innings = innings;
  header.teamType = teamType;
  header.teamName = teamName;
  writeTeamHeader(out, header);
  roster.write(out);
  return out.str();
}

saveOutcome slTmFile::save(teamChange* change) {
  if (change != nullptr) {
    change->rewrite(getTeamFilePath(), onDisk, fileBytes(), {kUnableToUpdate, kChangedElsewhere});
    return saveOutcome::saved;
  }
  return saveImage(getTeamFilePath(), fileBytes(), onDisk, kUnableToUpdate, kErrorUpdating, [this] {
    if (!readTeam(getTeamFilePath())) {
      showMessage(kUnableToUpdate, MessageKind::error, mbOK);
      return saveOutcome::failed;
    }
    if (teamDataChanged) teamDataChanged();
    showMessage(kChangedElsewhere, MessageKind::error, mbOK);
    return saveOutcome::reread;
  });
}

StoreResult slTmFile::writeTeamFile() { return resultOf(save()); }

StoreResult slTmFile::addPlayer(std::unique_ptr<playerNmGr> entry, teamChange* change) {
  if (!entry) return StoreResult::failed;
  if (roster.size() >= rosterMax) {
    showMessage(kRosterFull, MessageKind::error, mbOK);
    return StoreResult::failed;
  }
  playerNmGr* held = roster.insert(std::move(entry));
  if (held == nullptr) return StoreResult::namesTaken;
  const saveOutcome outcome = save(change);
  if (outcome == saveOutcome::failed) roster.remove(*held);
  return resultOf(outcome);
}

StoreResult slTmFile::addPlayers(const std::vector<playerNmGr>& entries) {
  std::vector<playerName> added;
  for (const playerNmGr& entry : entries)
    if (roster.find(entry) == nullptr &&
        std::none_of(added.begin(), added.end(), [&](const playerName& a) { return a.sameNames(entry); }))
      added.push_back(entry);
  if (added.empty()) return StoreResult::ok;
  if (roster.size() + added.size() > rosterMax) {
    showMessage(kRosterFull, MessageKind::error, mbOK);
    return StoreResult::failed;
  }
  for (const playerNmGr& entry : entries) roster.insert(entry);
  const saveOutcome outcome = save();
  if (outcome == saveOutcome::failed)
    for (const playerName& names : added) roster.remove(names);
  return resultOf(outcome);
}

StoreResult slTmFile::editPlayerName(const playerName& oldEntry, std::unique_ptr<playerNmGr> newEntry,
                                     teamChange* change) {
  if (!newEntry) return StoreResult::ok;
  const playerNmGr* old = roster.find(oldEntry);
  if (old == nullptr) return StoreResult::ok;
  if (!newEntry->sameNames(oldEntry) && roster.find(*newEntry) != nullptr) return StoreResult::namesTaken;
  std::unique_ptr<playerNmGr> replaced = roster.remove(oldEntry);
  if (replaced->active == 0) newEntry->active = 0;
  if (replaced->dataEntered != 0) newEntry->dataEntered = 1;
  const playerName newNames = *newEntry;
  roster.insert(std::move(newEntry));
  const saveOutcome outcome = save(change);
  // The roster must keep matching the file, which still has the old entry.
  if (outcome == saveOutcome::failed) {
    roster.remove(newNames);
    roster.insert(std::move(replaced));
  }
  return resultOf(outcome);
}

StoreResult slTmFile::removePlayer(std::string_view displayName, teamChange* change) {
  playerNmGr* entry = roster.findDisplayName(displayName);
  if (entry == nullptr) return StoreResult::ok;
  const playerNmGr before = *entry;
  if (entry->dataEntered != 0) {
    entry->active = 0;
  } else {
    roster.remove(*entry);
  }
  const saveOutcome outcome = save(change);
  if (outcome == saveOutcome::failed) {
    roster.remove(before);
    roster.insert(before);
  }
  return resultOf(outcome);
}

void slTmFile::changeEnded(const teamChange& change, StoreResult committed) {
  const std::string path = getTeamFilePath();
  const std::string* saved = change.afterOf(path);
  if (saved == nullptr) return;  // the change holds nothing of this team
  if (committed == StoreResult::ok) {
    onDisk.remember(*saved);
    return;
  }
  // The file as it is now: as before the change, or as another program left
  // it. One that cannot be read leaves the team as it was before the change.
  const std::optional<std::string_view> before = onDisk.remembered();
  if (!readTeam(path) && before) readTeamText(std::string(*before));
  if (teamDataChanged) teamDataChanged();
}

StoreResult slTmFile::setDataEntered(const playerName& names) {
  playerNmGr* entry = roster.find(names);
  if (entry == nullptr) return StoreResult::ok;
  if (entry->dataEntered != 0 && damagedFlag) return StoreResult::ok;
  entry->dataEntered = 1;
  return writeTeamFile();
}

StoreResult slTmFile::setDataEntered(const std::vector<playerName>& entries) {
  std::vector<playerNmGr*> marked;
  for (const playerName& names : entries) {
    playerNmGr* entry = roster.find(names);
    if (entry == nullptr || entry->dataEntered != 0) continue;
    entry->dataEntered = 1;
    marked.push_back(entry);
  }
  if (marked.empty()) return StoreResult::ok;
  const saveOutcome outcome = save();
  // The file still holds the flags clear; so does the roster then.
  if (outcome == saveOutcome::failed)
    for (playerNmGr* entry : marked) entry->dataEntered = 0;
  return resultOf(outcome);
}

StoreResult slTmFile::clearDataEntered(const playerName& names) {
  playerNmGr* entry = roster.find(names);
  if (entry == nullptr || entry->dataEntered == 0) return StoreResult::ok;
  entry->dataEntered = 0;
  const saveOutcome outcome = save();
  // The file still holds the mark; so does the roster then.
  if (outcome == saveOutcome::failed) entry->dataEntered = 1;
  return resultOf(outcome);
}

StoreResult slTmFile::setTeamData(std::string_view name, std::uint16_t newInnings, std::uint16_t newType) {
  const std::string oldName = teamName;
  const std::uint16_t oldInnings = innings, oldType = teamType;
  teamName = cutText(name, teamNameMax);
  innings = newInnings;
  teamType = newType;
  if (teamDataChanged) teamDataChanged();
  const saveOutcome outcome = save();
  if (outcome == saveOutcome::failed) {
    teamName = oldName;
    innings = oldInnings;
    teamType = oldType;
  }
  return resultOf(outcome);
}
