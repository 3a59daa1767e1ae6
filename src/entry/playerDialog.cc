#include "entry/playerDialog.h"

#include "controls/helpContexts.h"
#include "controls/tNumInputLine.h"
#include "entry/dialogRecord.h"
#include "entry/labelled.h"
#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/commands.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/radioButtons.h"

playerDialogData playerDialogData::fromEntry(const playerNmGr& entry) {
  playerDialogData data;
  data.lastName = entry.getLastName();
  data.uniformNumber = entry.uniformNumber;
  data.weight = entry.weight;
  data.heightFeet = entry.heightFeet;
  data.heightInches = entry.heightInches;
  data.grade = entry.grade;
  data.positions = entry.positions;
  data.firstName = entry.getFirstName();
  return data;
}

playerNmGr playerDialogData::toEntry() const {
  return playerNmGr(lastName, firstName, uniformNumber, heightFeet, heightInches, weight, grade, positions);
}

TDataRecord playerDialogData::toRecord() const { return recordOf(*this); }

playerDialogData playerDialogData::fromRecord(const TDataRecord& record) { return dataOf<playerDialogData>(record); }

playerDialog makePlayerDialog(playerDialogKind kind) {
  const bool adding = kind == playerDialogKind::add;
  playerDialog out;
  auto* d = new TDialog(TRect(12, 1, 67, 21), adding ? "Add Player to Roster" : "Edit Player Name");
  d->helpCtx = adding ? hcAddPlayer : hcEditPlayer;

  out.lastName = insertLabelled(*d, new TInputLine(TRect(18, 4, 41, 5), 20), TRect(4, 4, 16, 5), "Last Name:");
  insertLabelled(*d, new TNumInputLine(TRect(22, 6, 27, 7), 3, 0, 99), TRect(4, 6, 20, 7), "Uniform Number:");
  insertLabelled(*d, new TNumInputLine(TRect(44, 6, 50, 7), 4, 0, 999), TRect(30, 6, 43, 7), "Weight(lbs):");
  insertLabelled(*d, new TNumInputLine(TRect(19, 8, 23, 9), 2, 0, 9), TRect(4, 8, 19, 9), "Height  Feet:");
  insertLabelled(*d, new TNumInputLine(TRect(35, 8, 40, 9), 3, 0, adding ? 11 : 12), TRect(26, 8, 34, 9), "Inches:");
  insertLabelled(*d, new TRadioButtons(TRect(11, 11, 26, 15), {"~F~reshman", "S~o~phomore", "~J~unior", "~S~enior"}),
                 TRect(11, 10, 24, 11), "Grade Level:");
  insertLabelled(*d,
                 new TCheckBoxes(TRect(30, 11, 44, 16), {"~I~nfield", "~O~utfield", "~P~itcher", "~C~atcher", "~D~H"}),
                 TRect(30, 10, 45, 11), "Position(s):");

  d->insert(new TButton(TRect(15, 17, 25, 19), "~O~K", cmOK, bfDefault));
  d->insert(new TButton(TRect(31, 17, 41, 19), "~C~ancel", cmCancel, bfNormal));

  out.firstName = insertLabelled(*d, new TInputLine(TRect(18, 2, 31, 3), 10), TRect(4, 2, 16, 3), "First Name:");

  out.dialog = d;
  return out;
}
