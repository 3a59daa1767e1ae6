#include "kit/scrollBar.h"

#include <algorithm>

#include "kit/group.h"

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  eventMask |= evMouseMove | evMouseAuto | evBroadcast | evMouseWheel;
  growMode = vertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
}

void TScrollBar::setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
  if (aMax < aMin) aMax = aMin;
  aValue = std::clamp(aValue, aMin, aMax);
  bool changed = aValue != value;
  bool redraw = changed || aMin != minVal || aMax != maxVal;
  value = aValue;
  minVal = aMin;
  maxVal = aMax;
  pgStep = aPgStep;
  arStep = aArStep;
  if (redraw) drawView();
  if (changed && owner) message(owner, evBroadcast, cmScrollBarChanged, this);
}

int TScrollBar::thumbPos() const {
  int room = length() - 3;  // cells between the arrows, minus the thumb
  if (room <= 0 || maxVal == minVal) return 0;
  return static_cast<int>((static_cast<long>(value - minVal) * room + (maxVal - minVal) / 2) / (maxVal - minVal));
}

void TScrollBar::draw() {
  uint8_t page = getColor(1), arrows = getColor(2), thumb = getColor(3);
  int n = length();
  TDrawBuffer b(n);
  b.moveChar(0, U'░', page, n);
  b.moveChar(0, vertical() ? U'▲' : U'◄', arrows, 1);
  b.moveChar(n - 1, vertical() ? U'▼' : U'►', arrows, 1);
  if (n > 2) b.moveChar(1 + thumbPos(), U'■', thumb, 1);
  if (vertical()) {
    for (int y = 0; y < n; ++y) {
      TDrawBuffer c(1);
      c.moveChar(0, b.at(y).ch, b.at(y).attr, 1);
      writeLine(0, y, 1, 1, c);
    }
  } else {
    writeLine(0, 0, n, 1, b);
  }
}

TScrollBar::Part TScrollBar::partAt(TPoint p) const {
  if (!getExtent().contains(p)) return partNone;
  int at = vertical() ? p.y : p.x;
  if (at == 0) return partArrowLess;
  if (at == length() - 1) return partArrowMore;
  int thumb = 1 + thumbPos();
  if (at == thumb) return partThumb;
  return at < thumb ? partPageLess : partPageMore;
}

void TScrollBar::step(Part part) {
  switch (part) {
    case partArrowLess: setValue(value - arStep); break;
    case partArrowMore: setValue(value + arStep); break;
    case partPageLess: setValue(value - pgStep); break;
    case partPageMore: setValue(value + pgStep); break;
    default: break;
  }
}

void TScrollBar::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseWheel) {
    // Over the bar as over what it scrolls.
    setValue(value + (event.mouse.wheel == mwUp ? -kWheelLines : kWheelLines) * arStep);
    clearEvent(event);
    return;
  }
  if (event.what == evMouseDown) {
    if (owner) message(owner, evBroadcast, cmScrollBarClicked, this);
    Part part = partAt(mouseLocal(event));
    if (part == partThumb) dragThumb(event);
    else holdPart(event, part);
    clearEvent(event);
    return;
  }
  if (event.what != evKeyDown || !getState(sfVisible)) return;
  int v = value;
  if (!(vertical() ? verticalKey(event.keyDown.keyCode, v) : horizontalKey(event.keyDown.keyCode, v))) return;
  setValue(v);
  clearEvent(event);
}

void TScrollBar::dragThumb(const TEvent& down) {
  TEvent e = down;
  int room = length() - 3;
  while (mouseEvent(e, evMouseMove | evMouseAuto)) {
    TPoint p = mouseLocal(e);
    int at = std::clamp((vertical() ? p.y : p.x) - 1, 0, std::max(0, room));
    if (room > 0) setValue(minVal + static_cast<int>((static_cast<long>(at) * (maxVal - minVal) + room / 2) / room));
  }
}

void TScrollBar::holdPart(const TEvent& down, Part part) {
  step(part);
  TEvent e = down;
  // Held down: the part repeats while the mouse stays on it.
  while (mouseEvent(e, evMouseMove | evMouseAuto)) {
    if (e.what == evMouseAuto && partAt(mouseLocal(e)) == part) step(part);
  }
}

bool TScrollBar::verticalKey(TKey k, int& v) const {
  switch (k) {
    case kbUp: v -= arStep; return true;
    case kbDown: v += arStep; return true;
    case kbPgUp: v -= pgStep; return true;
    case kbPgDn: v += pgStep; return true;
    case kbHome:
    case kbCtrlPgUp: v = minVal; return true;
    case kbEnd:
    case kbCtrlPgDn: v = maxVal; return true;
    default: return false;
  }
}

bool TScrollBar::horizontalKey(TKey k, int& v) const {
  switch (k) {
    case kbLeft: v -= arStep; return true;
    case kbRight: v += arStep; return true;
    case kbCtrlLeft: v -= pgStep; return true;
    case kbCtrlRight: v += pgStep; return true;
    case kbCtrlHome: v = minVal; return true;
    case kbCtrlEnd: v = maxVal; return true;
    default: return false;
  }
}
