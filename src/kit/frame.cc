#include "kit/frame.h"

#include <algorithm>

#include "kit/program.h"
#include "kit/window.h"

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  eventMask |= evMouseUp | evMouseMove;
}

TWindow* TFrame::window() const { return dynamic_cast<TWindow*>(owner); }

void TFrame::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & (sfActive | sfDragging)) drawView();
}

void TFrame::draw() {
  TWindow* w = window();
  bool active = getState(sfActive);
  bool dragging = getState(sfDragging);
  bool doubled = active && !dragging;
  uint8_t frame = getColor(active ? 2 : 1);
  uint8_t fill = getColor(1);
  uint8_t icon = getColor(3);
  int wd = size.x;
  TDrawBuffer b(wd);

  b.moveChar(0, doubled ? U'═' : U'─', frame, wd);
  b.putChar(0, doubled ? U'╔' : U'┌');
  b.putChar(wd - 1, doubled ? U'╗' : U'┐');
  if (w) drawTopOf(*w, b, frame, icon);
  writeLine(0, 0, wd, 1, b);

  b.moveChar(0, U' ', fill, wd);
  b.moveChar(0, doubled ? U'║' : U'│', frame, 1);
  b.moveChar(wd - 1, doubled ? U'║' : U'│', frame, 1);
  writeLine(0, 1, wd, size.y - 2, b);

  b.moveChar(0, doubled ? U'═' : U'─', frame, wd);
  b.putChar(0, doubled ? U'╚' : U'└');
  b.putChar(wd - 1, doubled ? U'╝' : U'┘');
  if (w && active && (w->flags & wfGrow) && wd >= 4) {
    b.moveChar(wd - 2, U'─', icon, 1);
    b.moveChar(wd - 1, U'┘', icon, 1);
  }
  writeLine(0, size.y - 1, wd, 1, b);
}

void TFrame::drawTopOf(TWindow& w, TDrawBuffer& b, uint8_t frame, uint8_t icon) {
  const bool active = getState(sfActive);
  const int wd = size.x;
  bool closeIcon = active && (w.flags & wfClose) && wd >= 8;
  bool zoomIcon = active && (w.flags & wfZoom) && wd >= 14;
  int leftRoom = closeIcon ? 6 : 2;
  int rightRoom = zoomIcon ? 6 : 2;
  if (w.number > 0 && w.number < 10) {
    int x = wd - rightRoom - 1;
    if (x > leftRoom) b.moveChar(x, U'0' + static_cast<char32_t>(w.number), frame, 1);
    rightRoom += 2;
  }
  int room = wd - leftRoom - rightRoom - 2;
  std::string t = w.getTitle(room);
  if (!t.empty() && room > 0) {
    t = " " + t + " ";
    int x = std::max(leftRoom, (wd - static_cast<int>(t.size())) / 2);
    b.moveStr(x, t, frame);
  }
  if (closeIcon) {
    b.moveChar(2, U'[', frame, 1);
    b.moveChar(3, U'■', icon, 1);
    b.moveChar(4, U']', frame, 1);
  }
  if (zoomIcon) {
    TPoint min, max;
    w.sizeLimits(min, max);
    b.moveChar(wd - 5, U'[', frame, 1);
    b.moveChar(wd - 4, w.size == max ? U'↕' : U'↑', icon, 1);
    b.moveChar(wd - 3, U']', frame, 1);
  }
}

void TFrame::topRowPressed(TWindow& w, TEvent& event, int x, bool active) {
  const int wd = size.x;
  if (active && (w.flags & wfClose) && wd >= 8 && x >= 2 && x <= 4) {
    if (releasedOver(event, 2, 4)) putEvent(TEvent::command(cmClose, &w));
    return;
  }
  if (active && (w.flags & wfZoom) && wd >= 14 && x >= wd - 5 && x <= wd - 3) {
    if (releasedOver(event, wd - 5, wd - 3)) putEvent(TEvent::command(cmZoom, &w));
    return;
  }
  if (event.mouse.doubleClick && (w.flags & wfZoom)) {
    putEvent(TEvent::command(cmZoom, &w));
    return;
  }
  if (w.flags & wfMove) {
    TPoint min, max;
    w.sizeLimits(min, max);
    w.dragView(event, w.dragMode | dmDragMove, w.owner ? windowArea(w.owner) : getExtent(), min, max);
  }
}

bool TFrame::releasedOver(TEvent& event, int x0, int x1) {
  TEvent e = event;
  while (mouseEvent(e, evMouseMove | evMouseAuto)) {}
  TPoint p = mouseLocal(e);
  return p.y == 0 && p.x >= x0 && p.x <= x1;
}

void TFrame::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  TWindow* w = window();
  if (event.what != evMouseDown || !w) return;
  TPoint p = mouseLocal(event);
  int wd = size.x;
  bool active = getState(sfActive);
  if (p.y == 0) {
    topRowPressed(*w, event, p.x, active);
    clearEvent(event);
    return;
  }
  if (p.y == size.y - 1 && p.x >= wd - 2 && (w->flags & wfGrow)) {
    TPoint min, max;
    w->sizeLimits(min, max);
    w->dragView(event, w->dragMode | dmDragGrow, w->owner ? windowArea(w->owner) : getExtent(), min, max);
    clearEvent(event);
  }
}
