#include "entry/selListBox.h"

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

int SelListBox::trackMouse(TEvent& event) {
  TEvent e = event;
  int first = itemAt(mouseLocal(e));
  if (first >= 0) focusItem(first);
  while (mouseEvent(e, evMouseMove | evMouseAuto)) {
    TPoint p = mouseLocal(e);
    int item = itemAt(p);
    if (item >= 0) {
      if (item != focused) focusItem(item);
    } else if (range > 0) {
      if (p.y < 0) focusItemNum(focused - 1);
      else if (p.y >= size.y) focusItemNum(focused + 1);
      else if (numCols > 1 && p.x < 0) focusItemNum(focused - size.y);
      else if (numCols > 1 && p.x >= size.x) focusItemNum(focused + size.y);
    }
  }
  // `e` is the release now.
  return itemAt(mouseLocal(e));
}

void SelListBox::handleEvent(TEvent& event) {
  if (event.what == evMouseDown) {
    TView::handleEvent(event);  // the click that selects the list, as in any view
    if (event.what != evMouseDown) return;
    bool dbl = event.mouse.doubleClick;
    int released = trackMouse(event);
    if (released >= 0 && released < range) {
      focusItem(released);
      toggleSelected(released);
      drawView();
      if (dbl) selectItem(focused);
    }
    clearEvent(event);
    return;
  }
  if (event.what == evKeyDown && range > 0) {
    switch (event.keyDown.keyCode) {
      case kbIns:
        toggleSelected(focused);
        drawView();
        clearEvent(event);
        return;
      case kbDel:
        clearSelected(focused);
        drawView();
        clearEvent(event);
        return;
      default:
        break;
    }
  }
  TListBox::handleEvent(event);
}
