#pragma once
// The open team: its file's place, its name and its roster, with the
// read-only queries. slTmFile adds the innings and type and does all
// opening and writing.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "records/playerList.h"

class teamFile {
 public:
  teamFile() = default;
  virtual ~teamFile() = default;
  teamFile(const teamFile&) = delete;
  teamFile& operator=(const teamFile&) = delete;

  // The working directory when the team was opened, without a trailing '/'
  // (empty for the root directory).
  const std::string& getDirectory() const { return directory; }
  const std::string& getTeamFileName() const { return fileName; }
  const std::string& getTeamName() const { return teamName; }
  // The roster, still owned by the team.
  const playerList& getPlayerList() const { return roster; }
  // The team file's full path: directory, '/', file name.
  std::string getTeamFilePath() const;

  // 1 when a team is open (its name is not empty).
  int teamExists() const { return teamName.empty() ? 0 : 1; }
  // Inserts the display name of every roster entry (active or not) into
  // `names`, which is kept in byte order; a name already there is not added
  // twice. Returns the number of roster entries.
  int getPlayerNames(std::vector<std::string>& names) const;
  // The roster entry whose names stringToName takes from `displayName`, or
  // null. The entry stays owned by the roster.
  const playerNmGr* getPlayer(std::string_view displayName) const;
  // 1 when the roster has an entry with these names whose dataEntered is set.
  int getDataEntered(const playerName& entry) const;
  // The same for the entry with exactly this display name; 1 when there is none.
  int getDataEntered(std::string_view displayName) const;
  // Append the roster's own entries (not copies; the roster keeps them) in
  // grade order 0..3, in grade order 3..0, and by uniform number.
  void getPlListGrAscend(std::vector<const playerNmGr*>& list) const;
  void getPlListGrDescend(std::vector<const playerNmGr*>& list) const;
  void getPlListSortNum(std::vector<const playerNmGr*>& list) const;

  // No team open afterwards: texts empty, marker and reserved 0, no roster.
  virtual void closeTeamFile();

 protected:
  std::string directory;
  std::string fileName;
  std::string teamName;
  char marker = 0;
  std::uint16_t reserved = 0;
  playerList roster;
};

std::ostream& operator<<(std::ostream& os, const teamFile& team);
