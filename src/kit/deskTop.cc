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

TPoint insideOrigin(const TView* p, const TRect& area) {
  TPoint o{std::max(area.a.x, std::min(p->origin.x, area.b.x - p->size.x)),
           std::max(area.a.y, std::min(p->origin.y, area.b.y - p->size.y))};
  const auto* window = dynamic_cast<const TWindow*>(p);
  if (window && (window->flags & wfOverhang) && p->size.x > area.width())
    o.x = area.a.x - (p->size.x - area.width()) / 2;
  return o;
}

bool keptInsideDesktop(const TView* p) { return dynamic_cast<const TWindow*>(p) || dynamic_cast<const TDialog*>(p); }

void TDeskTop::placeInserted(TView* p) {
  if (keptInsideDesktop(p)) p->origin = insideOrigin(p, getExtent());
}

void TDeskTop::changeBounds(const TRect& bounds) {
  TGroup::changeBounds(bounds);
  for (TView* p : children()) {
    if (!keptInsideDesktop(p)) continue;
    TPoint o = insideOrigin(p, getExtent());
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
