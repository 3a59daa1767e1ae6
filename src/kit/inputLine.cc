#include "kit/inputLine.h"

#include <algorithm>

#include "kit/program.h"

TInputLine::TInputLine(const TRect& bounds, int aMaxLen) : TView(bounds), maxLen(std::max(0, aMaxLen)) {
  state |= sfCursorVis;
  options |= ofSelectable | ofFirstClick;
}

void TInputLine::draw() {
  uint8_t color = getColor(getState(sfFocused) ? 2 : 1);
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', color, size.x);
  int room = std::max(0, size.x - 2);
  int len = static_cast<int>(data.size());
  if (firstPos < len) b.moveStr(1, std::string_view(data).substr(static_cast<size_t>(firstPos)), color, room);
  if (getState(sfFocused) && hasSelection()) {
    int l = std::max(selStart - firstPos, 0);
    int r = std::min(selEnd - firstPos, room);
    for (int i = l; i < r; ++i) b.putAttribute(i + 1, getColor(3));
  }
  if (firstPos > 0) b.moveChar(0, U'◄', getColor(4), 1);
  if (len - firstPos > room) b.moveChar(size.x - 1, U'►', getColor(4), 1);
  writeLine(0, 0, size.x, size.y, b);
  setCursor(curPos - firstPos + 1, 0);
}

void TInputLine::adjustFirst() {
  int room = std::max(1, size.x - 2);
  int len = static_cast<int>(data.size());
  curPos = std::clamp(curPos, 0, len);
  if (curPos < firstPos) firstPos = curPos;
  if (curPos - firstPos >= room) firstPos = curPos - room + 1;
  // Show as much text as fits once the cursor moves back from the end.
  firstPos = std::clamp(firstPos, 0, std::max(0, len));
}

void TInputLine::selectAll(bool enable) {
  selStart = 0;
  selEnd = enable ? static_cast<int>(data.size()) : 0;
  curPos = selEnd;
  firstPos = 0;
  adjustFirst();
  setCursor(curPos - firstPos + 1, 0);
  drawView();
}

void TInputLine::setText(std::string t) {
  if (static_cast<int>(t.size()) > maxLen) t.resize(static_cast<size_t>(maxLen));
  data = std::move(t);
  selectAll(true);
}

void TInputLine::getData(TDataRecord& record) { record.addText(data); }

void TInputLine::setData(TDataReader& record) { setText(record.nextText()); }

void TInputLine::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & sfFocused) selectAll(enable);
}

void TInputLine::deleteSelection() {
  if (!hasSelection()) return;
  data.erase(static_cast<size_t>(selStart), static_cast<size_t>(selEnd - selStart));
  curPos = selStart;
  selStart = selEnd = 0;
}

int TInputLine::previousWord(int pos) const {
  auto blank = [&](int i) { return data[static_cast<size_t>(i)] == ' '; };
  while (pos > 0 && blank(pos - 1)) --pos;
  while (pos > 0 && !blank(pos - 1)) --pos;
  return pos;
}

int TInputLine::nextWord(int pos) const {
  int len = static_cast<int>(data.size());
  auto blank = [&](int i) { return data[static_cast<size_t>(i)] == ' '; };
  while (pos < len && !blank(pos)) ++pos;
  while (pos < len && blank(pos)) ++pos;
  return pos;
}

int TInputLine::mouseDelta(const TEvent& event) const {
  int x = mouseLocal(event).x;
  if (x <= 0) return -1;
  if (x >= size.x - 1) return 1;
  return 0;
}

void TInputLine::handleEvent(TEvent& event) {
  // Whether the line had the focus before this event: a click that brings
  // it selects the whole text, as Tab does.
  const bool hadFocus = getState(sfFocused);
  TView::handleEvent(event);
  if (!getState(sfSelected)) return;
  if (event.what == evMouseDown) {
    mousePressed(event, hadFocus);
    clearEvent(event);
  } else if (event.what == evKeyDown && keyPressed(event.keyDown.keyCode)) {
    clearEvent(event);
  }
}

void TInputLine::mousePressed(const TEvent& event, bool hadFocus) {
  if (event.mouse.doubleClick) {
    selectAll(true);
    return;
  }
  auto posAt = [&](const TEvent& e) {
    return std::clamp(firstPos + mouseLocal(e).x - 1, 0, static_cast<int>(data.size()));
  };
  int anchor = posAt(event);
  bool dragged = hadFocus;
  if (hadFocus) {
    curPos = anchor;
    selStart = selEnd = 0;
    adjustFirst();  // a click on an end arrow brings the hidden text in
    drawView();
  }
  TEvent e = event;
  while (mouseEvent(e, evMouseMove | evMouseAuto)) {
    // The first click keeps the whole text selected until the mouse moves
    // off the place it was pressed; from there it selects as it goes.
    if (!dragged && posAt(e) == anchor && e.what != evMouseAuto) continue;
    dragged = true;
    if (e.what == evMouseAuto) {
      int d = mouseDelta(e);
      firstPos = std::clamp(firstPos + d, 0, std::max(0, static_cast<int>(data.size()) - 1));
    }
    curPos = posAt(e);
    selStart = std::min(anchor, curPos);
    selEnd = std::max(anchor, curPos);
    adjustFirst();
    drawView();
  }
}

bool TInputLine::typed(TKey k) {
  if (getState(sfCursorIns) && !hasSelection() && curPos < static_cast<int>(data.size())) {
    data[static_cast<size_t>(curPos++)] = static_cast<char>(k);
    return true;
  }
  if (static_cast<int>(data.size()) - (selEnd - selStart) < maxLen) {
    deleteSelection();
    data.insert(static_cast<size_t>(curPos++), 1, static_cast<char>(k));
    return true;
  }
  // A character the field has no room for is refused out loud, never
  // dropped without a word; the text stays as it was.
  if (TProgram::application) TProgram::application->screen().beep();
  return false;
}

bool TInputLine::keyPressed(TKey k) {
  const int len = static_cast<int>(data.size());
  bool keepSelection = false;
  int target = -1;  // where a selecting key takes the cursor
  switch (k) {
    case kbLeft: --curPos; break;
    case kbRight: ++curPos; break;
    case kbHome: curPos = 0; break;
    case kbEnd: curPos = len; break;
    case kbCtrlLeft: curPos = previousWord(std::min(curPos, len)); break;
    case kbCtrlRight: curPos = nextWord(std::min(curPos, len)); break;
    case kbShiftLeft: target = std::max(0, curPos - 1); break;
    case kbShiftRight: target = std::min(len, curPos + 1); break;
    case kbShiftHome: target = 0; break;
    case kbShiftEnd: target = len; break;
    case kbCtrlLeft | kmShift: target = previousWord(std::min(curPos, len)); break;
    case kbCtrlRight | kmShift: target = nextWord(std::min(curPos, len)); break;
    case kbCtrlY:
      data.clear();
      curPos = 0;
      firstPos = 0;
      break;
    case kbBack:
      if (hasSelection()) deleteSelection();
      else if (curPos > 0) data.erase(static_cast<size_t>(--curPos), 1);
      break;
    case kbDel:
      if (hasSelection()) deleteSelection();
      else if (curPos < len) data.erase(static_cast<size_t>(curPos), 1);
      break;
    case kbIns:
      setState(sfCursorIns, !getState(sfCursorIns));
      keepSelection = true;
      break;
    default:
      if (!isCharKey(k)) return false;
      if (!typed(k)) return true;
      break;
  }
  if (target >= 0) {
    // The end of the selection away from the cursor stays put.
    int anchor = !hasSelection() ? curPos : curPos == selStart ? selEnd : selStart;
    curPos = target;
    selStart = std::min(anchor, curPos);
    selEnd = std::max(anchor, curPos);
    keepSelection = true;
  }
  if (!keepSelection) selStart = selEnd = 0;
  adjustFirst();
  drawView();
  return true;
}
