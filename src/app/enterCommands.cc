// The Enter menu: the game's score, the opponent's totals and the four
// groups of player statistics, each for the selected game of the open team.

#include "app/appState.h"
#include "app/statApp.h"
#include "entry/gameScoreEntry.h"
#include "entry/opponentStatsEntry.h"
#include "storage/gameFile.h"

void StatApp::enterGameScore(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop && s.currentGameFile) getGameScore(*desktop, *s.currentGameFile, s.currentTeamFile);
}

void StatApp::enterOpntStats(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop && s.currentGameFile) getOpntStats(*desktop, *s.currentGameFile);
}
