#pragma once
// TBoxScoreDialog: the box-score grid in a dialog as large as the desktop,
// titled with the game. It has no buttons: F2 (cmPressOK) stores, as in
// every dialog, once the cell being typed is taken; Esc leaves.

#include <string>

#include "kit/dialog.h"

class TBoxScoreGrid;
class boxScoreSheet;

class TBoxScoreDialog : public TDialog {
 public:
  // `bounds` on the desktop; `sheet` must outlive the dialog.
  TBoxScoreDialog(const TRect& bounds, const std::string& aTitle, boxScoreSheet& sheet, const std::string& teamName);

  bool pressesOK() const override { return true; }
  void pressOK() override;

  TBoxScoreGrid& grid() { return *grid_; }

 private:
  TBoxScoreGrid* grid_;
};
