#include "kit/sortedListBox.h"

#include <cctype>

TSortedListBox::TSortedListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar)
    : TListBox(bounds, aNumCols, aVScrollBar) {}

void TSortedListBox::newList(TStringList* aList) {
  prefix_.clear();
  TListBox::newList(aList);
  showSearchCursor();
}

void TSortedListBox::focusItem(int item) {
  if (!searching_) prefix_.clear();
  TListBox::focusItem(item);
  showSearchCursor();
}

int TSortedListBox::firstMatch(const std::string& prefix) const {
  const TStringList* l = list();
  if (!l) return -1;
  for (size_t i = 0; i < l->count(); ++i) {
    const std::string& s = l->at(i);
    if (s.size() < prefix.size()) continue;
    bool same = true;
    for (size_t k = 0; k < prefix.size() && same; ++k)
      same = std::tolower(static_cast<unsigned char>(s[k])) == std::tolower(static_cast<unsigned char>(prefix[k]));
    if (same) return static_cast<int>(i);
  }
  return -1;
}

void TSortedListBox::showSearchCursor() {
  if (range <= 0 || size.y <= 0) {
    hideCursor();
    return;
  }
  int row = focused - topItem;
  int col = 0;
  while (row >= size.y) {
    row -= size.y;
    ++col;
  }
  setCursor(col * colWidth() + 1 + static_cast<int>(prefix_.size()), row);
  showCursor();
}

void TSortedListBox::handleEvent(TEvent& event) {
  if (event.what == evKeyDown && list()) {
    TKey k = event.keyDown.keyCode;
    bool typed = isCharKey(k) && !(k == U' ' && prefix_.empty());
    if (typed || (k == kbBack && !prefix_.empty())) {
      std::string next = prefix_;
      if (typed) next += static_cast<char>(k);
      else next.pop_back();
      int item = next.empty() ? focused : firstMatch(next);
      if (item >= 0) {
        prefix_ = next;
        searching_ = true;
        focusItem(item);
        searching_ = false;
      }
      clearEvent(event);
      return;
    }
  }
  TListBox::handleEvent(event);
}
