#pragma once
// TListViewer: a list of `range` items in one or more columns, the columns
// separated by a vertical line, with a vertical scroll bar whose value is
// the focused item. Derived views say what an item shows (getText) and
// whether it is marked (isSelected); an empty list shows "<empty>".
//
// Each row is drawn in the focused colour when the list is active and the
// item is the focused one, else in the selected colour when isSelected says
// so, else in the normal colour (active or inactive). With markers shown
// (on a monochrome screen, or when showMarkers is set) the focused item gets
// ► ◄ and a marked one » « at its sides.
//
// Keys: Up, Down, PgUp, PgDn, Home (first visible), End (last visible),
// Ctrl-PgUp (first), Ctrl-PgDn (last), and with several columns Left and
// Right move the focus; Space selects the focused item. Mouse: a press
// focuses the item under it and the focus follows the mouse while the
// button is held (scrolling when the mouse leaves the list); a double click
// selects. Selecting broadcasts cmListItemSelected (infoPtr: this list) to
// the owner.
//
// Palette (the dialog's list entries): 1 active normal, 2 inactive normal,
// 3 focused, 4 selected, 5 divider.

#include <string>

#include "kit/scrollBar.h"
#include "kit/view.h"

class TListViewer : public TView {
 public:
  TListViewer(const TRect& bounds, int aNumCols, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);

  // What item `item` shows, at most `maxLen` characters.
  virtual std::string getText(int item, int maxLen) const;
  // Whether `item` is drawn in the selected colour; by default the focused
  // item is (which shows it while the list is not active).
  virtual bool isSelected(int item) const { return item == focused; }
  virtual void focusItem(int item);
  // focusItem within 0..range-1.
  void focusItemNum(int item);
  virtual void selectItem(int item);
  void setRange(int aRange);
  // Scrolls the list by `lines` rows (a column at a time where there are
  // several), as the mouse wheel does; the focus moves only as far as it
  // must to stay on the visible page.
  void scrollLines(int lines);
  // The item at `local` (view coordinates), or -1 when there is none.
  int itemAt(TPoint local) const;
  // Whether side markers are drawn now.
  bool markersShown() const;

  void draw() override;
  void handleEvent(TEvent& event) override;
  void changeBounds(const TRect& bounds) override;
  void setState(uint16_t aState, bool enable) override;
  TPalette getPalette() const override { return {26, 26, 27, 28, 29}; }

  static bool showMarkers;  // markers on every screen (default: monochrome only)

  TScrollBar* hScrollBar;
  TScrollBar* vScrollBar;
  int numCols;
  int topItem = 0;
  int focused = 0;
  int range = 0;

 protected:
  // Called when the mouse button comes up after a press in the list, with
  // the item under the mouse (-1 when there is none), before a double click
  // selects; a multi-mark list toggles the item's mark here.
  virtual void itemReleased(int item) { (void)item; }
  int colWidth() const { return size.x / numCols + 1; }
  int perPage() const { return size.y * numCols; }

 private:
  void trackMouse(TEvent& event);
  // One column's cell of a row: item `item`, its colour and markers by its
  // state, the divider after it ("<empty>" in the first cell of an empty list).
  void drawCell(TDrawBuffer& b, int item, int col, bool active, int indent);
  // The selecting and moving keys; false for a key the list does not take.
  bool takeKey(TKey key);
  // The list's scroll bars: a click focuses the list, a change follows.
  void scrollBarMessage(const TEvent& event);
  bool updating_ = false;
};
