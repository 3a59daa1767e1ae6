#include "storage/gameFile.h"

#include <sstream>

#include "records/textIo.h"
#include "storage/fileOps.h"
#include "storage/messageSink.h"
#include "storage/readDamage.h"
#include "storage/teamChange.h"

namespace {

const char* const readFailedText = "Unable to access game information.  Check the disk.";
const char* const writeFailedText = "Unable to update game information.  Check the disk.";
const char* const replaceFailedText = "Error updating game information.  Check the disk.";
const char* const damagedText = "The game information is damaged.  Part of it could not be read.";
const char* const changedElsewhereText =
    "The game information was changed by another program and has been read again.  Enter the change again.";

void writeScoreLine(std::ostream& out, const gameScores& scores, bool blankAfterLast) {
  for (std::size_t i = 0; i < scores.size(); ++i) {
    out << scores[i];
    if (i + 1 < scores.size() || blankAfterLast) out << ' ';
  }
  out << kLineEnd;
}

}  // namespace

// A file that cannot be read has said so; needsRead() tells the caller.
gameFile::gameFile(std::string filePath) : path(std::move(filePath)) { static_cast<void>(readGame()); }

gameFile::gameFile(std::string filePath, damageNotice notice)
    : path(std::move(filePath)), tellDamage(notice == damageNotice::tell) {
  static_cast<void>(readGame());
}

gameFile::gameFile(std::string filePath, std::string_view bytes) : path(std::move(filePath)) {
  if (!readFromText(bytes)) needsReadFlag = 1;
}

int gameFile::dataEntered() const {
  if (scores[scoreIndex::teamScore] != 0 || scores[scoreIndex::opntScore] != 0) return 1;
  return opntRec.dataEntered() ? 1 : 0;
}

StoreResult gameFile::readGame() {
  playerRecs.reset();
  const bool wasDamaged = damagedFlag;
  std::string bytes;
  // A file that is no regular file, cannot be read, is larger than any game
  // file or does not even start with a schedule item is unreadable.
  if (!readWholeFile(path, maxFileBytes, bytes) || !readFromText(bytes)) {
    playerRecs.reset();
    needsReadFlag = 1;
    showFileMessage(path, readFailedText, MessageKind::error, mbOK);
    return StoreResult::failed;
  }
  onDisk.remember(bytes);
  if (damagedFlag && !wasDamaged && tellDamage) showFileMessage(path, damagedText, MessageKind::error, mbOK);
  return StoreResult::ok;
}

bool gameFile::readAgainIfChanged() {
  if (!onDisk.known() || onDisk.matches(path)) return false;
  std::string bytes;
  scheduleItem item;
  gameScores numbers{};
  if (!readWholeFile(path, maxFileBytes, bytes) || !readHead(bytes, item, numbers)) return false;
  readFromText(bytes);
  onDisk.remember(bytes);
  return true;
}

bool gameFile::readFromText(std::string_view bytes) {
  textCursor in(bytes);
  schedItem = scheduleItem();
  scores.fill(0);
  opntRec = opntRecord();
  playerRecs = std::make_unique<playerRecordList>();
  const bool haveItem = schedItem.read(in);
  in.markTaken();
  // Both forms of the score line (with and without a blank after the last
  // number) read alike: the rest of the line is skipped.
  const bool haveScores = haveItem && readUnsignedRun(in, scores.data(), scores.size()) == scores.size();
  skipLine(in);
  if (haveScores) in.markTaken();
  if (opntRec.read(in)) in.markTaken();
  playerRecs->read(in);
  needsReadFlag = 0;
  damagedFlag = haveItem && (readDamaged(in) || impossibleValues(schedItem, scores));
  return haveItem;
}

bool gameFile::readHead(std::string_view bytes, scheduleItem& item, gameScores& numbers) {
  textCursor in(bytes);
  item = scheduleItem();
  numbers.fill(0);
  if (!item.read(in)) return false;
  readUnsignedRun(in, numbers.data(), numbers.size());
  return true;
}

bool gameFile::impossibleValues(const scheduleItem& item, const gameScores& numbers) {
  return numbers[scoreIndex::innings] > maxInnings || item.getLocation() > locNeutral ||
         item.getGameType() > gameTournament;
}

bool gameFile::ensureRead() {
  if (needsReadFlag) return readGame() == StoreResult::ok;
  return playerRecs != nullptr;
}

std::string gameFile::fileText() const {
  std::ostringstream out;
  schedItem.write(out);
  writeScoreLine(out, scores, true);
  opntRec.write(out);
  if (playerRecs) playerRecs->write(out);
  return std::move(out).str();
}

std::string gameFile::newGameText(const scheduleItem& item, const playerList& roster, const gameFigureSet& figures) {
  gameFile image("", newGameText(item, roster));
  applyGameFigures(image, figures);
  return image.fileText();
}

std::string gameFile::newGameText(const scheduleItem& item, const playerList& roster) {
  std::ostringstream out;
  item.write(out);
  writeScoreLine(out, gameScores{}, false);
  opntRecord().write(out);
  for (std::size_t i = 0; i < roster.size(); ++i) playerRecord(roster[i]).write(out);
  return std::move(out).str();
}

saveOutcome gameFile::save(teamChange* change) {
  if (!playerRecs) return saveOutcome::failed;
  if (change != nullptr) {
    change->rewrite(path, onDisk, fileText(), {writeFailedText, changedElsewhereText});
    return saveOutcome::saved;
  }
  return saveImage(path, fileText(), onDisk, writeFailedText, replaceFailedText, [this] {
    // A read that fails shows its own message and leaves the image marked.
    if (readGame() == StoreResult::ok) showMessage(changedElsewhereText, MessageKind::error, mbOK);
    return saveOutcome::reread;
  });
}

StoreResult gameFile::writeGame() { return resultOf(save()); }

std::uint16_t gameFile::sumSlot(std::size_t slot) const {
  std::uint16_t sum = 0;
  for (std::size_t i = 0; i < playerRecs->size(); ++i)
    sum = static_cast<std::uint16_t>(sum + (*playerRecs)[i].getStats()[slot]);
  return sum;
}

std::uint16_t gameFile::getTotalRuns() { return ensureRead() ? sumSlot(statSlot::runs) : 0; }

std::uint16_t gameFile::getTotalHits() { return ensureRead() ? sumSlot(statSlot::hits) : 0; }

std::uint16_t gameFile::getTotalErrors() {
  if (!ensureRead()) return 0;
  return static_cast<std::uint16_t>(sumSlot(statSlot::fieldingErrors) + sumSlot(statSlot::throwingErrors) +
                                    sumSlot(statSlot::passedBalls) + sumSlot(statSlot::wildPitches));
}

playerRecordList* gameFile::getPlayerRecList() { return ensureRead() ? playerRecs.get() : nullptr; }

void gameFile::playersWhoPlayed(playerRecordList& list) {
  if (!ensureRead()) return;
  for (std::size_t i = 0; i < playerRecs->size(); ++i)
    if ((*playerRecs)[i].played()) list.insert((*playerRecs)[i]);
}

playerRecord* gameFile::getPlayerRec(const playerName& entry) {
  return ensureRead() ? playerRecs->find(entry) : nullptr;
}

playerRecord* gameFile::getPlayerRec(const playerName& entry, std::size_t& hint) {
  return ensureRead() ? playerRecs->find(entry, hint) : nullptr;
}

void gameFile::getStatTotals(statRecord& totals) {
  if (!ensureRead()) return;
  for (std::size_t i = 0; i < playerRecs->size(); ++i) {
    const statRecord& stats = (*playerRecs)[i].getStats();
    for (std::size_t s = 0; s < totals.size(); ++s) totals[s] = static_cast<std::uint16_t>(totals[s] + stats[s]);
  }
  std::uint16_t& whole = totals[statSlot::fullInnings];
  std::uint16_t& thirds = totals[statSlot::thirdInnings];
  whole = static_cast<std::uint16_t>(whole + thirds / 3);
  thirds = static_cast<std::uint16_t>(thirds % 3);
}

StoreResult gameFile::addPlayer(const playerName& entry, teamChange* change) { return addPlayers({entry}, change); }

StoreResult gameFile::addPlayers(const std::vector<playerName>& entries, teamChange* change) {
  if (!ensureRead()) return StoreResult::failed;
  std::vector<playerName> added;
  for (const playerName& entry : entries)
    if (playerRecs->insert(playerRecord(entry))) added.push_back(entry);
  if (added.empty()) return StoreResult::ok;  // already in this game
  const saveOutcome outcome = save(change);
  if (outcome == saveOutcome::failed)
    for (const playerName& entry : added) playerRecs->remove(entry);
  return resultOf(outcome);
}

StoreResult gameFile::editPlayer(const playerName& oldEntry, playerName& newEntry, teamChange* change) {
  if (oldEntry.active == 0) newEntry.active = 0;
  if (oldEntry.dataEntered != 0) newEntry.dataEntered = 1;
  if (!ensureRead()) return StoreResult::failed;
  playerRecord* old = playerRecs->find(oldEntry);
  if (!old) return StoreResult::ok;
  // Renaming onto the names of another record of this game would lose one
  // of the two records' figures: leave the game as it is.
  if (!oldEntry.sameNames(newEntry) && playerRecs->find(newEntry)) return StoreResult::ok;
  auto renamed = std::make_unique<playerRecord>(newEntry);
  renamed->setStatRecord(old->getStats());
  playerRecs->remove(oldEntry);
  playerRecs->insert(std::move(renamed));
  return resultOf(save(change));
}

StoreResult gameFile::removePlayer(std::string_view displayName, teamChange* change) {
  if (!ensureRead()) return StoreResult::failed;
  playerRecord* record = playerRecs->findPlayerRec(displayName);
  if (!record) return StoreResult::ok;
  if (record->getName().dataEntered != 0) {
    record->getName().active = 0;
  } else {
    playerName names = record->getName();
    playerRecs->remove(names);
  }
  return resultOf(save(change));
}

bool gameFile::putFigures(const playerName& entry, const statRecord& slots) {
  playerRecord* record = playerRecs->find(entry);
  if (!record) return false;
  record->setStatRecord(slots);
  if (record->played()) return true;
  // No figures: the game keeps no record of the player having played. A
  // player still on the roster keeps the blank record every game has for
  // him; one off the roster (kept only for his figures) goes from the game.
  record->getName().dataEntered = 0;
  if (record->getName().active == 0) {
    const playerName names = record->getName();
    playerRecs->remove(names);
  }
  return true;
}

StoreResult gameFile::setPlayerRec(const playerName& entry, const statRecord& slots) {
  if (!ensureRead()) return StoreResult::failed;
  if (!putFigures(entry, slots)) return StoreResult::failed;
  return writeGame();
}

StoreResult gameFile::setFigures(const std::vector<playerFigureChange>& players, const opntRecord& opponent,
                                 teamChange* into) {
  if (!ensureRead()) return StoreResult::failed;
  for (const playerFigureChange& change : players)
    if (!playerRecs->find(change.names)) return StoreResult::failed;
  for (const playerFigureChange& change : players) putFigures(change.names, change.slots);
  opntStatRecord slots;
  opponent.getOpntRecord(slots);
  opntRec.setOpntRecord(slots);
  return resultOf(save(into));
}

StoreResult gameFile::setScores(const gameScores& numbers) {
  if (!ensureRead()) return StoreResult::failed;
  scores = numbers;
  return writeGame();
}

StoreResult gameFile::setSchedItem(const scheduleItem& item) {
  if (!ensureRead()) return StoreResult::failed;
  const scheduleItem before = schedItem;
  schedItem.setMonth(item.getMonth());
  schedItem.setDay(item.getDay());
  schedItem.setYear(item.getYear());
  schedItem.setOpponent(item.getOpponent());
  schedItem.setLocation(item.getLocation());
  schedItem.setGameType(item.getGameType());
  const saveOutcome outcome = save();
  // The file still holds the old item; so does the image from now on.
  if (outcome == saveOutcome::failed) schedItem = before;
  return resultOf(outcome);
}

StoreResult gameFile::setOpntRec(const opntRecord& record) {
  if (!ensureRead()) return StoreResult::failed;
  opntStatRecord slots;
  record.getOpntRecord(slots);
  opntRec.setOpntRecord(slots);
  return writeGame();
}

void gameFile::applyGameFigures(gameFile& image, const gameFigureSet& figures) {
  image.scores = figures.scores;
  image.opntRec.setOpntRecord(figures.opponent);
  for (const playerFigureSlots& player : figures.players) {
    if (image.playerRecs->find(player.names) == nullptr) image.playerRecs->insert(playerRecord(player.names));
    image.putFigures(player.names, player.slots);
  }
}

StoreResult gameFile::setGameFigures(const gameFigureSet& figures) {
  if (!ensureRead()) return StoreResult::failed;
  const std::string before = fileText();
  gameFile changed(path, before);
  applyGameFigures(changed, figures);
  if (changed.fileText() == before) return StoreResult::ok;
  // The image takes the change only once it is in the file.
  std::swap(scores, changed.scores);
  std::swap(opntRec, changed.opntRec);
  std::swap(playerRecs, changed.playerRecs);
  const saveOutcome outcome = save();
  if (outcome == saveOutcome::failed) {
    std::swap(scores, changed.scores);
    std::swap(opntRec, changed.opntRec);
    std::swap(playerRecs, changed.playerRecs);
  }
  return resultOf(outcome);
}
