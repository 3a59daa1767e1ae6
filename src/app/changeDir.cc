// Team | Change Dir: the kit's change-directory dialog. The dialog itself
// changes the working directory when the coach confirms and reports a
// directory it cannot change to. Afterwards what a change cut short left in
// the directory is put right (and told), and the team directory lists the
// teams of whatever directory is current; the open team, its games and the
// open game keep the directory they were opened from.

#include "app/appState.h"
#include "app/statApp.h"
#include "controls/helpContexts.h"
#include "kit/chDirDialog.h"
#include "kit/deskTop.h"
#include "storage/interruptedChanges.h"
#include "storage/messageSink.h"

namespace {

// The name line's history list.
constexpr uint16_t kChangeDirHistory = 204;

}  // namespace

void StatApp::changeDir(TDeskTop* desktop) {
  auto* dialog = new TChDirDialog(cdNormal, kChangeDirHistory);
  dialog->helpCtx = hcChangeDir;
  desktop->execView(dialog);
  delete dialog;
  for (const std::string& notice : undoInterruptedChanges(".")) showMessage(notice, MessageKind::information, mbOK);
  appState::current().teamFileManager.markListsStale();
}
