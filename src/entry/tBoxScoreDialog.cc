#include "entry/tBoxScoreDialog.h"

#include "entry/tBoxScoreGrid.h"

TBoxScoreDialog::TBoxScoreDialog(const TRect& bounds, const std::string& aTitle, boxScoreSheet& sheet,
                                 const std::string& teamName)
    : TDialog(bounds, aTitle) {
  grid_ = new TBoxScoreGrid(TRect(1, 1, size.x - 1, size.y - 1), sheet, teamName);
  grid_->growMode = gfGrowHiX | gfGrowHiY;
  insert(grid_);
}

void TBoxScoreDialog::pressOK() {
  if (grid_->commitEdit()) endModal(cmOK);
}
