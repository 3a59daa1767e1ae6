#pragma once
// TCluster: a column layout of "~X~" items with a mark each; the base of
// check boxes and radio buttons. Items fill the rows top to bottom, then the
// next column. Up and Down move the focused item, Left and Right move a
// column; Space presses it; Alt+an item's hot letter (or the letter alone
// inside the cluster) focuses and presses that item; a click presses the
// item under the mouse when the button comes up over it. The data record
// field is one 16-bit word (value).
//
// Colours: 1 normal, 2 focused item, 3 hot letter, 4 disabled.

#include <string>
#include <vector>

#include "kit/view.h"

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> aItems);

  void draw() override;
  void handleEvent(TEvent& event) override;
  TView* hotLetterTarget(char c) override;
  TPalette getPalette() const override { return {16, 17, 18, 31}; }
  size_t dataSize() override { return 2; }
  void getData(TDataRecord& record) override { record.addWord(value); }
  void setData(TDataReader& record) override;

  virtual bool mark(int item) const = 0;
  virtual void press(int item) = 0;
  virtual void movedTo(int /*item*/) {}
  // The item at a point in view coordinates, or -1.
  int findSel(TPoint p) const;
  int itemCount() const { return static_cast<int>(items.size()); }

  std::vector<std::string> items;
  uint16_t value = 0;
  int sel = 0;

 protected:
  // Draws each item as `icon` (five cells) with `marker` at its third cell
  // when marked.
  void drawBox(const char32_t* icon, char32_t marker);

 private:
  int column(int item) const;  // x of the item's column
  void moveSel(int to);
  // Follows the mouse from a press; a release on the item pressed presses it.
  void trackClick(const TEvent& down);
  // The arrows and Space while the cluster has the focus; false for any
  // other key (nothing done).
  bool movedByKey(TKey k);
  // An item's hot letter (with Alt, or alone where allowed) focuses the
  // cluster and presses that item; false when no item has it.
  bool pressedByHotKey(TKey k);
};
