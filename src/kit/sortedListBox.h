#pragma once
// TSortedListBox: a list box over a sorted string collection with type-ahead
// search. Typed characters build a prefix; the focus goes to the first item
// that starts with it (letters compared without regard to case), and a
// character that no item continues is refused. Backspace takes the last
// character back. The cursor stands after the matched prefix. Any other key
// or a click ends the search; Space selects the focused item when no
// search is under way, else it is part of the prefix.

#include <string>

#include "kit/listBox.h"

class TSortedListBox : public TListBox {
 public:
  TSortedListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar);

  void newList(TStringList* aList) override;
  void handleEvent(TEvent& event) override;
  void focusItem(int item) override;
  const std::string& searchText() const { return prefix_; }

 private:
  // The first item starting with `prefix`, or -1.
  int firstMatch(const std::string& prefix) const;
  void showSearchCursor();
  bool searching_ = false;
  std::string prefix_;
};
