#include "entry/gameDialog.h"

#include "controls/helpContexts.h"
#include "controls/tDateInputLine.h"
#include "entry/dialogRecord.h"
#include "entry/labelled.h"
#include "kit/button.h"
#include "kit/commands.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/radioButtons.h"

gameDialogData gameDialogData::fromItem(const scheduleItem& item) {
  gameDialogData data;
  data.date = item.getDateStr();
  data.location = item.getLocation();
  data.gameType = item.getGameType();
  data.opponent = item.getOpponent();
  return data;
}

TDataRecord gameDialogData::toRecord() const { return recordOf(*this); }

gameDialogData gameDialogData::fromRecord(const TDataRecord& record) { return dataOf<gameDialogData>(record); }

gameDialog makeGameDialog(gameDialogKind kind) {
  const bool adding = kind == gameDialogKind::add;
  gameDialog out;
  auto* d = new TDialog(TRect(17, 4, 63, 17), adding ? "Add Game to Schedule" : "Edit Game");
  d->helpCtx = adding ? hcAddGame : hcEditGame;

  insertLabelled(*d, new TDateInputLine(TRect(20, 4, 32, 5)), TRect(2, 4, 19, 5), "Date (MM/DD/YY):");
  d->insert(new TRadioButtons(TRect(5, 6, 18, 9), {"~H~ome", "~A~way", "~N~eutral"}));
  d->insert(new TRadioButtons(TRect(21, 6, 41, 9), {"~C~onference", "~N~onconference", "~T~ournament"}));
  d->insert(new TButton(TRect(10, 10, 20, 12), "~O~K", cmOK, bfNormal));
  d->insert(new TButton(TRect(26, 10, 36, 12), "~C~ancel", cmCancel, bfNormal));
  out.opponent = insertLabelled(*d, new TInputLine(TRect(13, 2, 43, 3), 30), TRect(2, 2, 12, 3), "Opponent:");

  out.dialog = d;
  return out;
}
