// The Enter menu: the game's score, its scorebook (play by play), its box
// score, the opponent's totals, the four groups of player statistics and
// the pitch counts, each for the selected game of the open team.

#include "app/appState.h"
#include "app/statApp.h"
#include "controls/helpContexts.h"
#include "controls/pickers.h"
#include "entry/boxScoreEntry.h"
#include "entry/gameScoreEntry.h"
#include "entry/opponentStatsEntry.h"
#include "entry/pitchCountsEntry.h"
#include "entry/playerStatsEntry.h"
#include "entry/scorebook/scorebookEntry.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"

namespace {

// The four player statistics commands share one loop over the roster.
void enterStats(statGroup group, TDeskTop* desktop) {
  appState& s = appState::current();
  if (!desktop || !s.currentGameFile || !s.currentGFM) return;
  auto choose = [desktop](const std::vector<std::string>& names, const std::set<std::string>& entered,
                          const char* title, std::uint16_t helpCtx,
                          std::string& chosen) { return getPlayer(*desktop, names, title, helpCtx, chosen, entered); };
  enterPlayerStats(group, *desktop, *s.currentGameFile, s.currentTeamFile, *s.currentGFM, choose);
}

}  // namespace

void StatApp::enterGameScore(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop && s.currentGameFile) getGameScore(*desktop, *s.currentGameFile, s.currentTeamFile);
}

void StatApp::enterScorebook(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop && s.currentGameFile && s.currentGFM)
    ::enterScorebook(*desktop, *s.currentGameFile, s.currentTeamFile, *s.currentGFM, currentMessageSink());
}

void StatApp::enterBoxScore(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop && s.currentGameFile && s.currentGFM)
    getBoxScore(*desktop, *s.currentGameFile, s.currentTeamFile, *s.currentGFM, currentMessageSink());
}

void StatApp::enterOpntStats(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop && s.currentGameFile) getOpntStats(*desktop, *s.currentGameFile);
}

void StatApp::enterHittingStats(TDeskTop* desktop) { enterStats(statGroup::hitting, desktop); }
void StatApp::enterFieldingStats(TDeskTop* desktop) { enterStats(statGroup::fielding, desktop); }
void StatApp::enterPitchingStats(TDeskTop* desktop) { enterStats(statGroup::pitching, desktop); }
void StatApp::enterCatchingStats(TDeskTop* desktop) { enterStats(statGroup::catching, desktop); }

void StatApp::enterPitchCounts(TDeskTop* desktop) {
  appState& s = appState::current();
  if (!desktop || !s.currentGameFile || !s.currentGFM) return;
  auto choose = [desktop](const std::vector<std::string>& names, const std::set<std::string>& pitchers,
                          std::string& chosen) {
    return getPlayer(*desktop, names, "Select Pitcher", hcPitchCounts, chosen, pitchers, pickerOpensOn::firstMarked);
  };
  ::enterPitchCounts(*desktop, *s.currentGameFile, s.currentTeamFile, *s.currentGFM, currentMessageSink(), choose);
}
