#pragma once
// The player dialog of Add Player and Edit Player, and the record it
// exchanges: last name, uniform number, weight, feet, inches, grade,
// positions and first name, in the insertion order of their controls.

#include <cstdint>
#include <string>

#include "kit/dataRecord.h"
#include "records/playerNmGr.h"

class TDialog;
class TInputLine;

struct playerDialogData {
  std::string lastName;
  std::uint16_t uniformNumber = 0;
  std::int16_t weight = 0;
  std::uint16_t heightFeet = 0;
  std::uint16_t heightInches = 0;
  std::uint16_t grade = 3;  // Senior
  std::uint16_t positions = 0;
  std::string firstName;

  // The fields of an entry (its flags are not part of the dialog).
  static playerDialogData fromEntry(const playerNmGr& entry);
  // A roster entry with these fields, active and without statistics.
  playerNmGr toEntry() const;

  TDataRecord toRecord() const;
  static playerDialogData fromRecord(const TDataRecord& record);

  // The fields in the insertion order of their controls.
  template <class Self, class Visit>
  static void eachField(Self& self, Visit&& visit) {
    visit(self.lastName);
    visit(self.uniformNumber);
    visit(self.weight);
    visit(self.heightFeet);
    visit(self.heightInches);
    visit(self.grade);
    visit(self.positions);
    visit(self.firstName);
  }
};

enum class playerDialogKind { add, edit };

// The dialog and the two name lines a refusal sends the focus to; the
// lines belong to the dialog, the dialog to the caller.
struct playerDialog {
  TDialog* dialog = nullptr;
  TInputLine* lastName = nullptr;
  TInputLine* firstName = nullptr;
};

// "Add Player to Roster" (hcAddPlayer, inches 0 to 11) or "Edit Player Name"
// (hcEditPlayer, inches 0 to 12), with the first-name line focused.
playerDialog makePlayerDialog(playerDialogKind kind);
