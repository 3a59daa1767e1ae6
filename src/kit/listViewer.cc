#include "kit/listViewer.h"

#include <algorithm>

#include "kit/group.h"
#include "kit/program.h"

bool TListViewer::showMarkers = false;

TListViewer::TListViewer(const TRect& bounds, int aNumCols, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar), numCols(std::max(1, aNumCols)) {
  options |= ofSelectable | ofFirstClick;
  eventMask |= evBroadcast | evMouseMove | evMouseAuto | evMouseWheel;
  if (vScrollBar) vScrollBar->setParams(0, 0, 0, std::max(1, size.y * numCols - 1), 1);
}

std::string TListViewer::getText(int, int) const { return ""; }

bool TListViewer::markersShown() const {
  return showMarkers || (TProgram::application && TProgram::application->screenMode() == smMono);
}

void TListViewer::setRange(int aRange) {
  range = std::max(0, aRange);
  if (focused >= range) focused = std::max(0, range - 1);
  if (topItem > focused) topItem = focused;
  updating_ = true;
  if (vScrollBar) vScrollBar->setParams(focused, 0, std::max(0, range - 1), std::max(1, perPage() - 1), 1);
  updating_ = false;
  drawView();
}

void TListViewer::focusItem(int item) {
  focused = item;
  updating_ = true;
  if (vScrollBar) vScrollBar->setValue(item);
  updating_ = false;
  if (size.y <= 0) {
    drawView();
    return;
  }
  if (item < topItem) {
    topItem = numCols == 1 ? item : item - item % size.y;
  } else if (item >= topItem + perPage()) {
    topItem = numCols == 1 ? item - size.y + 1 : item - item % size.y - size.y * (numCols - 1);
  }
  if (topItem < 0) topItem = 0;
  drawView();
}

void TListViewer::focusItemNum(int item) {
  if (range <= 0) return;
  focusItem(std::clamp(item, 0, range - 1));
}

void TListViewer::scrollLines(int lines) {
  if (range <= 0 || size.y <= 0 || lines == 0) return;
  int step = numCols == 1 ? lines : (lines > 0 ? size.y : -size.y);
  int lastTop = numCols == 1 ? range - size.y : ((range - 1) / size.y - numCols + 1) * size.y;
  int top = std::clamp(topItem + step, 0, std::max(0, lastTop));
  if (top == topItem) return;
  topItem = top;
  // Within the new page focusItem keeps topItem where it is.
  focusItem(std::clamp(focused, topItem, std::min(range, topItem + perPage()) - 1));
}

void TListViewer::selectItem(int) {
  if (owner) message(owner, evBroadcast, cmListItemSelected, this);
}

int TListViewer::itemAt(TPoint p) const {
  if (!getExtent().contains(p)) return -1;
  int col = p.x / colWidth();
  int item = topItem + col * size.y + p.y;
  return item < range ? item : -1;
}

void TListViewer::draw() {
  const bool active = getState(sfSelected) && getState(sfActive);
  const int indent = hScrollBar ? hScrollBar->value : 0;
  TDrawBuffer b(size.x);
  for (int row = 0; row < size.y; ++row) {
    for (int col = 0; col < numCols; ++col) drawCell(b, col * size.y + row + topItem, col, active, indent);
    writeLine(0, row, size.x, 1, b);
  }
}

void TListViewer::drawCell(TDrawBuffer& b, int item, int col, bool active, int indent) {
  const int cw = colWidth();
  const int x = col * cw;
  uint8_t color = getColor(active ? 1 : 2);
  char32_t left = U' ', right = U' ';
  if (item < range) {
    if (active && item == focused) {
      color = getColor(3);
      left = U'►';
      right = U'◄';
    } else if (isSelected(item)) {
      color = getColor(4);
      left = U'»';
      right = U'«';
    }
  }
  b.moveChar(x, U' ', color, cw);
  if (item < range) {
    std::string text = getText(item, cw + indent);
    text = indent < static_cast<int>(text.size()) ? text.substr(static_cast<size_t>(indent)) : "";
    b.moveStr(x + 1, text, color, cw - 2);
    if (markersShown()) {
      b.putChar(x, left);
      b.putChar(x + cw - 2, right);
    }
  } else if (item == 0 && col == 0) {
    b.moveStr(x + 1, "<empty>", getColor(1), cw - 2);
  }
  b.moveChar(x + cw - 1, U'│', getColor(5), 1);
}

void TListViewer::trackMouse(TEvent& event) {
  TEvent e = event;
  bool dbl = event.mouse.doubleClick;
  int first = itemAt(mouseLocal(e));
  if (first >= 0) focusItem(first);
  for (;;) {
    bool down = mouseEvent(e, evMouseMove | evMouseAuto);
    if (!down) {
      int released = itemAt(mouseLocal(e));
      if (released >= 0 && released != focused) focusItem(released);
      itemReleased(released);
      break;
    }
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
  if (dbl && first >= 0 && first == focused) selectItem(focused);
}

void TListViewer::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    trackMouse(event);
    clearEvent(event);
    return;
  }
  if (event.what == evMouseWheel) {
    scrollLines(event.mouse.wheel == mwUp ? -kWheelLines : kWheelLines);
    clearEvent(event);
    return;
  }
  if (event.what == evKeyDown) {
    if (takeKey(event.keyDown.keyCode)) clearEvent(event);
    return;
  }
  if (event.what == evBroadcast) scrollBarMessage(event);
}

bool TListViewer::takeKey(TKey key) {
  int item = focused;
  switch (key) {
    case U' ':
      if (range > 0) selectItem(focused);
      return true;
    case kbUp: item = focused - 1; break;
    case kbDown: item = focused + 1; break;
    case kbRight:
      if (numCols <= 1) return false;
      item = focused + size.y;
      break;
    case kbLeft:
      if (numCols <= 1) return false;
      item = focused - size.y;
      break;
    case kbPgDn: item = focused + perPage(); break;
    case kbPgUp: item = focused - perPage(); break;
    case kbHome: item = topItem; break;
    case kbEnd: item = topItem + perPage() - 1; break;
    case kbCtrlPgDn: item = range - 1; break;
    case kbCtrlPgUp: item = 0; break;
    default: return false;
  }
  focusItemNum(item);
  return true;
}

void TListViewer::scrollBarMessage(const TEvent& event) {
  void* from = event.message.infoPtr;
  if (!from || (from != vScrollBar && from != hScrollBar)) return;
  if (event.message.command == cmScrollBarClicked && (options & ofSelectable)) {
    focus();
  } else if (event.message.command == cmScrollBarChanged && !updating_) {
    if (from == vScrollBar) focusItemNum(vScrollBar->value);
    else drawView();
  }
}

void TListViewer::changeBounds(const TRect& bounds) {
  TView::changeBounds(bounds);
  if (vScrollBar) vScrollBar->setStep(std::max(1, perPage() - 1), 1);
  if (range > 0) focusItem(focused);
}

void TListViewer::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & (sfSelected | sfActive)) drawView();
}
