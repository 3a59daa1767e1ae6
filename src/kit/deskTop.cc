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

namespace {

// Where `p` goes inside an area of `size`: past the right or bottom edge it
// is moved back in; past the left or top edge (a view larger than the
// area) its top left corner shows.
TPoint insideOrigin(const TView* p, TPoint size) {
  return {std::max(0, std::min(p->origin.x, size.x - p->size.x)),
          std::max(0, std::min(p->origin.y, size.y - p->size.y))};
}

bool keptInside(const TView* p) { return dynamic_cast<const TWindow*>(p) || dynamic_cast<const TDialog*>(p); }

}  // namespace

void TDeskTop::placeInserted(TView* p) {
  if (keptInside(p)) p->origin = insideOrigin(p, size);
}

void TDeskTop::changeBounds(const TRect& bounds) {
  TGroup::changeBounds(bounds);
  for (TView* p : children()) {
    if (!keptInside(p)) continue;
    TPoint o = insideOrigin(p, size);
    if (!(o == p->origin)) p->moveTo(o.x, o.y);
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
