#include "app/appState.h"

#include <cassert>

#include "app/startupDir.h"
#include "storage/gameFile.h"
#include "storage/gameFileMgr.h"
#include "storage/interruptedChanges.h"

namespace {
appState* installed = nullptr;
}  // namespace

appState::appState(const std::string& startupDir, std::string aProgramDir)
    : helpDir(trimHelpDir(startupDir)),
      programDir(std::move(aProgramDir)),
      startNotices(undoInterruptedChanges(".")),
      currentTeamFile(),
      rptMgr(helpDir),
      teamFileManager(currentTeamFile) {
  assert(installed == nullptr && "one appState at a time");
  installed = this;
}

appState::~appState() {
  if (installed == this) installed = nullptr;
}

appState& appState::current() {
  assert(installed && "no appState");
  return *installed;
}

bool appState::exists() { return installed != nullptr; }
