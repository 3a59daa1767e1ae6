#pragma once
// SelListBox: a list box in which several items can be marked. Ins or Space
// toggles the mark of the focused item, Del clears it, and releasing the mouse
// button over an item focuses it and toggles its mark (a double click then
// also selects the item, as in any list). Marked items are drawn in the
// list's selected colour. The marks are read with getSelData after the
// dialog has closed.

#include <array>
#include <cstdint>

#include "kit/listBox.h"

class SelListBox : public TListBox {
 public:
  // Room for this many marks; a list never shows more than 40 items.
  static constexpr int kMaxItems = 50;

  // `aCount` is the number of items of the list given later (at most kMaxItems).
  SelListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar, uint16_t aCount);

  bool isSelected(int item) const override;
  void toggleSelected(int item);
  void clearSelected(int item);
  // Copies the `count` marks, in item order, to dst[0..count-1] (1 marked, 0 not).
  void getSelData(uint16_t* dst) const;

  void handleEvent(TEvent& event) override;

  uint16_t count;

 protected:
  // The list follows the mouse while the button is down; the item under it
  // where it comes up has its mark toggled.
  void itemReleased(int item) override;

 private:
  bool inRange(int item) const { return item >= 0 && item < count; }

  std::array<uint16_t, kMaxItems> selected{};
};
