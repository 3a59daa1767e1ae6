#include "entry/playerDialog.h"

#include "entry/tNumInputLine.h"
#include "kit/button.h"
#include "kit/checkBoxes.h"
#include "kit/commands.h"
#include "kit/dialog.h"
#include "kit/inputLine.h"
#include "kit/label.h"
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

TDataRecord playerDialogData::toRecord() const {
  TDataRecord record;
  record.addText(lastName)
      .addWord(uniformNumber)
      .addWord(static_cast<std::uint16_t>(weight))
      .addWord(heightFeet)
      .addWord(heightInches)
      .addWord(grade)
      .addWord(positions)
      .addText(firstName);
  return record;
}

playerDialogData playerDialogData::fromRecord(const TDataRecord& record) {
  TDataReader in(record);
  playerDialogData data;
  data.lastName = in.nextText();
  data.uniformNumber = in.nextWord();
  data.weight = static_cast<std::int16_t>(in.nextWord());
  data.heightFeet = in.nextWord();
  data.heightInches = in.nextWord();
  data.grade = in.nextWord();
  data.positions = in.nextWord();
  data.firstName = in.nextText();
  return data;
}

playerDialog makePlayerDialog(playerDialogKind kind) {
  const bool adding = kind == playerDialogKind::add;
  playerDialog out;
  auto* d = new TDialog(TRect(12, 1, 67, 21), adding ? "Add Player to Roster" : "Edit Player Name");
  d->helpCtx = adding ? 33 : 37;

  out.lastName = new TInputLine(TRect(18, 4, 41, 5), 20);
  d->insert(out.lastName);
  d->insert(new TLabel(TRect(4, 4, 16, 5), "Last Name:", out.lastName));

  auto* uniform = new TNumInputLine(TRect(22, 6, 27, 7), 3, 0, 99);
  d->insert(uniform);
  d->insert(new TLabel(TRect(4, 6, 20, 7), "Uniform Number:", uniform));

  auto* weight = new TNumInputLine(TRect(44, 6, 50, 7), 4, 0, 999);
  d->insert(weight);
  d->insert(new TLabel(TRect(30, 6, 43, 7), "Weight(lbs):", weight));

  auto* feet = new TNumInputLine(TRect(19, 8, 23, 9), 2, 0, 9);
  d->insert(feet);
  d->insert(new TLabel(TRect(4, 8, 19, 9), "Height  Feet:", feet));

  auto* inches = new TNumInputLine(TRect(35, 8, 40, 9), 3, 0, adding ? 11 : 12);
  d->insert(inches);
  d->insert(new TLabel(TRect(26, 8, 34, 9), "Inches:", inches));

  auto* grade = new TRadioButtons(TRect(11, 11, 26, 15), {"~F~reshman", "S~o~phomore", "~J~unior", "~S~enior"});
  d->insert(grade);
  d->insert(new TLabel(TRect(11, 10, 24, 11), "Grade Level:", grade));

  auto* positions =
      new TCheckBoxes(TRect(30, 11, 44, 16), {"~I~nfield", "~O~utfield", "~P~itcher", "~C~atcher", "~D~H"});
  d->insert(positions);
  d->insert(new TLabel(TRect(30, 10, 45, 11), "Position(s):", positions));

  d->insert(new TButton(TRect(15, 17, 25, 19), "~O~K", cmOK, bfDefault));
  d->insert(new TButton(TRect(31, 17, 41, 19), "~C~ancel", cmCancel, bfNormal));

  out.firstName = new TInputLine(TRect(18, 2, 31, 3), 10);
  d->insert(out.firstName);
  d->insert(new TLabel(TRect(4, 2, 16, 3), "First Name:", out.firstName));

  out.dialog = d;
  return out;
}
