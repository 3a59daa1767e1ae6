#include "reports/batchTeam.h"

#include <ostream>

unsigned streamMessageSink::show(const std::string& text, MessageKind kind, unsigned buttons) {
  err << text << '\n';
  if (kind == MessageKind::error) failed = true;
  if (buttons & mbCancel) return answerCancel;
  if (buttons & mbNo) return answerNo;
  return answerOK;
}

int batchTeam::open(const std::string& name, std::ostream& err) {
  const teamEntry* entry = nullptr;
  for (const teamEntry& candidate : teams.nameFileList())
    if (candidate.name == name) {
      entry = &candidate;
      break;
    }
  if (entry == nullptr) {
    err << "There is no team named \"" << name << "\" here.\n";
    return 1;
  }
  if (team.openTeamFile(entry->fileName) != 0) return 1;
  games = std::make_unique<gameFileMgr>(team.getDirectory(), team.getTeamFileName(), team, currentGame);
  return 0;
}
