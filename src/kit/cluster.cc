#include "kit/cluster.h"

#include <algorithm>
#include <cctype>

#include "kit/group.h"
#include "kit/hotKey.h"

TCluster::TCluster(const TRect& bounds, std::vector<std::string> aItems) : TView(bounds), items(std::move(aItems)) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  state |= sfCursorVis;
}

int TCluster::column(int item) const {
  int rows = std::max(1, size.y);
  int x = 0;
  int col = item / rows;
  for (int c = 0; c < col; ++c) {
    int w = 0;
    for (int i = c * rows; i < std::min(itemCount(), (c + 1) * rows); ++i) w = std::max(w, cstrLen(items[i]));
    x += w + 6;
  }
  return x;
}

int TCluster::findSel(TPoint p) const {
  if (!getExtent().contains(p)) return -1;
  int rows = std::max(1, size.y);
  for (int i = 0; i < itemCount(); ++i) {
    int x = column(i);
    int next = (i / rows + 1) * rows < itemCount() ? column((i / rows + 1) * rows) : size.x;
    if (p.y == i % rows && p.x >= x && p.x < next) return i;
  }
  return -1;
}

void TCluster::drawBox(const char32_t* icon, char32_t marker) {
  uint8_t normal = getColor(getState(sfDisabled) ? 4 : 1);
  uint8_t focusedColor = getColor(2);
  uint8_t hot = getState(sfDisabled) ? normal : getColor(3);
  int rows = std::max(1, size.y);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b(size.x);
    b.moveChar(0, U' ', normal, size.x);
    for (int i = y; i < itemCount(); i += rows) {
      int x = column(i);
      bool cur = i == sel && getState(sfFocused);
      uint8_t color = cur ? focusedColor : normal;
      int next = (i / rows + 1) * rows < itemCount() ? column((i / rows + 1) * rows) : size.x;
      int w = next - x;
      b.moveChar(x, U' ', color, w);
      for (int k = 0; k < 5; ++k) b.moveChar(x + k, icon[k], 0, 1);
      if (mark(i)) b.putChar(x + 2, marker);
      // The focused item keeps its hot letter highlighted.
      b.moveCStr(x + 5, items[i], color, hot);
    }
    writeLine(0, y, size.x, 1, b);
  }
  if (sel >= 0 && sel < itemCount()) setCursor(column(sel) + 2, sel % rows);
}

void TCluster::draw() {}

void TCluster::setData(TDataReader& record) {
  value = record.nextWord();
  drawView();
}

void TCluster::moveSel(int to) {
  int n = itemCount();
  if (n == 0) return;
  sel = ((to % n) + n) % n;
  movedTo(sel);
  drawView();
}

void TCluster::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (getState(sfDisabled)) return;
  switch (event.what) {
    case evMouseDown:
      trackClick(event);
      clearEvent(event);
      break;
    case evKeyDown:
      if (movedByKey(event.keyDown.keyCode) || pressedByHotKey(event.keyDown.keyCode)) clearEvent(event);
      break;
    default: break;
  }
}

void TCluster::trackClick(const TEvent& down) {
  int start = findSel(mouseLocal(down));
  TEvent e = down;
  while (mouseEvent(e, evMouseMove | evMouseAuto)) {
    int i = findSel(mouseLocal(e));
    if (i >= 0 && i == start && i != sel) {
      sel = i;
      drawView();
    }
  }
  int end = findSel(mouseLocal(e));
  if (end >= 0 && end == start) {
    sel = end;
    press(end);
    drawView();
  }
}

bool TCluster::movedByKey(TKey k) {
  if (!getState(sfFocused) || !owner || owner->phase != TGroup::phFocused) return false;
  int rows = std::max(1, size.y);
  switch (k) {
    case kbUp: moveSel(sel - 1); return true;
    case kbDown: moveSel(sel + 1); return true;
    case kbLeft:
      if (sel - rows >= 0) moveSel(sel - rows);
      return true;
    case kbRight:
      if (sel + rows < itemCount()) moveSel(sel + rows);
      return true;
    case ' ':
      press(sel);
      drawView();
      return true;
    default: return false;
  }
}

bool TCluster::pressedByHotKey(TKey k) {
  char alt = getAltChar(k);
  bool plainAllowed = getState(sfFocused) || (owner && owner->phase == TGroup::phPostProcess);
  for (int i = 0; i < itemCount(); ++i) {
    char c = hotKey(items[i]);
    if (!c) continue;
    bool hit = (alt && alt == c) || (plainAllowed && isCharKey(k) && std::toupper(static_cast<int>(k)) == c);
    if (!hit) continue;
    if (focus()) {
      sel = i;
      movedTo(i);
      press(i);
      drawView();
    }
    return true;
  }
  return false;
}

TView* TCluster::hotLetterTarget(char c) {
  if (!c || getState(sfDisabled)) return nullptr;
  for (const std::string& item : items)
    if (hotKey(item) == c) return this;
  return nullptr;
}
