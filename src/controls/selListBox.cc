#include "controls/selListBox.h"

#include <algorithm>

SelListBox::SelListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar, uint16_t aCount)
    : TListBox(bounds, aNumCols, aVScrollBar), count(std::min<uint16_t>(aCount, kMaxItems)) {}

bool SelListBox::isSelected(int item) const { return inRange(item) && selected[item] == 1; }

void SelListBox::toggleSelected(int item) {
  if (!inRange(item)) return;
  selected[item] = selected[item] == 1 ? 0 : 1;
}

void SelListBox::clearSelected(int item) {
  if (inRange(item)) selected[item] = 0;
}

void SelListBox::getSelData(uint16_t* dst) const { std::copy(selected.begin(), selected.begin() + count, dst); }

void SelListBox::itemReleased(int item) {
  if (item < 0 || item >= range) return;
  toggleSelected(item);
  drawView();
}

void SelListBox::handleEvent(TEvent& event) {
  if (event.what == evKeyDown && range > 0) {
    switch (event.keyDown.keyCode) {
      case kbIns:
      case U' ':
        toggleSelected(focused);
        drawView();
        clearEvent(event);
        return;
      case kbDel:
        clearSelected(focused);
        drawView();
        clearEvent(event);
        return;
      default: break;
    }
  }
  TListBox::handleEvent(event);
}
