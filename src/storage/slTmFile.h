#pragma once
// The open team with its innings and type; opens the team file and rewrites
// it whole after every change. Failures are shown through the message seam.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/fileBaseline.h"
#include "storage/saveImage.h"
#include "storage/storeResult.h"
#include "storage/teamFile.h"

class teamChange;

class slTmFile : public teamFile {
 public:
  static constexpr std::size_t rosterMax = 40;
  static constexpr std::size_t teamNameMax = 26;
  // A file larger than this is no team file this program wrote (40 players
  // take a few kilobytes); it is treated as unreadable.
  static constexpr std::uintmax_t maxFileBytes = 1 << 20;

  // A closed team.
  slTmFile() = default;

  std::uint16_t getInnings() const { return innings; }
  std::uint16_t getTeamType() const { return teamType; }

  // Reads `fileName` in the current directory. Returns ok, or failed after
  // showing "Unable to update team information.  Check the disk." when the file
  // is no regular file, cannot be read or its three header lines cannot be
  // read, or "The file SLTM001.SLT is too large to be a team file, so it was
  // not opened." when it is larger than maxFileBytes; the object is then left
  // as it was.
  // A damaged file (damaged()) is opened with what could be read, after
  // "The team information is damaged.  Part of it could not be read.".
  StoreResult openTeamFile(const std::string& fileName);
  // True when the open team's file held bytes that could not be read (apart
  // from blank lines) after its last whole roster entry, a NUL byte or an
  // unsigned number with a sign (readDamage.h, the game file's checks), or innings
  // outside 1 to 9. The file is rewritten only by a change the user makes.
  bool damaged() const { return damagedFlag; }
  // When the team file no longer holds what this object last read or wrote
  // (another program has changed it), reads it again in place of the team,
  // without a word, and answers true; a file that cannot be read now leaves
  // the team as it is (its next save tells). False with no team open.
  bool readAgainIfChanged();
  // Rewrites the team file safely: ok, or failed after one of the two messages.
  // A file that no longer holds what this object last read or wrote (another
  // program has changed it) is not overwritten: it is read again in place of
  // the object's team, "The team information was changed by another program
  // and has been read again.  Enter the change again." is shown, and the
  // write fails (or, when it cannot be read, the message of openTeamFile).
  StoreResult writeTeamFile();

  // The roster changes. Given |change|, the write is not made but handed to
  // the change (teamChange.h), which makes it with the team's other files;
  // the object holds the change meanwhile, until changeEnded.
  // addPlayer: ok when the entry was added and the file written; namesTaken
  // when the roster already has these names (no message, nothing changed);
  // failed when the roster is full (message), when no entry is given or when
  // the write failed (the entry is taken out again, unless the team was read
  // again because another program had changed it).
  StoreResult addPlayer(std::unique_ptr<playerNmGr> entry, teamChange* change = nullptr);
  // addPlayers: the entries whose names the roster does not have yet, added
  // in one write: ok (without writing when there are none); failed, nothing
  // added, when they would take the roster past rosterMax (the message of
  // a full roster) or the write failed (unless the team was read again).
  StoreResult addPlayers(const std::vector<playerNmGr>& entries);
  // Replaces the entry with the old names by `newEntry`, carrying over a
  // cleared active flag and a set dataEntered flag, then writes. Returns the
  // write result (ok or failed); ok without writing when no entry has the
  // old names (or no new entry is given); namesTaken without changing
  // anything when the new names belong to another entry of the roster (so
  // neither player is lost). A failed write puts the old entry back (unless
  // the team was read again).
  StoreResult editPlayerName(const playerName& oldEntry, std::unique_ptr<playerNmGr> newEntry,
                             teamChange* change = nullptr);
  // The entry with exactly this display name is made inactive when it has
  // statistics, else deleted; then the file is written. Returns the write
  // result; ok without writing when no entry matches. A failed write puts the
  // entry back as it was (unless the team was read again).
  StoreResult removePlayer(std::string_view displayName, teamChange* change = nullptr);
  // After |change|, which holds a save of this team, was committed (ok) or
  // not: the object then holds what its file holds, the change or the file as
  // it is now (read again without a word; the change has told the user).
  void changeEnded(const teamChange& change, StoreResult committed);
  // Sets dataEntered of the entry with these names and writes (ok or
  // failed); ok without writing when there is no such entry, or when the
  // flag was set already and the file is damaged (rewriting it would lose
  // what could not be read, for no change).
  StoreResult setDataEntered(const playerName& entry);
  // The same for several entries in one write; ok without writing when each
  // has the flag already (or is not on the roster); a failed write keeps the
  // flags clear.
  StoreResult setDataEntered(const std::vector<playerName>& entries);
  // Clears dataEntered of the entry with these names and writes (ok or
  // failed), once no game holds figures of the player; ok without writing
  // when there is no such entry or its flag is clear already. A failed write
  // keeps the flag.
  StoreResult clearDataEntered(const playerName& entry);
  // Stores name (cut to 26 characters), innings and type, marks the team
  // directory's lists out of date and writes. On a failed write the old
  // values are put back (unless the team was read again) and it fails.
  StoreResult setTeamData(std::string_view name, std::uint16_t innings, std::uint16_t teamType);

  // Called whenever the team's name or data change, so that the team
  // directory can mark its lists out of date.
  void setTeamDataChangedHook(std::function<void()> hook) { teamDataChanged = std::move(hook); }

  // Also forgets what the file held.
  void closeTeamFile() override;

 private:
  // Writes the team (saveImage.h); a file another program changed is read
  // again in its place, or, when it cannot be read, the save fails with the
  // object as it was.
  saveOutcome save(teamChange* change = nullptr);
  // Reads the team file |path| into the object (all but its place); false,
  // and the object as it was, when it cannot be read.
  bool readTeam(const std::string& path);
  // The same from |bytes|, the contents of the team file.
  bool readTeamText(const std::string& bytes);
  std::string fileBytes() const;

  std::uint16_t innings = 0;
  std::uint16_t teamType = 0;
  bool damagedFlag = false;
  std::function<void()> teamDataChanged;
  // What the team file held when this object last read or wrote it.
  fileBaseline onDisk;
};
