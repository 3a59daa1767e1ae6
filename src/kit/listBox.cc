/*
 * Shows a string list it does not own: range is the item count at the time of newList(), so a list
 * that has grown needs another call.
 */
#include "kit/listBox.h"

TListBox::TListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar)
    : TListViewer(bounds, aNumCols, nullptr, aVScrollBar) {}

void TListBox::newList(TStringList* aList) {
  list_ = aList;
  focused = 0;
  topItem = 0;
  // list_, focused and topItem are set first because setRange() already redraws from them.
  setRange(list_ ? static_cast<int>(list_->count()) : 0);
  if (range > 0) focusItem(0);
  drawView();
}

std::string TListBox::getText(int item, int maxLen) const {
  if (!list_ || item < 0 || static_cast<size_t>(item) >= list_->count() || maxLen <= 0) return "";
  const std::string& s = list_->at(static_cast<size_t>(item));
  return s.substr(0, static_cast<size_t>(maxLen));
}
