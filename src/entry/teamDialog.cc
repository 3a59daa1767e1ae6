#include "entry/teamDialog.h"

#include <memory>

#include "controls/tNumInputLine.h"
#include "entry/labelled.h"
#include "kit/button.h"
#include "kit/commands.h"
#include "kit/dataRecord.h"
#include "kit/deskTop.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
#include "kit/radioButtons.h"
#include "storage/messageSink.h"
#include "storage/slTmFile.h"

namespace {

// The dialog's controls in insertion order (its record: type, innings, name).
struct teamDialogParts {
  std::unique_ptr<TDialog> dialog;
  TInputLine* name = nullptr;
};

teamDialogParts makeTeamDialog(const std::string& title, std::uint16_t helpCtx) {
  teamDialogParts parts;
  parts.dialog = std::make_unique<TDialog>(TRect(15, 6, 64, 15), title);
  TDialog& d = *parts.dialog;
  d.helpCtx = helpCtx;
  insertLabelled(d, new TRadioButtons(TRect(2, 5, 16, 7), {"~B~aseball", "~S~oftball"}), TRect(2, 4, 13, 5),
                 "Team Type:");
  insertLabelled(d, new TNumInputLine(TRect(40, 4, 44, 5), 2, 1, 9), TRect(20, 4, 38, 5), "Innings Per Game:");
  d.insert(new TButton(TRect(19, 6, 29, 8), "~O~K", cmOK, bfDefault));
  d.insert(new TButton(TRect(35, 6, 45, 8), "~C~ancel", cmCancel, bfNormal));
  parts.name = insertLabelled(d, new TInputLine(TRect(14, 2, 43, 3), static_cast<int>(slTmFile::teamNameMax)),
                              TRect(2, 2, 13, 3), "Team Name:");
  return parts;
}

}  // namespace

std::uint16_t runTeamDialog(TDeskTop& deskTop, const std::string& title, std::uint16_t helpCtx, teamData& data,
                            const teamDataCheck& check, MessageSink& messages) {
  teamDialogParts parts = makeTeamDialog(title, helpCtx);
  TDialog& dialog = *parts.dialog;
  TDataRecord record;
  record.addWord(data.type).addWord(data.innings).addText(data.name);
  dialog.setRecord(record);
  // The dialog stays on the desktop, behind a refusal's message, between its runs.
  deskTop.insert(&dialog);
  std::uint16_t result = cmCancel;
  for (;;) {
    parts.name->select();
    parts.name->selectAll(true);  // typing replaces what was refused
    result = deskTop.execView(&dialog);
    if (result != cmOK) break;
    TDataRecord typed = dialog.record();
    teamData candidate{typed.word(0), typed.word(1), typed.text(2)};
    std::string refusal = check(candidate);
    if (refusal.empty()) {
      data = std::move(candidate);
      break;
    }
    messages.show(refusal, MessageKind::error, mbOK);
  }
  deskTop.remove(&dialog);
  return result;
}
