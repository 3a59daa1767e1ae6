/*
 * Asks the game directory which files are unreadable and, if there are some, names them all in one
 * error box and tells the calling command to stop.
 */
#include "reports/ui/unreadableGames.h"

#include <string>
#include <vector>

#include "records/proseList.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"

namespace {

// The refusal, naming every file of |paths| without its directory.
std::string unreadableGamesText(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  names.reserve(paths.size());
  // For "a/b.SLG" the slash is at 1 and the name starts at 2; without a slash, npos + 1 wraps to 0
  // and keeps the whole path.
  for (const std::string& path : paths) names.push_back(path.substr(path.rfind('/') + 1));
  return std::string("The report was not made: the game ") + (paths.size() == 1 ? "file " : "files ") +
         proseList(names) + " could not be read.  Check the disk.";
}

}  // namespace

bool refusedForUnreadableGames(reportSession& session) {
  const std::vector<std::string>& unreadable = session.games.unreadableGamesToName();
  if (unreadable.empty()) return false;
  session.messages.show(unreadableGamesText(unreadable), MessageKind::error, mbOK);
  return true;
}
