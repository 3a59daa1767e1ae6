// The Team menu's Select, Add, Edit and Remove: each hands the session's
// shared objects to the command of entry/teamCommands.h; Pitching Rules
// hands the open team and the presets to entry/pitchingRulesEntry.h.

#include "app/appState.h"
#include "app/presetFolders.h"
#include "app/statApp.h"
#include "app/tGameView.h"
#include "app/tTeamView.h"
#include "entry/pitchingRulesEntry.h"
#include "entry/teamCommands.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"

namespace {

teamSession sessionOn(TDeskTop* desktop) {
  appState& s = appState::current();
  return teamSession{*desktop,
                     s.teamFileManager,
                     s.currentTeamFile,
                     s.currentGFM,
                     s.currentGameFile,
                     currentMessageSink(),
                     [&s](const std::string& name) {
                       if (s.teamView) s.teamView->update(name);
                     },
                     [&s](const std::string& name) {
                       if (s.gameView) s.gameView->update(name);
                     }};
}

}  // namespace

void StatApp::selectTeam(TDeskTop* desktop) {
  teamSession session = sessionOn(desktop);
  ::selectTeam(session);
}

void StatApp::addTeam(TDeskTop* desktop) {
  teamSession session = sessionOn(desktop);
  ::addTeam(session);
}

void StatApp::editTeam(TDeskTop* desktop) {
  teamSession session = sessionOn(desktop);
  ::editTeam(session);
}

void StatApp::removeTeam(TDeskTop* desktop) {
  teamSession session = sessionOn(desktop);
  ::removeTeam(session);
}

void StatApp::pitchingRules(TDeskTop* desktop) {
  appState& s = appState::current();
  if (!desktop || !s.currentTeamFile.teamExists()) return;
  choosePitchingRules(*desktop, s.currentTeamFile, readPitchPresets(pitchPresetFolders(s.helpDir, s.programDir)),
                      currentMessageSink());
}
