#include "batch/batchTeam.h"

#include <optional>
#include <ostream>

#include "batch/batchFlags.h"
#include "batch/nameMatch.h"

unsigned streamMessageSink::show(const std::string& text, MessageKind kind, unsigned buttons) {
  diagnostic(err) << text << '\n';
  if (kind == MessageKind::error) {
    failed = true;
    ++errorCount;
  }
  return mostCautiousAnswer(buttons);
}

unsigned streamMessageSink::showAbout(const std::string& path, const std::string& text, MessageKind kind,
                                      unsigned buttons) {
  const std::size_t slash = path.rfind('/');
  return show((slash == std::string::npos ? path : path.substr(slash + 1)) + ": " + text, kind, buttons);
}

namespace {

// "Teams: Hawks, Owls." or that there are none.
std::string teamsHere(teamFileMgr& teams, bool utf8) {
  const std::vector<teamEntry>& entries = teams.nameFileList();
  const std::vector<std::string>& unreadable = teams.unreadableFiles();
  if (entries.empty() && unreadable.empty()) return "There are no teams in this directory.";
  std::string text;
  if (!entries.empty()) {
    text = "Teams: ";
    for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? ", " : "") + textForOutside(entries[i].name, utf8);
    text += ".";
  }
  // A team whose file cannot be read is no team that is not there.
  if (!unreadable.empty()) text += (text.empty() ? "" : "  ") + teamFilesUnreadableText(unreadable);
  return text;
}

}  // namespace

std::string batchTeam::nameTheTeam() { return "Name the team with --team.  " + teamsHere(teams, utf8); }

teamOpening batchTeam::openNamed(const std::optional<std::string>& name, std::ostream& err, gameScan scan) {
  const teamOpening opening = openTeamOnly(name, err);
  if (opening == teamOpening::opened) openGames(scan);
  return opening;
}

void batchTeam::openGames(gameScan scan) {
  games = std::make_unique<gameFileMgr>(team.getDirectory(), team.getTeamFileName(), team, currentGame, scan);
}

teamOpening batchTeam::openTeamOnly(const std::optional<std::string>& name, std::ostream& err) {
  for (const std::string& notice : settled) diagnostic(err) << textForOutside(notice, utf8) << '\n';
  settled.clear();
  const std::vector<teamEntry>& entries = teams.nameFileList();
  std::optional<std::size_t> found;
  if (!name) {
    if (entries.size() == 1) found = 0;
    else if (!entries.empty()) return teamOpening::unnamed;
  } else if (std::optional<std::string> stored = argumentFromOutside(*name)) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const teamEntry& entry : entries) names.push_back(entry.name);
    found = matchName(names, *stored);
  }
  if (!found) {
    // Name the teams that are here: a typing slip is the usual reason.
    diagnostic(err);
    if (name) err << "There is no team named \"" << *name << "\" here.  ";
    err << teamsHere(teams, utf8) << '\n';
    return teamOpening::refused;
  }
  return team.openTeamFile(entries[*found].fileName) == StoreResult::ok ? teamOpening::opened : teamOpening::refused;
}

teamOpening openTeamSeason(batchTeam& opened, const std::optional<std::string>& name, std::ostream& err,
                           std::vector<gameFigures>& season) {
  streamMessageSink sink(err);
  ScopedMessageSink guard(sink);
  const teamOpening opening = opened.openNamed(name, err);
  if (opening != teamOpening::opened) return opening;
  return readSeasonFigures(*opened.games, season) && !sink.failed ? teamOpening::opened : teamOpening::refused;
}
