// One game's file held in memory: its schedule item, the 40 score numbers,
// the opponent's statistics and one record per player. The whole file is
// read when the object is made and rewritten (safely, see safeRewrite.h)
// after every change.
//
// Operations marked "re-reads" first read the file again when needsRead is
// set (after a failed read, or after the game directory changed the file on
// disk); if that read fails they do nothing further and report failure.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/gameScores.h"
#include "records/opntRecord.h"
#include "records/playerList.h"
#include "records/playerRecordList.h"
#include "records/scheduleItem.h"
#include "records/statRecord.h"
#include "storage/fileBaseline.h"
#include "storage/gameFigureSet.h"
#include "storage/saveImage.h"
#include "storage/storeResult.h"

class teamChange;

class gameFile {
 public:
  // A file larger than this is not a game file this program wrote; it is
  // treated as unreadable (and therefore never rewritten).
  static constexpr std::size_t maxFileBytes = 1 << 20;

  // The most innings a game can have.
  static constexpr std::uint16_t maxInnings = scoreIndex::maxInnings;

  // Stores the path and reads the file. needsRead() is 1 afterwards exactly
  // when the read failed (its message has then been shown). A damaged file
  // (damaged()) is read as far as it goes; its message is shown once.
  explicit gameFile(std::string path);
  // Whether the constructor's read tells of a damaged file.
  enum class damageNotice { tell, quiet };
  gameFile(std::string filePath, damageNotice notice);
  // The image of the file at |path| from |bytes|, its contents read by the
  // caller; nothing is read from disk and nothing is shown. needsRead() is 1
  // when the bytes hold no schedule item.
  gameFile(std::string filePath, std::string_view bytes);
  gameFile(const gameFile&) = delete;
  gameFile& operator=(const gameFile&) = delete;

  const std::string& getPath() const { return path; }
  int needsRead() const { return needsReadFlag; }
  // True when the last read found bytes it could not take (apart from blank
  // lines) after the last whole record, a NUL byte or an unsigned number with
  // a sign (readDamage.h, the team file's checks), or a value this program never
  // writes: innings outside 0 to 18, a location or game type outside its
  // list. What could be read is held all the same.
  bool damaged() const { return damagedFlag; }
  // Marks the image out of date; the next operation that re-reads reads the file.
  void setNeedsRead() { needsReadFlag = 1; }

  // From memory, no re-read.
  std::uint16_t getTeamScore() const { return scores[scoreIndex::teamScore]; }
  std::uint16_t getOpntScore() const { return scores[scoreIndex::opntScore]; }
  void getScores(gameScores& dst) const { dst = scores; }
  const scheduleItem& getSchedItem() const { return schedItem; }
  const opntRecord& getOpntRec() const { return opntRec; }
  // 1 when either final score is not 0, else whether opponent figures exist.
  int dataEntered() const;

  // Sums over the player records (re-reads); 0 when the read fails. Errors
  // are fielding + throwing errors + passed balls + wild pitches.
  std::uint16_t getTotalRuns();
  std::uint16_t getTotalHits();
  std::uint16_t getTotalErrors();

  // The game's own records (re-reads), still owned by the game; null when
  // the read fails.
  playerRecordList* getPlayerRecList();
  // Inserts into |list| a copy of every record that played() (re-reads). The
  // copies belong to the caller.
  void playersWhoPlayed(playerRecordList& list);
  // The record with the same last and first names as |entry| (re-reads), or
  // null. The record stays owned by the game.
  playerRecord* getPlayerRec(const playerName& entry);
  // The same for names asked for in list order: |hint| (0 for the first)
  // makes each lookup after the first one a single comparison.
  playerRecord* getPlayerRec(const playerName& entry, std::size_t& hint);
  // Adds the 53 slots of every record into |totals| (re-reads), then carries
  // thirds of innings into whole innings.
  void getStatTotals(statRecord& totals);

  // Roster changes; each writes the file: ok, or failed after the message.
  // Given |change|, the write is not made but handed to the change
  // (teamChange.h), which makes it with the team's other files.
  // addPlayer: a record for |entry|'s names with 53 zeros (taken out again
  // when the write fails); ok without writing when the game has these names.
  StoreResult addPlayer(const playerName& entry, teamChange* change = nullptr);
  // addPlayers: the same for several players, in one write (ok without
  // writing when the game has them all; all taken out again when the write
  // fails).
  StoreResult addPlayers(const std::vector<playerName>& entries, teamChange* change = nullptr);
  // editPlayer: first carries the old entry's flags onto |newEntry| (an
  // inactive player stays inactive, one with figures keeps dataEntered); then,
  // if the game has a record with the old names, replaces it by one with the
  // new names and the same slots, and writes. ok without writing when there
  // was nothing to do, or when the new names are another record's (neither
  // record is lost).
  StoreResult editPlayer(const playerName& oldEntry, playerName& newEntry, teamChange* change = nullptr);
  // removePlayer: a player with figures (dataEntered) stays, marked inactive;
  // any other is deleted. ok without writing when no record has |displayName|.
  StoreResult removePlayer(std::string_view displayName, teamChange* change = nullptr);

  // Changes of the game; each re-reads, then writes: ok, or failed. A change
  // that meets a file changed by another program is lost with the image,
  // which holds the file as read again (see writeGame).
  // setPlayerRec also fails (without a message) when no record has |entry|'s
  // names. Slots that are all 0 leave no record of the player having played:
  // his record's dataEntered flag is cleared, and a player off the roster
  // (inactive, kept for his figures) loses his record of this game.
  StoreResult setPlayerRec(const playerName& entry, const statRecord& slots);
  // The figures of several players and the opponent's, stored as
  // setPlayerRec and setOpntRec store them but with one write; failed
  // without changing anything when a player has no record in the game.
  // Given |into|, the write is handed to that change (teamChange.h): the
  // image then holds figures the file may never get, and is to be read
  // again once the change is over.
  struct playerFigureChange {
    playerName names;
    statRecord slots;
  };
  StoreResult setFigures(const std::vector<playerFigureChange>& players, const opntRecord& opponent,
                         teamChange* into = nullptr);
  StoreResult setScores(const gameScores& numbers);
  StoreResult setSchedItem(const scheduleItem& item);
  StoreResult setOpntRec(const opntRecord& record);
  // setGameFigures: the whole game's figures of a replay of its plays: the
  // score, the opponent's figures and the figures of each player of
  // `figures`, stored as setPlayerRec stores them (a record is first added
  // for one the game has no record of), in one write. ok without writing
  // when the game already holds them all; a failed write leaves the image
  // as the file is.
  StoreResult setGameFigures(const gameFigureSet& figures);
  // The game `image` holds once `figures` are set in it (as setGameFigures
  // sets them, without writing).
  static void applyGameFigures(gameFile& image, const gameFigureSet& figures);

  // Reads the file (ok), or shows "Unable to access game information.  Check
  // the disk." and marks the image for re-reading (failed): also when the
  // file holds no schedule item. A file found damaged, where the previous
  // read of this object did not find it so, is told with "The game
  // information is damaged.  Part of it could not be read." (and read all the
  // same: ok).
  StoreResult readGame();
  // When the file no longer holds what this object last read or wrote
  // (another program has changed it), reads it again in place of the image,
  // without a word, and answers true; a file that cannot be read now leaves
  // the image as it is (its next use tells).
  bool readAgainIfChanged();
  // Writes the whole image safely; shows the message and fails when the new
  // file could not be written or put in place. Refuses (failed, no message)
  // while no records are held, so a failed read never empties the file.
  // A file that no longer holds what this object last read or wrote (another
  // program has changed it) is not overwritten: the image is read again from
  // it, "The game information was changed by another program and has been
  // read again.  Enter the change again." is shown (or the read's own
  // message, when it cannot be read) and the write fails.
  StoreResult writeGame();

  // Reads the image from |bytes|, the contents of a game file, as readGame
  // does once it has the file: as far as the bytes go, setting damaged().
  // False when not even the schedule item could be read (the image then
  // holds no player records).
  bool readFromText(std::string_view bytes);

  // Reads only the schedule item and the score line from |bytes|, the
  // contents of a game file, as readFromText reads them. False when the bytes
  // hold no schedule item.
  static bool readHead(std::string_view bytes, scheduleItem& item, gameScores& scores);
  // True when |item| or |scores| hold a value this program never writes.
  static bool impossibleValues(const scheduleItem& item, const gameScores& scores);

  // The bytes writeGame writes.
  std::string fileText() const;
  // The bytes of a new game file for |item| and |roster|: every roster entry
  // gets a record of its names (active 1, every number 0) and 53 zeros; the
  // score line has no blank after its last number.
  static std::string newGameText(const scheduleItem& item, const playerList& roster);
  // The same game with `figures` set in it (setGameFigures), as a rewrite
  // writes it.
  static std::string newGameText(const scheduleItem& item, const playerList& roster, const gameFigureSet& figures);

 private:
  // Writes the image (saveImage.h); a file another program changed is read
  // again, or the image marked for reading when it cannot be. Given
  // |change|, hands the image to it instead.
  saveOutcome save(teamChange* change = nullptr);
  // Re-reads when marked; false when the image is not usable.
  bool ensureRead();
  // Stores the slots of the record with |entry|'s names (see setPlayerRec);
  // false when there is none. Nothing is written.
  bool putFigures(const playerName& entry, const statRecord& slots);
  std::uint16_t sumSlot(std::size_t slot) const;

  std::string path;
  int needsReadFlag = 0;
  bool damagedFlag = false;
  bool tellDamage = true;
  scheduleItem schedItem;
  gameScores scores{};
  opntRecord opntRec;
  std::unique_ptr<playerRecordList> playerRecs;
  // What the file held when this object last read or wrote it.
  fileBaseline onDisk;
};
