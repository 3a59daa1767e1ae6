/*
 * Finds a team's game files in its directory, keeps them as lists and works out season figures
 * from them. buildGameLists fills two pairs of parallel lists, one in scan order and one in
 * schedule order, and the accessors run it again when listsStale is set, as adding or removing a
 * game does. Season totals look games up by their description and read them through the
 * seasonGames cache. Roster changes instead open each file afresh, pass it a teamChange where one
 * is given, and then mark the open game for re-reading, since it is a separate object.
 */
#include "storage/gameFileMgr.h"

#include <optional>

#include "records/stringToName.h"
#include "records/textIo.h"
#include "storage/directoryScan.h"
#include "storage/eventFile.h"
#include "storage/fileChanges.h"
#include "storage/fileOps.h"
#include "storage/firstFreeNumber.h"
#include "storage/messageSink.h"
#include "storage/pitchCountFile.h"
#include "storage/scheduleLines.h"
#include "storage/teamChange.h"
#include "storage/teamFile.h"
#include "storage/teamFileMgr.h"

namespace {

const char* const kGameExists =
    "A game with this opponent, date, and location already exists--another cannot be added.";
const char* const kScheduleFull =
    "A game cannot be added.  This team already has the maximum number of games.";
const char* const kNoFreeNumber =
    "This team contains the maximum number of games.  Remove games in order to add new ones.";
const char* const kUnableToAdd = "Unable to add game.  Check the disk.";
const char* const kUnableToRemoveGame = "Unable to remove game.  Check the disk.";
const std::string kPlaysRefuseName = "The play-by-play information cannot take the new name: ";
const char* const kUnreadable = "Unable to access game information.  Check the disk.";
const char* const kDamaged = "The game information is damaged.  Part of it could not be read.";
const char* const kNoGames = "There are no games entered for this team.";
const char* const kNoGameReadable = "The games of this team could not be read.  Check the disk.";

// The scan's head of a game file from its schedule lines alone (no score),
// or from them and the score line.
std::optional<seasonCache::gameHead> shortHead(const std::string& path, bool withScore) {
  seasonCache::gameHead head;
  std::optional<scheduleItem> item = readScheduleLines(path, withScore ? &head.scores : nullptr);
  if (!item) return std::nullopt;
  head.item = *item;
  // buildGameLists tests this flag for either kind of scan, so a short head has to set it too.
  head.impossibleValues = gameFile::impossibleValues(head.item, head.scores);
  return head;
}

// Tested before the game's own type, so it matches every game.
constexpr int kAnyType = -1;
constexpr int kMostToldPerScan = 5;

}  // namespace

gameFileMgr::gameFileMgr(std::string teamDirectory, const std::string& fileName, const teamFile& openTeam,
                         std::unique_ptr<gameFile>& gameSlot, gameScan scan)
    : scanDepth(scan),
      directory(std::move(teamDirectory)),
      teamFileName(cutText(fileName, 11)),
      team(openTeam),
      currentGame(gameSlot) {
  // currentGame refers to the caller's own pointer, so a game opened or closed here is opened or
  // closed for the caller as well, and that pointer must outlive this object.
  dfList.reserve(maxGames);
  scheduleList.reserve(maxGames);
  // Runs in the constructor, so messages about unreadable files can already appear here. It uses
  // scanDepth, directory and teamFileName, which must be set by then.
  buildGameLists();
}

// The reference is to the member itself; its elements and their addresses last only until the next
// rebuild.
const std::vector<gameEntry>& gameFileMgr::getDFList() {
  if (listsStale) buildGameLists();
  return dfList;
}

const std::vector<scheduleItem>& gameFileMgr::getScheduleList() {
  if (listsStale) buildGameLists();
  return scheduleList;
}

// A directory given as "games" or as "games/" comes out as "games/" in both cases, so the paths
// built from it compare equal.
std::string gameFileMgr::dirPrefix() const {
  if (!directory.empty() && directory.back() == '/') return directory;
  return directory + "/";
}

// The team number is characters 4 to 6 of the team file's name: TEAM012 in directory d gives
// d/T012G. The size test keeps substr from throwing on a shorter name, which then gives an empty
// number.
std::string gameFileMgr::filePrefix() const {
  const std::string teamNumber = teamFileName.size() > 4 ? teamFileName.substr(4, 3) : std::string();
  return dirPrefix() + "T" + teamNumber + "G";
}

// dfList and dfHeads share one index, in the order of the scan; scheduleList and schedulePaths
// share another, in the order of the schedule. An index of one pair must not be used on the other.
void gameFileMgr::buildGameLists() {
  dfList.clear();
  dfHeads.clear();
  scheduleList.clear();
  schedulePaths.clear();
  unreadable.clear();
  int toldNow = 0;
  for (const std::string& name : scanDirectoryNames(dirPrefix(), gameNamePattern(".SLG"))) {
    const std::string path = dirPrefix() + name;
    // A file that cannot be read (or whose schedule item cannot) is no game
    // of the schedule, and the user hears of it; its number stays taken all
    // the same (new games never replace a file).
    std::optional<seasonCache::gameHead> head = scanDepth == gameScan::whole
                                                    ? seasonGames.scan(path)
                                                    : shortHead(path, scanDepth == gameScan::scheduleAndScore);
    if (!head) {
      // Listed whether or not a message follows. In the test below the count comes before
      // tellOnce, because tellOnce notes the path as told: a sixth bad file in one scan is not
      // noted and so gets its message at a later scan.
      unreadable.push_back(path);
      // A directory full of stray files must not bury the user in messages:
      // a few per scan, the rest at later scans.
      if (callerNamesUnreadable) toldUnreadable.insert(path);
      else if (toldNow < kMostToldPerScan && tellOnce(toldUnreadable, path, kUnreadable)) ++toldNow;
      continue;
    }
    // Forgotten once the file reads again, so that a later failure is told anew.
    toldUnreadable.erase(path);
    // Bytes left over show only when the whole file is parsed, for a figure
    // that needs it; values never written show here already.
    if (head->impossibleValues) tellOnce(toldDamaged, path, kDamaged);
    // Both schedule lists take the new game at the same place, which keeps each path beside its
    // item.
    const std::size_t at = whereToInsert(head->item);
    scheduleList.insert(scheduleList.begin() + static_cast<std::ptrdiff_t>(at), head->item);
    schedulePaths.insert(schedulePaths.begin() + static_cast<std::ptrdiff_t>(at), path);
    dfList.push_back(gameEntry{head->item.getDateOpntStr(), path});
    dfHeads.push_back(*head);
  }
  listsStale = 0;
}

// The set's insert does the test and the noting in one step. True means the message was really
// shown, which buildGameLists counts.
bool gameFileMgr::tellOnce(std::set<std::string>& told, const std::string& path, const char* text) {
  if (!told.insert(path).second) return false;
  showFileMessage(path, text, MessageKind::error, mbOK);
  return true;
}

// The index is a place in getScheduleList, not in getDFList. One past the end gives an empty path,
// which the callers take as no game.
std::string gameFileMgr::schedulePath(std::size_t index) {
  if (listsStale) buildGameLists();
  return index < schedulePaths.size() ? schedulePaths[index] : std::string();
}

std::shared_ptr<gameFile> gameFileMgr::seasonGameAt(std::size_t index) {
  const std::string path = schedulePath(index);
  return path.empty() ? nullptr : seasonGame(path);
}

std::shared_ptr<gameFile> gameFileMgr::takeSeasonGameAt(std::size_t index) {
  const std::string path = schedulePath(index);
  if (path.empty()) return nullptr;
  std::shared_ptr<gameFile> game = seasonGame(path);
  // The cache lets go of the game, while the object lives on through the pointer returned. The
  // caller can then change it without later season figures meeting that same object.
  seasonGames.forget(path);
  return game;
}

const std::vector<std::string>& gameFileMgr::unreadableGames() {
  if (listsStale) buildGameLists();
  return unreadable;
}

// Scans even when the lists are current. While the flag is up, unreadable files are noted as told
// without a message, because the caller names them; it must be down again before any other scan.
const std::vector<std::string>& gameFileMgr::unreadableGamesToName() {
  callerNamesUnreadable = true;
  buildGameLists();
  callerNamesUnreadable = false;
  return unreadable;
}

std::string gameFileMgr::noGamesText() {
  if (listsStale) buildGameLists();
  return dfList.empty() && !unreadable.empty() ? kNoGameReadable : kNoGames;
}

// Games of which neither is earlier stay in the order they were scanned, as a new item is put only
// in front of one it comes before.
std::size_t gameFileMgr::whereToInsert(const scheduleItem& item) const {
  for (std::size_t i = 0; i < scheduleList.size(); ++i)
    if (isEarlier(item, scheduleList[i])) return i;
  return scheduleList.size();
}

// The result is the number of games on the whole schedule, not of those inserted: with 12 games of
// which 3 are tournament games, getTrmtDOStrings adds 3 and returns 12.
int gameFileMgr::appendDescriptions(schedList& list, int gameType) {
  const std::vector<scheduleItem>& items = getScheduleList();
  for (const scheduleItem& item : items)
    if (gameType == kAnyType || item.getGameType() == gameType) list.insert(item.getDateOpntStr());
  return static_cast<int>(items.size());
}

int gameFileMgr::getDateOpntStrings(schedList& list) { return appendDescriptions(list, kAnyType); }
int gameFileMgr::getConfDOStrings(schedList& list) { return appendDescriptions(list, gameConference); }
int gameFileMgr::getNConfDOStrings(schedList& list) { return appendDescriptions(list, gameNonconference); }
int gameFileMgr::getTrmtDOStrings(schedList& list) { return appendDescriptions(list, gameTournament); }

// Two games are the same when their descriptions are equal. findGame depends on this, since it
// looks a game up by description and stops at the first match.
int gameFileMgr::gameExists(const scheduleItem& item) {
  const std::string description = item.getDateOpntStr();
  for (const scheduleItem& scheduled : getScheduleList())
    if (scheduled.getDateOpntStr() == description) return 1;
  return 0;
}

StoreResult gameFileMgr::addGame(const scheduleItem& item) {
  return createGame(item, gameFile::newGameText(item, team.getPlayerList()));
}

StoreResult gameFileMgr::addGame(const scheduleItem& item, const gameFigureSet& figures) {
  return createGame(item, gameFile::newGameText(item, team.getPlayerList(), figures));
}

StoreResult gameFileMgr::createGame(const scheduleItem& item, const std::string& bytes) {
  if (gameExists(item)) {
    showMessage(kGameExists, MessageKind::information, mbOK);
    return StoreResult::failed;
  }
  // Unreadable files are not in this list and so do not count towards maxGames, though each still
  // holds its number.
  if (getDFList().size() >= maxGames) {
    showMessage(kScheduleFull, MessageKind::information, mbOK);
    return StoreResult::failed;
  }
  const std::string prefix = filePrefix();
  // A number whose play-by-play file is left over is not free: the new game
  // would take those plays for its own.
  std::set<std::string> withPlays;
  for (const std::string& name : scanDirectoryNames(dirPrefix(), gameNamePattern(".SLE")))
    withPlays.insert(dirPrefix() + name);
  // An empty path from the function turns a number down. For team 012, T012G007.SLG is passed over
  // while T012G007.SLE is in the directory, even though the game file itself does not exist.
  const std::optional<std::string> created =
      createUnderFirstFreeNumber(maxGameNumber,
                                 [&prefix, &withPlays](int number) {
                                   std::string path = prefix + threeDigits(number) + ".SLG";
                                   return withPlays.count(eventFile::pathFor(path)) != 0 ? std::string() : path;
                                 },
                                 bytes, {kUnableToAdd, kNoFreeNumber, MessageKind::error});
  if (!created) return StoreResult::failed;
  // Reached only once the new file exists, so a failed attempt leaves the open game as it was. The
  // new game is then read back from disk, which gives it a baseline for its own later writes.
  currentGame.reset();
  currentGame = std::make_unique<gameFile>(*created);
  markListsStale();
  return StoreResult::ok;
}

std::string gameFileMgr::gameNamePattern(std::string_view extension) const {
  return filePrefix().substr(dirPrefix().size()) + "???" + std::string(extension);
}

StoreResult gameFileMgr::removeGame(const std::string& path) {
  // Done first, so that every way out, the failures too, leaves the lists to be built again from
  // what the directory then holds.
  markListsStale();
  // Its pitch counts go first, so that no later game of the number takes
  // them; a pitch-count file that cannot be changed keeps the game.
  pitchCountFile counts(directory + "/" + teamFileName);
  if (counts.removeGame(gameNumberOf(path)) != StoreResult::ok) {
    showMessage(kUnableToRemoveGame, MessageKind::warning, mbOK);
    return StoreResult::failed;
  }
  // The open game is closed before its file goes, so nothing can write it back through
  // currentGame.
  if (currentGame && currentGame->getPath() == path) currentGame.reset();
  noteFileChange(path);
  // The plays go before the game. If they cannot be removed the game file stays, whereas plays
  // left without a game would keep createGame from using the number again.
  if (removeEventFile(path) != StoreResult::ok || currentFileOps().unlink(path) != 0) {
    showMessage(kUnableToRemoveGame, MessageKind::warning, mbOK);
    return StoreResult::failed;
  }
  return StoreResult::ok;
}

// Gives a new object read from disk, not the one in the season cache, since its callers go on to
// change it. A failed read has shown its message in the constructor; damage is not told here.
std::unique_ptr<gameFile> gameFileMgr::openGame(const std::string& path) const {
  auto game = std::make_unique<gameFile>(path, gameFile::damageNotice::quiet);
  if (game->needsRead()) return nullptr;
  return game;
}

std::shared_ptr<gameFile> gameFileMgr::seasonGame(const std::string& path) {
  std::shared_ptr<gameFile> game = seasonGames.game(path);
  if (!game) return nullptr;
  if (game->damaged()) {
    tellOnce(toldDamaged, path, kDamaged);
  } else {
    // A game found undamaged leaves the set, so that damage found in it later is told again.
    toldDamaged.erase(path);
  }
  return game;
}

// Leans towards true: an unreadable file, or a game that cannot be opened now, counts as possibly
// holding figures. False means every game was read and none has a played record under these names;
// a blank record does not count.
bool gameFileMgr::anyGameHasFigures(const playerName& entry) {
  const std::size_t games = getScheduleList().size();
  if (!unreadableGames().empty()) return true;
  for (std::size_t i = 0; i < games; ++i) {
    std::shared_ptr<gameFile> game = seasonGameAt(i);
    if (!game) return true;
    const playerRecordList* records = game->getPlayerRecList();
    if (!records) return true;
    for (std::size_t r = 0; r < records->size(); ++r)
      if ((*records)[r].getName().sameNames(entry) && (*records)[r].played()) return true;
  }
  return false;
}

// Roster changes work on objects from openGame, so the open game does not see them and would
// otherwise go on showing the old roster.
void gameFileMgr::markCurrentGame() {
  // Each game file a change writes notes it (fileChanges.h), also one whose
  // write fails half-way, so the kept games of the others stay.
  if (currentGame) currentGame->setNeedsRead();
}

bool gameFileMgr::eachGame(const std::function<StoreResult(gameFile&)>& change) {
  // The games as the directory holds them now, so that a file that could not
  // be read at an earlier scan is tried again.
  const std::size_t toldBefore = toldUnreadable.size();
  markListsStale();
  // Refers to dfList itself, so change must not do anything that rebuilds the lists while the loop
  // runs.
  const std::vector<gameEntry>& games = getDFList();
  if (!unreadable.empty()) {
    // Said once: by the scan when it has just found the file unreadable.
    if (toldUnreadable.size() == toldBefore) showFileMessage(unreadable.front(), kUnreadable, MessageKind::error, mbOK);
    return false;
  }
  for (const gameEntry& game : games) {
    // A file that cannot be read has said so.
    std::unique_ptr<gameFile> file = openGame(game.path);
    // Stops at the first failure; the games after it are not opened.
    if (!file || change(*file) != StoreResult::ok) return false;
  }
  return true;
}

// A true result means that each game has handed its new text to the change, not that any file has
// been written.
StoreResult gameFileMgr::addPlayer(const playerName& entry, teamChange& change) {
  const bool done = eachGame([&](gameFile& file) { return file.addPlayer(entry, &change); });
  markCurrentGame();
  return done ? StoreResult::ok : StoreResult::failed;
}

// Unlike addPlayer, this writes each game at once. If the third game fails, the first two keep the
// new players; a repeated call goes past them without writing, as they already have the names.
StoreResult gameFileMgr::addPlayers(const std::vector<playerName>& entries) {
  StoreResult result = StoreResult::ok;
  for (const gameEntry& game : getDFList()) {
    std::unique_ptr<gameFile> file = openGame(game.path);
    if (!file || file->addPlayers(entries) != StoreResult::ok) {
      result = StoreResult::failed;
      break;
    }
  }
  markCurrentGame();
  return result;
}

StoreResult gameFileMgr::renameInGame(gameFile& file, const playerName& oldEntry, playerName& newEntry,
                                      teamChange& change, const playsChange& renamePlays) {
  // The plays follow the game's record, and stay as they are when the game
  // keeps the old names (the new ones are another record's).
  const playerRecord* old = file.getPlayerRec(oldEntry);
  // When the game has no record under the old names this is false, so the plays are still renamed.
  const bool keepsOldNames = old != nullptr && !oldEntry.sameNames(newEntry) && file.getPlayerRec(newEntry) != nullptr;
  // The plays are read and renamed before either file is handed on.
  eventFile plays(file.getPath());
  if (plays.read() != StoreResult::ok) return StoreResult::failed;
  std::vector<std::string> lines = plays.getLines();
  if (!keepsOldNames && plays.exists()) {
    // This wording stands when no renamePlays was given or when it sets no reason of its own.
    std::string problem = "they cannot be read here.";
    if (!renamePlays || !renamePlays(file, lines, problem)) {
      showFileMessage(plays.getPath(), kPlaysRefuseName + problem, MessageKind::error, mbOK);
      return StoreResult::failed;
    }
  }
  // Comes after the plays have accepted the name, so a refusal leaves nothing of this game in the
  // change.
  if (file.editPlayer(oldEntry, newEntry, &change) != StoreResult::ok) return StoreResult::failed;
  return plays.write(std::move(lines), change);
}

// One newEntry passes through all the games. editPlayer takes the flags from oldEntry, which stays
// the same, so going over it again for each game gives the same flags.
StoreResult gameFileMgr::editPlayerName(const playerName& oldEntry, playerName& newEntry, teamChange& change,
                                        const playsChange& renamePlays) {
  const bool done =
      eachGame([&](gameFile& file) { return renameInGame(file, oldEntry, newEntry, change, renamePlays); });
  markCurrentGame();
  return done ? StoreResult::ok : StoreResult::failed;
}

StoreResult gameFileMgr::removePlayer(std::string_view displayName, teamChange& change) {
  const bool done = eachGame([&](gameFile& file) { return file.removePlayer(displayName, &change); });
  markCurrentGame();
  return done ? StoreResult::ok : StoreResult::failed;
}

// The pointer is into dfList and is good only until the lists are rebuilt, so use it before the
// next call that may do so.
const gameEntry* gameFileMgr::findGame(std::string_view description) {
  for (const gameEntry& game : getDFList())
    if (game.description == description) return &game;
  return nullptr;
}

// When the answer is false, opponentName and totals are left untouched. Otherwise the game's
// figures are added to totals, so the caller clears it first.
bool gameFileMgr::getGameTotals(std::string_view description, std::string& opponentName, statRecord& totals) {
  const gameEntry* entry = findGame(description);
  if (entry == nullptr) return false;
  std::shared_ptr<gameFile> game = seasonGame(entry->path);
  if (!game || !game->dataEntered()) return false;
  opponentName = cutText(game->getSchedItem().getOpponent(), opponentNameMax);
  game->getStatTotals(totals);
  return true;
}

// Games without any figures count here as well, unlike in getOpntTotals, and a description listed
// twice counts twice.
int gameFileMgr::getNGames(const schedList& list) {
  int count = 0;
  for (const std::string& text : list)
    if (findGame(text) != nullptr) ++count;
  return count;
}

int gameFileMgr::getOpntTotals(const schedList& list, opntStatRecord& totals) {
  int count = 0;
  for (const std::string& text : list) {
    const gameEntry* entry = findGame(text);
    if (entry == nullptr) continue;
    std::shared_ptr<gameFile> game = seasonGame(entry->path);
    if (!game || !game->dataEntered()) continue;
    const opntStatRecord& slots = game->getOpntRec().getStats();
    for (std::size_t i = 0; i < totals.size(); ++i)
      totals[i] = static_cast<std::uint16_t>(totals[i] + slots[i]);
    ++count;
  }
  // Only the games that went into the sums: of 10 listed, 2 without data entered, the result is 8.
  return count;
}

namespace {

playerName namesOf(std::string_view displayName) {
  std::string last, first;
  stringToName(displayName, last, first);
  return playerName(last, first);
}

}  // namespace

int gameFileMgr::getPlGSList(std::string_view displayName, const schedList& list, playerGSList& games) {
  const playerName names = namesOf(displayName);
  for (const std::string& text : list) {
    const gameEntry* entry = findGame(text);
    if (entry == nullptr) continue;
    std::shared_ptr<gameFile> game = seasonGame(entry->path);
    if (!game) continue;
    const playerRecord* record = game->getPlayerRec(names);
    if (record != nullptr && record->played())
      games.emplace_back(game->getSchedItem().getOpponent(), *record);
  }
  // The length of the list asked for, not the number of games played: a player who played in 7 of
  // 10 listed games gets 7 entries in games, and the result is 10.
  return static_cast<int>(list.size());
}

int gameFileMgr::getSnPlStats(const schedList& list, seasonRecordList& seasons) {
  // The display names are taken apart once, before the games are gone through; names[i] belongs to
  // seasons[i] throughout.
  std::vector<playerName> names;
  names.reserve(seasons.size());
  for (const seasonRecord& season : seasons) names.push_back(namesOf(season.getName()));
  for (const std::string& text : list) {
    const gameEntry* entry = findGame(text);
    if (entry == nullptr) continue;
    std::shared_ptr<gameFile> game = seasonGame(entry->path);
    if (!game) continue;
    // The season records are in roster order, as the game's records are.
    std::size_t hint = 0;
    // The hint is a place in this one game's record list, which is why it starts from 0 again for
    // each game.
    for (std::size_t i = 0; i < seasons.size(); ++i) {
      const playerRecord* record = game->getPlayerRec(names[i], hint);
      if (record != nullptr && record->played()) seasons[i].incStatRec(record->getStats());
    }
  }
  return static_cast<int>(list.size());
}

void gameFileMgr::getWinLossRecord(winLossRecord& record) {
  record = {};
  if (listsStale) buildGameLists();
  // dfHeads[i] is used only after a scan that read the score lines. A scan of the schedule alone
  // has no scores to count, so those games go through seasonGames.scan, as the whole scan's do.
  for (std::size_t i = 0; i < dfList.size(); ++i) {
    // Kept from the scan unless the file changed since (a score just saved);
    // a short scan's heads are what it read.
    std::optional<seasonCache::gameHead> head =
        scanDepth == gameScan::scheduleAndScore ? dfHeads[i] : seasonGames.scan(dfList[i].path);
    if (!head) continue;
    const gameScores& numbers = head->scores;
    const std::uint16_t ours = numbers[scoreIndex::teamScore], theirs = numbers[scoreIndex::opntScore];
    // A tie, say 4 to 4, is neither a win nor a loss and is left out of the record.
    if (ours != theirs) record.count(head->item.getGameType(), ours > theirs);
  }
}

int gameFileMgr::getScrRec(gameScores& scores, teamTotalsRecord& teamTotals, winLossRecord& record) {
  scores.fill(0);
  teamTotals = {};
  record = {};
  const std::vector<gameEntry>& games = getDFList();
  // The value comes in as unsigned, so the four kinds of errors are added up at full width first;
  // the running sum then wraps at 65536.
  auto add = [](std::uint16_t& sum, unsigned value) { sum = static_cast<std::uint16_t>(sum + value); };
  for (const gameEntry& entry : games) {
    std::shared_ptr<gameFile> game = seasonGame(entry.path);
    if (!game) continue;
    gameScores numbers{};
    game->getScores(numbers);
    // Starts at 1 because innings are not summed. That slot takes the longest game instead: games
    // of 9, 7 and 11 innings give 11, not 27.
    for (std::size_t i = 1; i < numbers.size(); ++i) add(scores[i], numbers[i]);
    if (numbers[scoreIndex::innings] > scores[scoreIndex::innings])
      scores[scoreIndex::innings] = numbers[scoreIndex::innings];

    const opntStatRecord& opnt = game->getOpntRec().getStats();
    add(teamTotals.teamHits, game->getTotalHits());
    add(teamTotals.teamErrors, game->getTotalErrors());
    add(teamTotals.opntHits, opnt[opntSlot::opHits]);
    // The same four kinds that getTotalErrors adds up for the team, so the two error totals can be
    // compared.
    add(teamTotals.opntErrors, opnt[opntSlot::opFieldingErrors] + opnt[opntSlot::opThrowingErrors] +
                                   opnt[opntSlot::opPassedBalls] + opnt[opntSlot::opWildPitches]);

    const std::uint16_t ours = game->getTeamScore(), theirs = game->getOpntScore();
    if (ours != theirs) record.count(game->getSchedItem().getGameType(), ours > theirs);
  }
  // Counts every game in the list, also one that could not be read and was left out of the sums.
  return static_cast<int>(games.size());
}
