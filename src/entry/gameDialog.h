#pragma once
// The game dialog of Add Game and Edit Game, and the record it exchanges:
// date, location, game type and opponent, in the insertion order of their
// controls.

#include <cstdint>
#include <string>

#include "kit/dataRecord.h"
#include "records/scheduleItem.h"

class TDialog;
class TInputLine;

struct gameDialogData {
  std::string date;  // MM/DD/YY or MM/DD/YYYY as typed
  std::uint16_t location = locHome;
  std::uint16_t gameType = gameConference;
  std::string opponent;  // up to 30 characters; the schedule keeps 26

  // The fields of a scheduled game: its date without leading zeros.
  static gameDialogData fromItem(const scheduleItem& item);
  scheduleItem toItem() const { return scheduleItem(date, opponent, location, gameType); }

  TDataRecord toRecord() const;
  static gameDialogData fromRecord(const TDataRecord& record);

  // The fields in the insertion order of their controls.
  template <class Self, class Visit>
  static void eachField(Self& self, Visit&& visit) {
    visit(self.date);
    visit(self.location);
    visit(self.gameType);
    visit(self.opponent);
  }
};

enum class gameDialogKind { add, edit };

// The dialog and its opponent line; the line belongs to the dialog, the
// dialog to the caller.
struct gameDialog {
  TDialog* dialog = nullptr;
  TInputLine* opponent = nullptr;
};

// "Add Game to Schedule" (hcAddGame) or "Edit Game" (hcEditGame), with the
// opponent line focused. OK is not the default button, so Enter typed in a
// field never confirms the dialog.
gameDialog makeGameDialog(gameDialogKind kind);
