#include "kit/window.h"

#include <algorithm>

#include "kit/frame.h"
#include "kit/program.h"
#include "kit/scrollBar.h"

TWindow::TWindow(const TRect& bounds, std::string aTitle, int16_t aNumber)
    : TGroup(bounds), zoomRect(bounds), number(aNumber), title(std::move(aTitle)) {
  state |= sfShadow;
  options |= ofSelectable | ofTopSelect | ofFirstClick;
  dragMode = dmLimitAll;
  eventMask |= evBroadcast;
  frame = new TFrame(getExtent());
  insert(frame);
}

TWindow::~TWindow() = default;

TPalette TWindow::getPalette() const {
  int base = palette == wpCyanWindow ? 16 : palette == wpGrayWindow ? 24 : 8;
  std::basic_string<uint8_t> entries;
  for (int i = 0; i < 8; ++i) entries += static_cast<uint8_t>(base + i);
  return TPalette(entries);
}

std::string TWindow::getTitle(int maxSize) const {
  if (maxSize <= 0) return "";
  return title.substr(0, static_cast<size_t>(maxSize));
}

void TWindow::sizeLimits(TPoint& min, TPoint& max) {
  TView::sizeLimits(min, max);
  min = minWinSize;
  if (owner) max = windowArea(owner).b - windowArea(owner).a;
}

TScrollBar* TWindow::standardScrollBar(uint16_t aOptions) {
  TRect r = getExtent();
  if (aOptions & sbVertical) r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
  else r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
  auto* bar = new TScrollBar(r);
  insert(bar);
  if (aOptions & sbHandleKeyboard) bar->options |= ofPostProcess;
  return bar;
}

void TWindow::setState(uint16_t aState, bool enable) {
  TGroup::setState(aState, enable);
  if (aState & sfSelected) setState(sfActive, enable);
}

void TWindow::close() {
  if (!valid(cmClose)) return;
  if (getState(sfModal)) {
    endModal(cmCancel);
  } else if (owner) {
    owner->destroy(this);
  }
}

bool TWindow::wasZoomed(TPoint delta) const {
  if (!owner) return false;
  TRect area = windowArea(owner);
  return getBounds() == TRect(area.a, area.b - delta);
}

void TWindow::calcBounds(TRect& bounds, TPoint delta) {
  if (!wasZoomed(delta)) {
    TGroup::calcBounds(bounds, delta);
    return;
  }
  TPoint min, max;
  sizeLimits(min, max);
  TRect area = windowArea(owner);
  bounds = TRect(area.a, area.a + TPoint{std::max(min.x, area.width()), std::max(min.y, area.height())});
}

void TWindow::zoom() {
  TPoint min, max;
  sizeLimits(min, max);
  TRect area = windowArea(owner);
  if (!(getBounds() == TRect(area.a, area.a + max))) {
    zoomRect = getBounds();
    locate(TRect(area.a, area.a + max));
  } else {
    locate(zoomRect);
  }
}

void TWindow::dragFromKeyboard() {
  uint8_t mode = ((flags & wfMove) ? dmDragMove : 0) | ((flags & wfGrow) ? dmDragGrow : 0);
  if (!mode) return;
  TPoint min, max;
  sizeLimits(min, max);
  TEvent e = TEvent::command(cmResize);
  dragView(e, dragMode | mode, owner ? windowArea(owner) : getExtent(), min, max);
}

void TWindow::handleEvent(TEvent& event) {
  TGroup::handleEvent(event);
  uint16_t cmd = 0;
  if (event.what == evCommand) {
    if (event.message.infoPtr && event.message.infoPtr != this) return;
    cmd = event.message.command;
  } else if (event.what == evKeyDown) {
    switch (event.keyDown.keyCode) {
      case kbTab: focusNext(true); clearEvent(event); return;
      case kbShiftTab: focusNext(false); clearEvent(event); return;
      case kbCtrlF5: cmd = cmResize; break;
      case kbF5: cmd = cmZoom; break;
      case kbAltF3: cmd = cmClose; break;
      default: return;
    }
  } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
             event.message.infoLong == number && number != wnNoNumber && (options & ofSelectable)) {
    select();
    clearEvent(event);
    return;
  } else {
    return;
  }
  switch (cmd) {
    case cmResize:
      if (!(flags & (wfMove | wfGrow))) return;
      clearEvent(event);
      dragFromKeyboard();
      return;
    case cmZoom:
      if (!(flags & wfZoom)) return;
      clearEvent(event);
      zoom();
      return;
    case cmClose:
      if (!(flags & wfClose)) return;
      clearEvent(event);
      close();  // may delete this: nothing after it
      return;
    default:
      return;
  }
}
