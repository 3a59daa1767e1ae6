#include "kit/scroller.h"

#include <algorithm>

TScroller::TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar) {
  options |= ofSelectable;
  eventMask |= evBroadcast | evMouseWheel;
  growMode = gfGrowHiX | gfGrowHiY;
}

void TScroller::setBars() {
  updating_ = true;
  if (hScrollBar)
    hScrollBar->setParams(delta.x, 0, std::max(0, limit.x - size.x), std::max(1, size.x - 1), 1);
  if (vScrollBar)
    vScrollBar->setParams(delta.y, 0, std::max(0, limit.y - size.y), std::max(1, size.y - 1), 1);
  updating_ = false;
}

void TScroller::setLimit(int x, int y) {
  limit = {std::max(0, x), std::max(0, y)};
  scrollTo(delta.x, delta.y);
}

void TScroller::scrollTo(int x, int y) {
  TPoint d{std::clamp(x, 0, std::max(0, limit.x - size.x)), std::clamp(y, 0, std::max(0, limit.y - size.y))};
  bool changed = !(d == delta);
  delta = d;
  setBars();
  if (changed) scrollDraw();
}

void TScroller::scrollDraw() { drawView(); }

void TScroller::changeBounds(const TRect& bounds) {
  setBounds(bounds);
  scrollTo(delta.x, delta.y);
  drawView();
}

void TScroller::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseWheel) {
    scrollTo(delta.x, delta.y + (event.mouse.wheel == mwUp ? -kWheelLines : kWheelLines));
    clearEvent(event);
    return;
  }
  if (event.what == evBroadcast && event.message.command == cmScrollBarChanged && !updating_ &&
      (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar) && event.message.infoPtr) {
    TPoint d{hScrollBar ? hScrollBar->value : delta.x, vScrollBar ? vScrollBar->value : delta.y};
    if (!(d == delta)) {
      delta = d;
      scrollDraw();
    }
  }
}
