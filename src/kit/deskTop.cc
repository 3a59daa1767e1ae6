#include "kit/deskTop.h"

#include <algorithm>

#include "kit/dialog.h"
#include "kit/window.h"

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

void TDeskTop::placeInserted(TView* p) {
  if (!dynamic_cast<TWindow*>(p) && !dynamic_cast<TDialog*>(p)) return;
  // Past the right or bottom edge: moved back in; past the left or top
  // edge (a view larger than the desktop, or placed for a larger screen):
  // its top left corner shows.
  p->origin.x = std::max(0, std::min(p->origin.x, size.x - p->size.x));
  p->origin.y = std::max(0, std::min(p->origin.y, size.y - p->size.y));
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
