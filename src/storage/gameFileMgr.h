#pragma once
// The game directory of one team: names and creates its game files, keeps
// the schedule in date order and the description-to-file list, carries
// roster changes into every game file, and computes the season figures the
// reports need by reading the game files one after another. Both lists are
// rebuilt lazily after anything that changes the set of games.
//
// A game whose file cannot be read contributes nothing to any result. The
// scan tells the user once about each game file it cannot read ("Unable to
// access game information.  Check the disk.", naming the file where the sink
// can) and once about each damaged one the season figures read. The scan
// keeps what it read for the season figures, in memory while the files are
// unchanged (seasonCache.h); the roster changes read every game afresh.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "records/playerGameStats.h"
#include "records/playerRecord.h"
#include "records/scheduleItem.h"
#include "records/seasonRecord.h"
#include "records/statRecord.h"
#include "records/winLossRecord.h"
#include "storage/gameEntry.h"
#include "storage/gameFile.h"
#include "storage/schedList.h"
#include "storage/seasonCache.h"
#include "storage/storeResult.h"

class teamChange;
class teamFile;

// A player's new names carried into a game's play-by-play records
// (eventFile.h). Storage keeps those records as text and reads no play, so
// whoever can read them hands this in: given the game as its file holds it
// and the lines of its records, it renames the player in `lines` and
// answers true, or answers false with `problem` saying why the records
// cannot take the new names.
using playsChange = std::function<bool(const gameFile& game, std::vector<std::string>& lines, std::string& problem)>;

// The team totals of the season scoreboard, each summed over the games
// (modulo 65536): the team's hits and errors, the opponents' hits and
// errors.
struct teamTotalsRecord {
  std::uint16_t teamHits = 0;
  std::uint16_t teamErrors = 0;
  std::uint16_t opntHits = 0;
  std::uint16_t opntErrors = 0;

  bool operator==(const teamTotalsRecord&) const = default;
};

// What the schedule scan reads of each game file: the whole file, kept for
// the season figures that follow; only its schedule lines, for a use that
// needs no figure (the batch roster and schedule reports, and the forms
// that read each game whole in its turn); or its schedule lines and score
// line, for the batch box score, whose season record getWinLossRecord then
// takes from what the scan read. Either way every other call reads what it
// needs. The two short scans are for a run that changes no game file.
enum class gameScan { whole, scheduleLines, scheduleAndScore };

class gameFileMgr {
 public:
  static constexpr std::size_t maxGames = 40;
  static constexpr int maxGameNumber = 999;
  static constexpr std::size_t opponentNameMax = 25;

  // `directory` is the team's directory (teamFile::getDirectory), and
  // `teamFileName` its team file's name (SLTM001.SLT). `team` gives the
  // roster of new game files; `currentGame` is the slot of the open game,
  // which addGame fills and the roster changes mark for re-reading. Both
  // must outlive the manager. The lists are built at once, by a scan of
  // depth `scan`.
  gameFileMgr(std::string directory, const std::string& teamFileName, const teamFile& team,
              std::unique_ptr<gameFile>& currentGame, gameScan scan = gameScan::whole);
  gameFileMgr(const gameFileMgr&) = delete;
  gameFileMgr& operator=(const gameFileMgr&) = delete;

  // The lists, still owned by the manager (rebuilt first when stale).
  const std::vector<gameEntry>& getDFList();
  const std::vector<scheduleItem>& getScheduleList();
  // The files changed or deleted are forgotten by the season figures as they
  // are changed (fileChanges.h); the other games stay kept.
  void markListsStale() { listsStale = 1; }
  bool isStale() const { return listsStale != 0; }

  // Append the description of every scheduled game (or of the conference,
  // nonconference or tournament games only) in schedule order. Each returns
  // the number of scheduled games, not the number appended.
  int getDateOpntStrings(schedList& list);
  int getConfDOStrings(schedList& list);
  int getNConfDOStrings(schedList& list);
  int getTrmtDOStrings(schedList& list);

  // The file of the game at |index| of getScheduleList() (0-based), or an
  // empty text when there is none.
  std::string schedulePath(std::size_t index);
  // The whole game at |index| of getScheduleList() for a report, kept or
  // read now (the image must not be changed); null when there is none or its
  // file cannot be read (after the message).
  std::shared_ptr<gameFile> seasonGameAt(std::size_t index);
  // The same, and the game is no longer kept: for a run that goes over the
  // season once, holding one game at a time.
  std::shared_ptr<gameFile> takeSeasonGameAt(std::size_t index);
  // The game files the last scan could not read, in scan order.
  const std::vector<std::string>& unreadableGames();
  // The same from a scan made now, which does not tell of the files it
  // cannot read: the caller names them all in one message of its own (they
  // count as told). Other findings of the scan are told as ever.
  const std::vector<std::string>& unreadableGamesToName();
  // Why a report has no games: "There are no games entered for this team.",
  // or, when every game file there is could not be read, "The games of this
  // team could not be read.  Check the disk.".
  std::string noGamesText();

  // A report runs while one of these lives: each game file is then read and
  // examined once however many figures the report takes from it (see
  // seasonCache.h).
  class reportScope {
   public:
    explicit reportScope(gameFileMgr& games) : cache(games.seasonGames) { cache.beginReport(); }
    ~reportScope() { cache.endReport(); }
    reportScope(const reportScope&) = delete;
    reportScope& operator=(const reportScope&) = delete;

   private:
    seasonCache& cache;
  };

  // 1 when a scheduled game has the same description (month, day,
  // opponent and location; not year or type).
  int gameExists(const scheduleItem& item);
  // Creates the file of a new game under the first free number (never
  // replacing a file, and never taking a number whose play-by-play file is
  // left over) and opens it as the current game. ok, or failed after
  // one of the messages of a duplicate, a full schedule, no free number or a
  // file that cannot be created.
  StoreResult addGame(const scheduleItem& item);
  // The same with `figures` set in the new file (gameFile::setGameFigures).
  StoreResult addGame(const scheduleItem& item, const gameFigureSet& figures);
  // Deletes the game file `path` with its play-by-play file (the plays
  // first), after taking its figures out of the team's pitch counts
  // (kept, with the game, when they cannot be), closing the open game when
  // it is that one. ok, or failed after
  // "Unable to remove game.  Check the disk." (the game file is then kept,
  // with its plays unless only the game file could not be deleted). The
  // lists are marked either way.
  StoreResult removeGame(const std::string& path);

  void buildGameLists();
  // Where `item` goes in the schedule: after every item on its date or before.
  std::size_t whereToInsert(const scheduleItem& item) const;
  // "<directory>/T001G": the game file names without their number and ".SLG".
  std::string filePrefix() const;
  // "<directory>/".
  std::string dirPrefix() const;
  // "T001G???.SLG" for ".SLG": the names of the team's files of a kind.
  std::string gameNamePattern(std::string_view extension) const;

  // Roster changes carried into every game file, each game's write handed
  // to |change| (teamChange.h), which makes them with the team file's; the
  // open game is marked for re-reading. Each fails, after the message of the
  // game file, when a game of the team cannot be read (also one the scan
  // could not read): the change must reach every game or none.
  // addPlayer: a record with the player's names and 53 zeros in every game.
  StoreResult addPlayer(const playerName& entry, teamChange& change);
  // editPlayerName: renames the player in every game (flags of `oldEntry`
  // carried onto `newEntry`), and in the plays of every game that has them
  // (their play-by-play file, eventFile.h) through `renamePlays`; also
  // failed when the plays cannot take the new names ("The play-by-play
  // information cannot take the new name: " and why, or when no
  // `renamePlays` is given).
  StoreResult editPlayerName(const playerName& oldEntry, playerName& newEntry, teamChange& change,
                             const playsChange& renamePlays = {});
  // removePlayer: removes the player from every game, or marks him inactive
  // where he has figures.
  StoreResult removePlayer(std::string_view displayName, teamChange& change);
  // addPlayers: several players added to every game, each game written
  // once, in list order, without a journal: ok when every game took them;
  // failed when one did not (the games before it keep them). For the
  // import, which writes a team's files anew.
  StoreResult addPlayers(const std::vector<playerName>& entries);

  // Season figures. The callers clear the totals first.
  // getGameTotals: for the game of `description` when it has data: its
  // opponent's name (at most 25 characters) and its player totals added
  // into `totals` (thirds of innings carried). False for no such game, one
  // whose file cannot be read, or one without data.
  [[nodiscard]] bool getGameTotals(std::string_view description, std::string& opponentName, statRecord& totals);
  // How many texts of `list` name a game of this team.
  int getNGames(const schedList& list);
  // Adds the opponent figures of every game of `list` that has data
  // (no carrying of thirds); returns how many games that was.
  int getOpntTotals(const schedList& list, opntStatRecord& totals);
  // Appends, for each game of `list` in which the player played, his line
  // named with the game's opponent. Returns the number of texts in `list`.
  int getPlGSList(std::string_view displayName, const schedList& list, playerGSList& games);
  // Adds each game of `list` in which a season record's player played into
  // that record (incStatRec). Returns the number of texts in `list`.
  int getSnPlStats(const schedList& list, seasonRecordList& seasons);
  // The won-lost record of getScrRec alone, from the scores the scan read:
  // no game file is read again for it.
  void getWinLossRecord(winLossRecord& record);
  // The season scoreboard over all games: the most innings played, the
  // games batted first, the runs per inning and totals of both sides; the
  // team totals; the won-lost record. Returns the number of games.
  int getScrRec(gameScores& scores, teamTotalsRecord& teamTotals, winLossRecord& record);

  // Whether some game of the team holds figures of the player with
  // |entry|'s names (a record with a slot not 0). A game whose file cannot
  // be read counts as holding them, so that no mark is taken away on a guess.
  bool anyGameHasFigures(const playerName& entry);

  // How many games the season figures hold in memory.
  std::size_t cachedGames() { return seasonGames.size(); }

 private:
  // editPlayerName in `file`, a game of the team, and its plays, the writes
  // handed to `change`; failed (after the message) when the plays could not
  // be read or renamed, or the game not changed.
  StoreResult renameInGame(gameFile& file, const playerName& oldEntry, playerName& newEntry, teamChange& change,
                           const playsChange& renamePlays);
  // The game file of `description`, or null when none has it.
  const gameEntry* findGame(std::string_view description);
  // Opens the game at `path` afresh; null when its file cannot be read.
  std::unique_ptr<gameFile> openGame(const std::string& path) const;
  // The game at `path` for the season figures (kept or read now); null when
  // its file cannot be read. A damaged one is told once.
  std::shared_ptr<gameFile> seasonGame(const std::string& path);
  // Shows |text| about |path| unless it was shown already (false then).
  bool tellOnce(std::set<std::string>& told, const std::string& path, const char* text);
  int appendDescriptions(schedList& list, int gameType);
  // Opens every game of the team for a roster change and hands each to
  // |change|; false, after the message, when one cannot be read.
  bool eachGame(const std::function<StoreResult(gameFile&)>& change);
  // addGame with the new file's bytes.
  StoreResult createGame(const scheduleItem& item, const std::string& bytes);
  void markCurrentGame();

  std::int16_t listsStale = 1;
  gameScan scanDepth;
  std::string directory;
  std::string teamFileName;
  const teamFile& team;
  std::unique_ptr<gameFile>& currentGame;
  std::vector<gameEntry> dfList;
  std::vector<seasonCache::gameHead> dfHeads;  // beside dfList, as the scan read them
  std::vector<scheduleItem> scheduleList;
  std::vector<std::string> schedulePaths;      // beside scheduleList
  std::vector<std::string> unreadable;
  std::set<std::string> toldUnreadable;
  bool callerNamesUnreadable = false;  // set by unreadableGamesToName for its scan
  std::set<std::string> toldDamaged;
  seasonCache seasonGames;
};
