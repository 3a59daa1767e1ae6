#include "kit/dirListBox.h"

#include "kit/inputLine.h"

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* aVScrollBar) : TListBox(bounds, 1, aVScrollBar) {}

void TDirListBox::newDirectory(const std::string& dir) {
  items_ = directoryTree(dir);
  texts_.removeAll();
  int current = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const TDirItem& d = items_[i];
    // Two cells per level; the tree lines are drawn over the last two.
    texts_.insert(std::string(static_cast<size_t>(2 * d.level), ' ') + d.name);
    if (d.current) current = static_cast<int>(i);
  }
  newList(&texts_);
  focusItem(current);
}

std::string TDirListBox::focusedPath() const {
  if (focused < 0 || static_cast<size_t>(focused) >= items_.size()) return "";
  return items_[static_cast<size_t>(focused)].path;
}

void TDirListBox::focusItem(int item) {
  TListBox::focusItem(item);
  if (link && getState(sfSelected) && static_cast<size_t>(item) < items_.size()) {
    link->setText(items_[static_cast<size_t>(item)].path);
    link->selectAll(false);
    link->drawView();
  }
}

void TDirListBox::handleEvent(TEvent& event) {
  if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter && range > 0) {
    selectItem(focused);
    clearEvent(event);
    return;
  }
  TListBox::handleEvent(event);
}

void TDirListBox::draw() {
  TListBox::draw();
  bool active = getState(sfSelected) && getState(sfActive);
  for (int row = 0; row < size.y; ++row) {
    int item = topItem + row;
    if (item >= range || static_cast<size_t>(item) >= items_.size()) break;
    const TDirItem& d = items_[static_cast<size_t>(item)];
    if (d.level == 0) continue;
    uint8_t attr = getColor((active && item == focused) ? 3 : isSelected(item) ? 4 : (active ? 1 : 2));
    bool sibling = !d.lastChild && !d.current && static_cast<size_t>(item) + 1 < items_.size() &&
                   items_[static_cast<size_t>(item) + 1].level == d.level;
    int x = 1 + 2 * (d.level - 1);
    if (x + 1 >= size.x) continue;
    writeChar(x, row, sibling ? U'├' : U'└', attr, 1);
    writeChar(x + 1, row, U'─', attr, 1);
  }
}
