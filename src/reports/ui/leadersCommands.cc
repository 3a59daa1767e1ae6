#include "reports/ui/leadersCommands.h"

#include <vector>

#include "controls/pickers.h"
#include "kit/commands.h"
#include "reports/gameFigures.h"
#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/seasonLeadersReport.h"
#include "reports/ui/getFileName.h"
#include "reports/ui/leadersDialogs.h"
#include "reports/ui/unreadableGames.h"
#include "reports/ui/waitingNote.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"
#include "storage/reportMgr.h"
#include "storage/slTmFile.h"
#include "web/siteFiles.h"
#include "web/siteModel.h"
#include "web/sitePublish.h"

void seasonLeadersReport(reportSession& session) {
  if (refusedForUnreadableGames(session)) return;
  if (session.games.getScheduleList().empty()) {
    session.messages.show(session.games.noGamesText(), MessageKind::information, mbOK);
    return;
  }
  if (getLeadersRptSpec(session.desktop, session.settings, session.messages) != cmOK) return;
  const leadersOptions options = session.settings.getLeadersRpt().values();
  std::string fileName;
  if (options[leadersWord::file] != 0 && getFileName(session.desktop, session.messages, fileName) == cmCancel) return;
  schedList set;
  fillGameSet(session.games, options[leadersWord::games], set);
  if (options[leadersWord::games] == selectedGames && getGames(session.desktop, set, session.messages) != cmOK) return;
  std::vector<gameFigures> season;
  if (!readSeasonFigures(session.games, season)) return;  // the unreadable file has been told
  const seasonLeaders leaders = leadersOfSeason(session.team.getPlayerList(), session.team.getInnings(),
                                                gamesInSet(season, set), qualifiersOf(options));
  const std::string teamName = session.team.getTeamName();
  makeReport(session.output, destinationsOf(options), fileName, "Season Leaders Report",
             [&](std::ostream& out) { writeLeadersReport(out, options, teamName, leaders); });
}

void seasonWebPages(reportSession& session) {
  if (refusedForUnreadableGames(session)) return;
  if (session.games.getScheduleList().empty()) {
    session.messages.show(session.games.noGamesText(), MessageKind::information, mbOK);
    return;
  }
  std::string folder;
  const std::string teamName = session.team.getTeamName();
  if (getWebPagesSpec(session.desktop, session.settings, session.messages, teamName, folder) != cmOK) return;
  siteRequest request;
  request.qualifiers = qualifiersOf(session.settings.getLeadersRpt().values());
  request.boxScore = session.settings.getGmRpt().values();
  request.playerSeason = session.settings.getPSRpt().values();
  request.weights = session.settings.getRteRec().values();
  publishOutcome outcome;
  {
    waitingNote note(session.desktop);
    seasonSite site;
    if (!gatherSite(session.team, session.games, request, site)) return;  // told through the sink
    outcome = publishSite(folder, teamName, buildSite(site));
  }
  if (outcome.result != publishResult::written) {
    session.messages.show(outcome.message, MessageKind::error, mbOK);
    return;
  }
  session.messages.show(outcome.message.empty()
                            ? "The web pages are in \"" + folder + "\".  Open index.html there in a browser."
                            : outcome.message,
                        outcome.message.empty() ? MessageKind::information : MessageKind::warning, mbOK);
}
