// The Game menu's schedule commands: adapters from the application's shared
// objects to the schedule commands of entry/.

#include "app/appState.h"
#include "app/statApp.h"
#include "app/tGameView.h"
#include "entry/gameCommands.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/messageSink.h"

namespace {

// Shows the open game's opponent (or "NONE") on the status line.
showGameName gameViewOf(appState& s) {
  return [&s](std::string_view text) {
    if (s.gameView != nullptr) s.gameView->update(text);
  };
}

}  // namespace

void StatApp::selectGame(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop == nullptr || !s.currentGFM) return;
  ::selectGame(*desktop, *s.currentGFM, s.currentGameFile, currentMessageSink(), gameViewOf(s));
}

void StatApp::addGame(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop == nullptr || !s.currentGFM) return;
  addGames(*desktop, *s.currentGFM, currentMessageSink(), gameViewOf(s));
}

void StatApp::editGame(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop == nullptr || !s.currentGFM) return;
  ::editGame(*desktop, *s.currentGFM, s.currentGameFile.get(), currentMessageSink(), gameViewOf(s));
}

void StatApp::removeGame(TDeskTop* desktop) {
  appState& s = appState::current();
  if (desktop == nullptr || !s.currentGFM) return;
  ::removeGame(*desktop, *s.currentGFM, s.currentGameFile, currentMessageSink(), gameViewOf(s));
}
