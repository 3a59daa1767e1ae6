#pragma once
// TStatDialog: a statistics dialog made from its layout (statDialogLayout.h):
// the centred name line, the captions, one numeric field per slot with its
// label (the field first, the label linked to it), the radio groups, and an
// OK button that is not the default (Enter in a field never stores) beside
// Cancel.
//
// Its data record is one word per field in layout order, then one per radio
// group (the chosen item).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entry/checks/statChecks.h"
#include "entry/statDialogLayout.h"
#include "kit/dialog.h"

class TDeskTop;
class TNumInputLine;

class TStatDialog : public TDialog {
 public:
  // `name` is the player's display name or the opponent's name.
  TStatDialog(const statDialogLayout& layout, const std::string& name);

  // Focuses the field of `slot` (the first field when the layout has none).
  void focusSlot(std::size_t slot);
  void focusFirstField();
  // Where the box of `failure`'s message goes on `desktop`: where it hides
  // the fewest of the fields the message names.
  TRect messageBounds(const checkFailure& failure, const TDeskTop& desktop) const;

  const statDialogLayout& layout() const { return layout_; }

 private:
  const statDialogLayout& layout_;
  std::vector<TNumInputLine*> fields_;
};

// The words a dialog shows or gave back, and the check they must pass.
using wordCheck = std::function<std::optional<checkFailure>(const std::vector<std::uint16_t>& words)>;

// Loads `words` into the dialog, focuses the first field and runs it on the
// desktop until Cancel or an OK whose words pass `check`. A failure focuses
// its field, shows its message in an error box that leaves the fields it
// names in view, and runs the dialog again with what was typed. Returns cmOK (with `words` read back) or cmCancel
// (words unchanged).
std::uint16_t runStatDialog(TDeskTop& desktop, TStatDialog& dialog, std::vector<std::uint16_t>& words,
                            const wordCheck& check);
