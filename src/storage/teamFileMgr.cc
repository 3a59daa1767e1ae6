#include "storage/teamFileMgr.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "records/proseList.h"
#include "records/textIo.h"
#include "storage/directoryScan.h"
#include "storage/fileOps.h"
#include "storage/firstFreeNumber.h"
#include "storage/journalSteps.h"
#include "storage/messageSink.h"
#include "storage/pitchCountFile.h"
#include "storage/slTmFile.h"
#include "storage/teamChange.h"
#include "storage/teamHeader.h"

namespace {

const char* const kNoFreeNumber =
    "This directory contains the maximum number of teams.  Change directories to add a new team.";
const char* const kUnableToAdd = "Unable to add team.  Check the disk.";
const char* const kUnableToRemoveGames = "Unable to remove game information.  Check the disk.";
const char* const kUnableToRemoveTeam = "Unable to remove team.  Check the disk.";

// The team numbers of the game files, play-by-play files and pitch counts
// in the current directory (T001G004.SLG, T001G004.SLE and SLTM001.SLP
// belong to team 001).
std::set<std::string> teamNumbersWithGames() {
  std::set<std::string> numbers;
  for (const char* pattern : {"T???G???.SLG", "T???G???.SLE"})
    for (const std::string& name : scanDirectory(".", pattern)) numbers.insert(name.substr(1, 3));
  for (const std::string& name : scanDirectory(".", "SLTM???.SLP")) numbers.insert(name.substr(4, 3));
  return numbers;
}

}  // namespace

// 7 gets two zeros and becomes 007; a number of four digits is left as it is.
std::string threeDigits(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

std::string teamFileName(int number) { return "SLTM" + threeDigits(number) + ".SLT"; }

teamFileMgr::teamFileMgr(slTmFile& openTeam) : team(openTeam) {
  team.setTeamDataChangedHook([this] { markListsStale(); });
  buildTeamLists();
}

// The hook captures this manager and the team lives longer, so it must be removed here.
teamFileMgr::~teamFileMgr() { team.setTeamDataChangedHook(nullptr); }

const std::vector<std::string>& teamFileMgr::nameList() {
  if (listsStale) buildTeamLists();
  return names;
}

const std::vector<teamEntry>& teamFileMgr::nameFileList() {
  if (listsStale) buildTeamLists();
  return nameFiles;
}

void teamFileMgr::buildTeamLists() {
  names.clear();
  nameFiles.clear();
  unreadable.clear();
  for (const std::string& file : scanDirectory(".", "SLTM???.SLT")) {
    // Only the header is wanted; a file too large to open as a team still
    // shows its name here.
    std::string bytes;
    teamHeader header;
    bool read = readFileStart(file, headerScanBytes, bytes);
    if (read) {
      std::istringstream in(std::move(bytes));
      read = readTeamHeader(in, header);
    }
    if (!read) {
      unreadable.push_back(file);
      continue;
    }
    toldUnreadable.erase(file);
    auto at = std::lower_bound(names.begin(), names.end(), header.teamName);
    if (at == names.end() || *at != header.teamName) names.insert(at, header.teamName);
    nameFiles.emplace_back(header.teamName, file);
  }
  listsStale = 0;
}

const std::vector<std::string>& teamFileMgr::unreadableFiles() {
  if (listsStale) buildTeamLists();
  return unreadable;
}

std::vector<std::string> teamFileMgr::unreadableFilesNotYetTold() {
  std::vector<std::string> untold;
  for (const std::string& file : unreadableFiles())
    if (toldUnreadable.insert(file).second) untold.push_back(file);
  return untold;
}

std::string teamFilesUnreadableText(const std::vector<std::string>& files) {
  return std::string(files.size() == 1 ? "The team file " : "The team files ") + proseList(files) +
         " could not be read.  Check the disk.";
}

StoreResult teamFileMgr::addTeam(std::string_view name, std::uint16_t innings, std::uint16_t type) {
  teamHeader header;
  header.innings = innings;
  header.teamType = type;
  header.teamName = cutText(name, slTmFile::teamNameMax);
  std::ostringstream bytes;
  writeTeamHeader(bytes, header);

  // A number whose game files (or their plays) are left over is not free: a
  // team made under it would take those games for its own.
  const std::set<std::string> withGames = teamNumbersWithGames();
  const std::optional<std::string> created = createUnderFirstFreeNumber(
      maxTeamNumber,
      [&withGames](int number) {
        return withGames.count(threeDigits(number)) != 0 ? std::string() : teamFileName(number);
      },
      bytes.str(), {kUnableToAdd, kNoFreeNumber, MessageKind::information});
  if (!created) return StoreResult::failed;
  listsStale = 1;
  team.closeTeamFile();
  return team.openTeamFile(*created);
}

StoreResult teamFileMgr::removeTeam(const std::string& fileName, const std::string& teamName) {
  listsStale = 1;
  // The files by their full names, as the game directory and the season
  // figures know them.
  std::error_code error;
  const std::string here = std::filesystem::current_path(error).string();
  if (error || here.empty()) {
    showMessage(kUnableToRemoveTeam, MessageKind::warning, mbOK);
    return StoreResult::failed;
  }
  teamChange change(here, fileName, "Remove Team \"" + teamName + "\"");
  change.settleEarlierChange();
  // T001G???.SLE and T001G???.SLG: the plays and the games of team
  // SLTM001.SLT, the plays first, so that no game is ever left without them.
  const std::string gamePrefix = "T" + (fileName.size() >= 7 ? fileName.substr(4, 3) : std::string()) + "G???";
  for (const char* extension : {".SLE", ".SLG"})
    for (const std::string& game : scanDirectory(here, gamePrefix + extension))
      change.remove(pathIn(here, game), {kUnableToRemoveGames, kUnableToRemoveGames, MessageKind::warning});
  // Its pitch counts (SLTM001.SLP), where it has any, go with its games.
  const std::string counts = pitchCountFile::pathFor(fileName);
  for (const std::string& name : scanDirectory(here, counts))
    change.remove(pathIn(here, name), {kUnableToRemoveGames, kUnableToRemoveGames, MessageKind::warning});
  change.remove(pathIn(here, fileName), {kUnableToRemoveTeam, kUnableToRemoveTeam, MessageKind::warning});
  return change.commit();
}
