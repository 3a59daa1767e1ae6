#include "batch/batchTeam.h"

#include <optional>
#include <ostream>

unsigned streamMessageSink::show(const std::string& text, MessageKind kind, unsigned buttons) {
  err << text << '\n';
  if (kind == MessageKind::error) failed = true;
  return mostCautiousAnswer(buttons);
}

unsigned streamMessageSink::showAbout(const std::string& path, const std::string& text, MessageKind kind,
                                      unsigned buttons) {
  const std::size_t slash = path.rfind('/');
  return show((slash == std::string::npos ? path : path.substr(slash + 1)) + ": " + text, kind, buttons);
}

bool batchTeam::open(const std::string& name, std::ostream& err, gameScan scan) {
  if (!openTeamOnly(name, err)) return false;
  openGames(scan);
  return true;
}

void batchTeam::openGames(gameScan scan) {
  games = std::make_unique<gameFileMgr>(team.getDirectory(), team.getTeamFileName(), team, currentGame, scan);
}

bool batchTeam::openTeamOnly(const std::string& name, std::ostream& err) {
  for (const std::string& notice : settled) err << textForOutside(notice, utf8) << '\n';
  settled.clear();
  const teamEntry* entry = nullptr;
  std::optional<std::string> stored = textFromOutside(name, utf8);
  for (const teamEntry& candidate : teams.nameFileList())
    if (stored && candidate.name == *stored) {
      entry = &candidate;
      break;
    }
  if (entry == nullptr) {
    // Name the teams that are here: a wrong letter case or a typing slip is
    // the usual reason.
    err << "There is no team named \"" << name << "\" here.  ";
    const std::vector<std::string>& unreadable = teams.unreadableFiles();
    if (teams.nameFileList().empty() && unreadable.empty()) err << "There are no teams in this directory.";
    if (!teams.nameFileList().empty()) {
      err << "Teams: ";
      for (std::size_t i = 0; i < teams.nameFileList().size(); ++i)
        err << (i ? ", " : "") << textForOutside(teams.nameFileList()[i].name, utf8);
      err << ".";
    }
    // A team whose file cannot be read is no team that is not there.
    if (!unreadable.empty()) err << (teams.nameFileList().empty() ? "" : "  ") << teamFilesUnreadableText(unreadable);
    err << '\n';
    return false;
  }
  return team.openTeamFile(entry->fileName) == StoreResult::ok;
}

bool openTeamSeason(batchTeam& opened, const std::string& name, std::ostream& err, std::vector<gameFigures>& season) {
  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  if (!opened.open(name, err)) return false;
  return readSeasonFigures(*opened.games, season) && !sink.failed;
}
