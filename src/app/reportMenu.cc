// The report commands of the Report, Game and Player menus: each hands the
// shared objects to its command in reports/ui/.

#include <memory>

#include "app/appState.h"
#include "app/statApp.h"
#include "records/textEncoding.h"
#include "reports/ui/leadersCommands.h"
#include "reports/ui/pitchReportCommands.h"
#include "reports/ui/printerCommand.h"
#include "reports/ui/reportCommands.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"

namespace {

// Runs `command` with a session over the application state. The printer
// command is made only for this run.
template <typename Command>
void runReportCommand(TDeskTop* desktop, Command command) {
  appState& shared = appState::current();
  if (desktop == nullptr || !shared.currentGFM) return;
  std::unique_ptr<commandRunner> printer = systemPrinter();
  reportOutputContext output{
      *desktop,      *printer, currentMessageSink(), shared.currentTeamFile.getDirectory(), shared.reportWindow,
      localeIsUtf8()};
  reportSession session{*desktop,           shared.rptMgr, currentMessageSink(), shared.currentTeamFile,
                        *shared.currentGFM, output};
  gameFileMgr::reportScope oneReport(*shared.currentGFM);
  command(session, shared);
}

}  // namespace

void StatApp::displayRoster(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState&) { ::displayRoster(s); });
}

void StatApp::displaySched(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState&) { ::displaySched(s); });
}

void StatApp::teamGameReport(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState& shared) {
    if (shared.currentGameFile) ::teamGameReport(s, *shared.currentGameFile);
  });
}

void StatApp::teamSeasonGmRpt(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState&) { ::teamSeasonGmRpt(s); });
}

void StatApp::teamSeasonReport(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState&) { ::teamSeasonReport(s); });
}

void StatApp::playerSeasonReport(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState&) { ::playerSeasonReport(s); });
}

void StatApp::seasonLeadersReport(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState&) { ::seasonLeadersReport(s); });
}

void StatApp::seasonWebPages(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState&) { ::seasonWebPages(s); });
}

void StatApp::pitcherAvailabilityReport(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState&) { ::pitcherAvailabilityReport(s); });
}

void StatApp::pitchCountSheetReport(TDeskTop* desktop) {
  runReportCommand(desktop, [](reportSession& s, appState& shared) {
    if (shared.currentGameFile) ::pitchCountSheetReport(s, *shared.currentGameFile);
  });
}
