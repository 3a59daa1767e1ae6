// The Player menu's roster commands: adapters from the application's shared
// objects to the roster commands of entry/.

#include "app/appState.h"
#include "app/statApp.h"
#include "entry/playerCommands.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"

void StatApp::addPlayer(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop == nullptr || !s.currentGFM) return;
  addPlayers(*desktop, s.currentTeamFile, *s.currentGFM, currentMessageSink());
}

void StatApp::editPlayerName(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop == nullptr || !s.currentGFM) return;
  editPlayer(*desktop, s.currentTeamFile, *s.currentGFM, currentMessageSink());
}

void StatApp::removePlayer(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop == nullptr || !s.currentGFM) return;
  ::removePlayer(*desktop, s.currentTeamFile, *s.currentGFM, currentMessageSink());
}
