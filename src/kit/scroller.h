#pragma once
// TScroller: a view onto a larger area of `limit` columns by rows, of which
// the part from `delta` on is visible. It follows its scroll bars (which
// take the keys, see TScrollBar) and keeps their ranges in step with its
// size, so a scroller that grows with its window shows more and scrolls
// less. The mouse wheel scrolls it by kWheelLines rows. A derived view
// draws rows delta.y .. delta.y + size.y - 1 only.
//
// Palette: 1 normal text, 2 selected text (the window's entries 6 and 7).

#include "kit/scrollBar.h"
#include "kit/view.h"

class TScroller : public TView {
 public:
  // The bars (either may be null) are siblings in the same window; they stay
  // owned by it.
  TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);

  void handleEvent(TEvent& event) override;
  void changeBounds(const TRect& bounds) override;
  TPalette getPalette() const override { return {6, 7}; }

  // The size of the whole area; delta is brought back within it.
  void setLimit(int x, int y);
  // Scrolls so that (x, y) of the area is the top-left visible cell.
  void scrollTo(int x, int y);
  // Called after delta changed (by a bar or scrollTo): redraws.
  virtual void scrollDraw();

  TPoint delta;
  TPoint limit;
  TScrollBar* hScrollBar;
  TScrollBar* vScrollBar;

 private:
  void setBars();
  bool updating_ = false;
};
