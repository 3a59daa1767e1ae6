#pragma once
// TDirListBox: the directory tree of the change-directory dialog, from the
// root down to the shown directory, then its subdirectories, drawn with
// tree lines:
//   /
//   └─home
//     └─coach
//       ├─jv
//       └─varsity
// Enter, Space or a double click on an entry selects it (the item-selected
// broadcast); while the list has the focus, the focused entry's path goes
// into the linked input line.

#include <string>
#include <vector>

#include "kit/dirModel.h"
#include "kit/listBox.h"

class TInputLine;

class TDirListBox : public TListBox {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* aVScrollBar);

  // Shows the tree of `dir` (absolute) with the focus on `dir` itself.
  void newDirectory(const std::string& dir);
  const std::vector<TDirItem>& items() const { return items_; }
  // The focused entry's path ("" when the list is empty).
  std::string focusedPath() const;

  void focusItem(int item) override;
  void handleEvent(TEvent& event) override;
  void draw() override;

  TInputLine* link = nullptr;  // a sibling; may stay null

 private:
  std::vector<TDirItem> items_;
  TOrderedStringCollection texts_;
};
