#include "entry/teamCommands.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "controls/helpContexts.h"
#include "controls/pickers.h"
#include "entry/checks/teamName.h"
#include "entry/teamDialog.h"
#include "kit/commands.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"
#include "storage/storeResult.h"
#include "storage/teamFileMgr.h"

namespace {

constexpr std::size_t maxTeams = 20;

const char* const kNone = "NONE";

// The working directory without a trailing '/' (the root is the empty
// text), as team files keep their directory.
std::string workingDirectory() {
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf)) return {};
  std::string dir = buf;
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir;
}

// The file of the first team called `name`, or "".
std::string teamFileOf(teamFileMgr& teams, const std::string& name) {
  for (const auto& entry : teams.nameFileList())
    if (entry.name == name) return entry.fileName;
  return {};
}

// Whether the directory has teams to choose from; when it has none, says so
// (information), or names the team files that could not be read (an
// error), which are no "no teams". Team files that could not be read while
// others could are named once.
bool teamsToChooseFrom(teamSession& s, const char* noTeamsText) {
  if (s.teams.nameFileList().empty()) {
    const std::vector<std::string>& unreadable = s.teams.unreadableFiles();
    if (unreadable.empty()) {
      s.messages.show(noTeamsText, MessageKind::information, mbOK);
    } else {
      static_cast<void>(s.teams.unreadableFilesNotYetTold());
      s.messages.show(teamFilesUnreadableText(unreadable), MessageKind::error, mbOK);
    }
    return false;
  }
  const std::vector<std::string> untold = s.teams.unreadableFilesNotYetTold();
  if (!untold.empty()) s.messages.show(teamFilesUnreadableText(untold), MessageKind::error, mbOK);
  return true;
}

void closeGame(teamSession& s) {
  if (!s.game) return;
  s.game.reset();
  s.showGame(kNone);
}

// After a team became current: a fresh game directory, no game, the views.
void teamBecameCurrent(teamSession& s) {
  s.game.reset();
  s.games = std::make_unique<gameFileMgr>(s.team.getDirectory(), s.team.getTeamFileName(), s.team, s.game);
  s.showTeam(s.team.getTeamName());
  s.showGame(kNone);
}

}  // namespace

void selectTeam(teamSession& s) {
  if (!teamsToChooseFrom(s, "There are no teams in this directory.  Change directories or add a new team.")) return;
  std::string name;
  if (getTeam(s.deskTop, s.teams, "Select Team", hcSelectTeam, name) != cmOK) return;
  const std::string fileName = teamFileOf(s.teams, name);
  s.team.closeTeamFile();
  if (fileName.empty() || s.team.openTeamFile(fileName) != StoreResult::ok) {
    // The file went away or cannot be read (its message has been shown):
    // no team is selected now.
    s.game.reset();
    s.games.reset();
    s.showTeam(kNone);
    s.showGame(kNone);
    return;
  }
  teamBecameCurrent(s);
}

void addTeam(teamSession& s) {
  if (s.teams.nameList().size() >= maxTeams) {
    s.messages.show("A team cannot be added.  This directory contains the maximum number of teams.",
                    MessageKind::information, mbOK);
    return;
  }
  teamData data;  // Baseball, 7 innings, no name
  auto check = [&s](const teamData& typed) { return teamNameRefusal(typed.name, s.teams.nameList()); };
  if (runTeamDialog(s.deskTop, "Add Team", hcAddTeam, data, check, s.messages) != cmOK) return;
  if (s.teams.addTeam(data.name, data.innings, data.type) != StoreResult::ok) return;  // the message has been shown
  teamBecameCurrent(s);
}

void editTeam(teamSession& s) {
  teamData data{s.team.getTeamType(), s.team.getInnings(), s.team.getTeamName()};
  const std::string ownName = s.team.getTeamName();
  auto check = [&s, &ownName](const teamData& typed) {
    return teamNameRefusal(typed.name, s.teams.nameList(), ownName);
  };
  if (runTeamDialog(s.deskTop, "Edit Team", hcEditTeam, data, check, s.messages) != cmOK) return;
  if (s.team.setTeamData(data.name, data.innings, data.type) == StoreResult::ok) s.showTeam(s.team.getTeamName());
}

void removeTeam(teamSession& s) {
  if (!teamsToChooseFrom(s, "There are no teams in this directory.  Change directories.")) return;
  std::string name;
  if (getTeam(s.deskTop, s.teams, "Remove Team", hcRemoveTeam, name) != cmOK) return;
  if (s.messages.show("All statistics for the team \"" + name + "\" will be removed.  Continue?",
                      MessageKind::warning, mbOKCancel) != answerOK)
    return;
  const std::string fileName = teamFileOf(s.teams, name);
  if (fileName.empty()) return;
  const std::string here = workingDirectory();
  const bool isCurrent = s.team.teamExists() && s.team.getTeamFileName() == fileName && s.team.getDirectory() == here;

  // The open game goes first, so that nothing holds a file being removed.
  if (isCurrent) closeGame(s);
  if (s.teams.removeTeam(fileName, name) != StoreResult::ok) return;  // every file is still there
  if (isCurrent) {
    s.game.reset();
    s.games.reset();
    s.team.closeTeamFile();
    s.showTeam(kNone);
    s.showGame(kNone);
  }
}
