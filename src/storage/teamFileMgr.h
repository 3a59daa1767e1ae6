#pragma once
// The team directory: which team files the current directory holds, a
// sorted list of their names for pickers, a list mapping each name to its
// file, and the creation of a new team under the first free file number.
// The lists are rebuilt lazily: anything that can change the set of teams
// or their names marks them out of date, and the next request rescans.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "storage/storeResult.h"
#include "storage/teamEntry.h"

class slTmFile;

class teamFileMgr {
 public:
  static constexpr int maxTeamNumber = 999;
  // The scan reads only a team file's three header lines, so it looks at no
  // more than this much of each file, however large it is.
  static constexpr std::size_t headerScanBytes = 4096;

  // `team` is the object a new team is opened in (the current team); it
  // must outlive the manager. The lists are built at once.
  explicit teamFileMgr(slTmFile& team);
  ~teamFileMgr();
  teamFileMgr(const teamFileMgr&) = delete;
  teamFileMgr& operator=(const teamFileMgr&) = delete;

  // The team names in byte order, each once. Valid until the next rebuild.
  const std::vector<std::string>& nameList();
  // One entry per team file, in scan order (file names in byte order).
  const std::vector<teamEntry>& nameFileList();
  // Rescans the current directory. A matching file that cannot be opened,
  // or whose three header lines cannot be read, is left out of both lists
  // (its number still counts as taken) and joins unreadableFiles().
  void buildTeamLists();
  // The team files of the last scan whose team could not be read (their
  // names, in scan order), rebuilt first when stale.
  const std::vector<std::string>& unreadableFiles();
  // Those of unreadableFiles() the user has not been told of yet since they
  // turned unreadable, marked told now.
  std::vector<std::string> unreadableFilesNotYetTold();
  void markListsStale() { listsStale = 1; }
  bool isStale() const { return listsStale != 0; }

  // Creates the file of a new team under the first free number, with the
  // three header lines and no players, and opens it as the current team.
  // A number is free when no file of that name exists (readable or not) and
  // no game file or play-by-play file of that team number is left
  // over. Returns ok, or failed
  // after "This directory contains the maximum number of teams.  Change
  // directories to add a new team.", "Unable to add team.  Check the disk."
  // or the message of a new file that cannot be opened.
  StoreResult addTeam(std::string_view name, std::uint16_t innings, std::uint16_t type);
  // Removes the team file |fileName| (of the team called |teamName|) and
  // every game file and play-by-play file of its team, unreadable ones too,
  // all or nothing (teamChange.h). Returns ok, or failed after one message: "Unable to
  // remove game information.  Check the disk." or "Unable to remove team.
  // Check the disk." (warnings), and every file where it was. The lists are
  // marked out of date either way.
  StoreResult removeTeam(const std::string& fileName, const std::string& teamName);

 private:
  slTmFile& team;
  std::int16_t listsStale = 1;
  std::vector<std::string> names;
  std::vector<teamEntry> nameFiles;
  std::vector<std::string> unreadable;
  std::set<std::string> toldUnreadable;
};

// "The team file SLTM002.SLT could not be read.  Check the disk.", naming
// every file of |names| ("The team files SLTM002.SLT and SLTM005.SLT could
// not be read. ...").
std::string teamFilesUnreadableText(const std::vector<std::string>& names);

// "SLTM001.SLT" for 1, "SLTM042.SLT" for 42, "SLTM117.SLT" for 117.
std::string teamFileName(int number);
// "001" for 1: a team or game number as it appears in file names.
std::string threeDigits(int number);
