#include "kit/deskTop.h"

TDeskBackground::TDeskBackground(const TRect& bounds, char32_t aPattern) : TView(bounds), pattern(aPattern) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TDeskBackground::draw() {
  TDrawBuffer b(size.x);
  b.moveChar(0, pattern, getColor(1), size.x);
  writeLine(0, 0, size.x, size.y, b);
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  setBackground(new TDeskBackground(getExtent(), TDeskBackground::defaultPattern));
}

void TDeskTop::setBackground(TDeskBackground* b) {
  if (background) destroy(background);
  background = b;
  if (b) {
    b->growMode = gfGrowHiX | gfGrowHiY;
    insertBefore(b, first());
  }
}

void TDeskTop::handleEvent(TEvent& event) {
  TGroup::handleEvent(event);
  if (event.what == evCommand) {
    if (event.message.command == cmNext) {
      selectNext(true);
      clearEvent(event);
    } else if (event.message.command == cmPrev) {
      selectNext(false);
      clearEvent(event);
    }
  }
}
