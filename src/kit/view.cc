#include "kit/view.h"

#include <algorithm>

#include "kit/group.h"
#include "kit/program.h"

namespace {

// Where a tracking loop that a key or a press ended says the button went up:
// outside every view, so that no button, item or icon acts on it.
constexpr TPoint kNowhere{-30000, -30000};

}  // namespace

TView::TView(const TRect& bounds) { setBounds(bounds); }

TView::~TView() {
  if (owner) owner->remove(this);
}

void TView::setBounds(const TRect& bounds) {
  origin = bounds.a;
  size = bounds.b - bounds.a;
}

void TView::changeBounds(const TRect& bounds) {
  setBounds(bounds);
  drawView();
}

void TView::calcBounds(TRect& bounds, TPoint delta) {
  bounds = getBounds();
  int ownerW = owner ? owner->size.x : 0;
  int ownerH = owner ? owner->size.y : 0;
  auto grow = [&](int& v, int d, int ownerSize) {
    if (growMode & gfGrowRel) {
      int old = ownerSize - d;
      if (old > 0) v = (v * ownerSize + old / 2) / old;
    } else {
      v += d;
    }
  };
  if (growMode & gfGrowLoX) grow(bounds.a.x, delta.x, ownerW);
  if (growMode & gfGrowHiX) grow(bounds.b.x, delta.x, ownerW);
  if (growMode & gfGrowLoY) grow(bounds.a.y, delta.y, ownerH);
  if (growMode & gfGrowHiY) grow(bounds.b.y, delta.y, ownerH);
  TPoint min, max;
  sizeLimits(min, max);
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
}

void TView::sizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  max = owner ? owner->size : TPoint{0x7FFF, 0x7FFF};
  max.x = std::max(max.x, size.x);
  max.y = std::max(max.y, size.y);
}

void TView::locate(TRect bounds) {
  TPoint min, max;
  sizeLimits(min, max);
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
  if (bounds != getBounds()) changeBounds(bounds);
}

TPoint TView::makeGlobal(TPoint p) const {
  for (const TView* v = this; v; v = v->owner) p += v->origin;
  return p;
}

TPoint TView::makeLocal(TPoint p) const {
  for (const TView* v = this; v; v = v->owner) p -= v->origin;
  return p;
}

namespace {

// `r` sized within minSize..maxSize and kept inside `limits` on the edges
// `mode` limits. A moved view keeps its size; only the limited edges are
// held back.
TRect keptInLimits(TRect r, uint8_t mode, const TRect& limits, TPoint minSize, TPoint maxSize) {
  int w = std::clamp(r.width(), minSize.x, std::max(minSize.x, maxSize.x));
  int h = std::clamp(r.height(), minSize.y, std::max(minSize.y, maxSize.y));
  r.b = {r.a.x + w, r.a.y + h};
  auto shift = [](int& a, int& b, int lo, int hi, bool limLo, bool limHi) {
    if (limHi && b > hi) {
      a -= b - hi;
      b = hi;
    }
    if (limLo && a < lo) {
      b += lo - a;
      a = lo;
    }
  };
  shift(r.a.x, r.b.x, limits.a.x, limits.b.x, mode & dmLimitLoX, mode & dmLimitHiX);
  shift(r.a.y, r.b.y, limits.a.y, limits.b.y, mode & dmLimitLoY, mode & dmLimitHiY);
  return r;
}

// `r` after key `k` of a keyboard drag: an arrow moves it (dmDragMove), a
// Shift+arrow moves its lower right corner (dmDragGrow); other keys leave it.
TRect movedByKey(TRect r, TKey k, uint8_t mode) {
  if (mode & dmDragMove) {
    if (k == kbLeft) r.move(-1, 0);
    else if (k == kbRight) r.move(1, 0);
    else if (k == kbUp) r.move(0, -1);
    else if (k == kbDown) r.move(0, 1);
  }
  if (mode & dmDragGrow) {
    if (k == kbShiftLeft) r.b.x -= 1;
    else if (k == kbShiftRight) r.b.x += 1;
    else if (k == kbShiftUp) r.b.y -= 1;
    else if (k == kbShiftDown) r.b.y += 1;
  }
  return r;
}

}  // namespace

void TView::dragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
  setState(sfDragging, true);
  if (event.what == evMouseDown) dragByMouse(event, mode, limits, minSize, maxSize);
  else dragByKeys(mode, limits, minSize, maxSize);
  setState(sfDragging, false);
  clearEvent(event);
}

void TView::dragByMouse(const TEvent& press, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
  TPoint start = press.mouse.where;
  TRect startBounds = getBounds();
  bool grow = (mode & dmDragGrow) && !(mode & dmDragMove);
  TEvent e = press;
  TEvent interrupt;
  while (mouseEvent(e, evMouseMove | evMouseAuto, &interrupt)) {
    TPoint d = e.mouse.where - start;
    TRect r = startBounds;
    if (grow) {
      // Only the lower right corner follows the mouse.
      r.b += d;
      r.b = keptInLimits(r, mode, limits, minSize, maxSize).b;
      r.a = startBounds.a;
    } else {
      r.move(d.x, d.y);
      r = keptInLimits(r, mode, limits, minSize, maxSize);
    }
    locate(r);
  }
  bool key = interrupt.what == evKeyDown;
  if (key && interrupt.keyDown.keyCode == kbEsc) locate(startBounds);
  else if (!(key && interrupt.keyDown.keyCode == kbEnter) && interrupt.what != evNothing) putEvent(interrupt);
}

void TView::dragByKeys(uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
  TRect saved = getBounds();
  for (;;) {
    TEvent e;
    getEvent(e);
    if (e.what != evKeyDown) continue;
    TKey k = e.keyDown.keyCode;
    if (k == kbEnter) break;
    if (k == kbEsc) {
      locate(saved);
      break;
    }
    locate(keptInLimits(movedByKey(getBounds(), k, mode), mode, limits, minSize, maxSize));
  }
}

void TView::draw() {
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', getColor(1), size.x);
  writeLine(0, 0, size.x, size.y, b);
}

void TView::drawView() {
  if (TProgram::application) TProgram::application->invalidate();
}

TRect TView::getClipRect() const {
  TPoint g = makeGlobal({0, 0});
  TRect clip(g, g + size);
  for (const TView* v = owner; v; v = v->owner) {
    TPoint og = v->makeGlobal({0, 0});
    clip.intersect(TRect(og, og + v->size));
  }
  return clip;
}

void TView::writeLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
  TProgram* app = TProgram::application;
  if (!app || !app->isDrawing()) return;
  TScreenBuffer& screen = app->screenBuffer();
  TRect clip = getClipRect();
  if (clip.isEmpty()) return;
  w = std::min(w, buf.width());
  TPoint g0 = makeGlobal({x, y});
  // The clip lies inside the screen buffer: the application's bounds are
  // the buffer's.
  int from = std::max({0, clip.a.x - g0.x, -g0.x});
  int to = std::min({w, clip.b.x - g0.x, screen.width() - g0.x});
  if (from >= to) return;
  for (int row = 0; row < h; ++row) {
    int gy = g0.y + row;
    if (gy < clip.a.y || gy >= clip.b.y) continue;
    TCell* out = screen.cell(g0.x + from, gy);
    if (!out) continue;
    for (int i = from; i < to; ++i, ++out) {
      // Names and texts from files may hold control characters: shown as '?'.
      TCell c = buf.at(i);
      c.ch = shownChar(c.ch);
      *out = c;
    }
  }
}

void TView::writeChar(int x, int y, char32_t ch, uint8_t attr, int count) {
  if (count <= 0) return;
  TDrawBuffer b(count);
  b.moveChar(0, ch, attr, count);
  writeLine(x, y, count, 1, b);
}

void TView::writeStr(int x, int y, std::string_view text, uint8_t attr) {
  TDrawBuffer b(static_cast<int>(text.size()));
  int n = b.moveStr(0, text, attr);
  writeLine(x, y, n, 1, b);
}

void TView::shadeRect(const TRect& globalRect, uint8_t attr) {
  TProgram* app = TProgram::application;
  if (!app || !app->isDrawing()) return;
  TScreenBuffer& screen = app->screenBuffer();
  TRect r = globalRect;
  r.intersect(owner ? owner->getClipRect() : getClipRect());
  for (int y = r.a.y; y < r.b.y; ++y)
    for (int x = r.a.x; x < r.b.x; ++x)
      if (TCell* c = screen.cell(x, y)) c->attr = attr;
}

TPalette TView::getPalette() const { return {}; }

uint8_t TView::mapColor(int index) const {
  if (index <= 0) return kErrorAttr;
  int color = index;
  for (const TView* v = this; v; v = v->owner) {
    TPalette p = v->getPalette();
    if (p.empty()) continue;
    if (color > p.size()) return kErrorAttr;
    color = p[color];
    if (color == 0) return kErrorAttr;
  }
  return static_cast<uint8_t>(color);
}

void TView::setState(uint16_t aState, bool enable) {
  if (enable) state |= aState; else state &= ~aState;
  if (!owner) return;
  if (aState & sfSelected) {
    // A view selected in a focused owner gets the focus with it.
    if (enable && owner->getState(sfFocused) && !getState(sfFocused)) setState(sfFocused, true);
    if (!enable && getState(sfFocused)) setState(sfFocused, false);
  }
  if (aState & sfVisible) {
    if (!enable && owner->current == this) owner->selectNext(true);
    drawView();
  }
  if (aState & sfFocused) {
    message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
  }
  if (aState & (sfFocused | sfCursorVis | sfCursorIns | sfDisabled | sfActive | sfShadow)) drawView();
}

bool TView::isSelectable() const {
  return (options & ofSelectable) && getState(sfVisible) && !getState(sfDisabled);
}

void TView::select() {
  if (!(options & ofSelectable) || !owner) return;
  if (options & ofTopSelect) owner->makeFront(this);
  owner->setCurrent(this);
}

bool TView::focus() {
  if (!owner) return true;
  if (!owner->focus()) return false;
  if (owner->current != this) {
    TView* cur = owner->current;
    if (cur && (cur->options & ofValidate) && !cur->valid(cmReleasedFocus)) return false;
    select();
  }
  return owner->current == this;
}

void TView::handleEvent(TEvent& event) {
  if (event.what == evMouseDown) {
    if (!getState(sfSelected) && !getState(sfDisabled) && (options & ofSelectable)) {
      if (!focus() || !(options & ofFirstClick)) clearEvent(event);
    }
  }
}

void TView::clearEvent(TEvent& event) {
  event.what = evNothing;
  event.message.infoPtr = this;
}

void TView::getEvent(TEvent& event) {
  if (owner) owner->getEvent(event);
  else event.what = evNothing;
}

void TView::putEvent(const TEvent& event) {
  if (owner) owner->putEvent(event);
}

bool TView::mouseEvent(TEvent& event, uint16_t mask, TEvent* interrupt) {
  constexpr uint16_t kEndsTracking = evMouseDown | evKeyDown | evCommand;
  do {
    getEvent(event);
  } while (!(event.what & (mask | evMouseUp | kEndsTracking)));
  if (event.what & mask) return true;
  if (event.what == evMouseUp) return false;
  if (interrupt) *interrupt = event;
  else putEvent(event);
  event = TEvent::mouseEvent(evMouseUp, kNowhere, event.mouse.buttons);
  return false;
}

bool TView::commandEnabled(uint16_t command) const {
  return TProgram::application ? TProgram::application->commandEnabled(command) : true;
}

uint16_t TView::execute() { return cmCancel; }

void TView::endModal(uint16_t command) {
  if (TView* top = topView(); top && top != this) top->endModal(command);
}

TView* TView::topView() {
  for (TView* v = this; v; v = v->owner)
    if (v->getState(sfModal)) return v;
  return nullptr;
}

bool TView::valid(uint16_t) { return true; }

size_t TView::dataSize() { return 0; }
void TView::getData(TDataRecord&) {}
void TView::setData(TDataReader&) {}

void TView::setRecord(const TDataRecord& record) {
  TDataReader reader(record);
  setData(reader);
}

TDataRecord TView::record() {
  TDataRecord r;
  getData(r);
  return r;
}

uint16_t TView::getHelpCtx() { return getState(sfDragging) ? hcDragging : helpCtx; }

TView* TView::nextView() const {
  if (!owner) return nullptr;
  const auto& v = owner->children();
  auto it = std::find(v.begin(), v.end(), this);
  if (it == v.end()) return nullptr;
  ++it;
  return it == v.end() ? v.front() : *it;
}

TView* TView::prevView() const {
  if (!owner) return nullptr;
  const auto& v = owner->children();
  auto it = std::find(v.begin(), v.end(), this);
  if (it == v.end()) return nullptr;
  return it == v.begin() ? v.back() : *(it - 1);
}

void* message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
  if (!receiver) return nullptr;
  TEvent e;
  e.what = what;
  e.message.command = command;
  e.message.infoPtr = infoPtr;
  receiver->handleEvent(e);
  return e.what == evNothing ? e.message.infoPtr : nullptr;
}
