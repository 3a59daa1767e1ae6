/*
 * Shows one decoded topic in a scroller and moves between topics through their cross references.
 * Topic changes pass through switchToTopic(), which replaces topic_ and resets scroll position and
 * selection; followTopic() saves that state on history_ first, and goBack() restores it
 * afterwards. Reference positions are in topic coordinates, so drawing subtracts delta and mouse
 * hits add it.
 */
#include "kit/help/helpViewer.h"

#include <algorithm>

#include "kit/group.h"

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         const THelpFile& file, uint16_t context)
    : TScroller(bounds, aHScrollBar, aVScrollBar), file_(file) {
  growMode = gfGrowHiX | gfGrowHiY;
  switchToTopic(context);
}

// The limit is computed from the new topic's longest line and line count. The owner is redrawn too
// because the help window's title comes from this topic; during construction there is no owner
// yet.
void THelpViewer::switchToTopic(uint16_t context) {
  context_ = context;
  topic_ = file_.topic(context);
  int width = 0;
  for (const std::string& line : topic_.lines) width = std::max(width, static_cast<int>(line.size()));
  delta = {0, 0};
  setLimit(width, static_cast<int>(topic_.lines.size()));
  selected_ = topic_.refs.empty() ? -1 : 0;
  if (owner) owner->drawView();
  drawView();
}

// The state must be saved before the switch overwrites it. A full history drops its oldest visit.
// `context` is passed by value, so it survives the replacement of the topic_ it was taken from.
void THelpViewer::followTopic(uint16_t context) {
  if (history_.size() == kMaxHistory) history_.erase(history_.begin());
  history_.push_back({context_, delta, selected_});
  switchToTopic(context);
}

bool THelpViewer::goBack() {
  if (history_.empty()) return false;
  visit v = history_.back();
  history_.pop_back();
  // The switch resets selection and scrolling, so the saved values are put back after it, once the
  // limits fit the old topic again.
  switchToTopic(v.context);
  if (v.selected < static_cast<int>(topic_.refs.size())) selected_ = v.selected;
  scrollTo(v.delta.x, v.delta.y);
  drawView();
  return true;
}

void THelpViewer::draw() {
  uint8_t normal = getColor(1), keyword = getColor(2), chosen = getColor(3);
  TDrawBuffer b(size.x);
  for (int row = 0; row < size.y; ++row) {
    b.moveChar(0, U' ', normal, size.x);
    int lineNo = delta.y + row;
    if (lineNo < static_cast<int>(topic_.lines.size())) {
      const std::string& line = topic_.lines[static_cast<size_t>(lineNo)];
      if (delta.x < static_cast<int>(line.size()))
        b.moveStr(0, std::string_view(line).substr(static_cast<size_t>(delta.x)), normal, size.x);
      // References only recolour cells, so the line's text has to be in the buffer first.
      for (size_t i = 0; i < topic_.refs.size(); ++i) {
        const THelpCrossRef& r = topic_.refs[i];
        if (r.line != lineNo) continue;
        uint8_t attr = static_cast<int>(i) == selected_ ? chosen : keyword;
        for (int c = r.column; c < r.column + r.length; ++c) b.putAttribute(c - delta.x, attr);
      }
    }
    writeLine(0, row, size.x, 1, b);
  }
}

void THelpViewer::selectRef(int index) {
  if (topic_.refs.empty()) return;
  int n = static_cast<int>(topic_.refs.size());
  // Wraps in both directions, as % keeps the sign of a negative index: with 3 references, -1 gives
  // (-1 + 3) % 3 = 2 and 3 gives 0.
  selected_ = ((index % n) + n) % n;
  const THelpCrossRef& r = topic_.refs[static_cast<size_t>(selected_)];
  TPoint d = delta;
  if (r.line < d.y) d.y = r.line;
  else if (r.line >= d.y + size.y) d.y = r.line - size.y + 1;
  if (r.column < d.x) d.x = r.column;
  else if (r.column + r.length > d.x + size.x) d.x = r.column + r.length - size.x;
  scrollTo(d.x, d.y);
  drawView();
}

int THelpViewer::refAt(TPoint p) const {
  for (size_t i = 0; i < topic_.refs.size(); ++i) {
    const THelpCrossRef& r = topic_.refs[i];
    if (r.line == p.y && p.x >= r.column && p.x < r.column + r.length) return static_cast<int>(i);
  }
  return -1;
}

void THelpViewer::handleEvent(TEvent& event) {
  TScroller::handleEvent(event);
  if (event.what == evKeyDown) {
    switch (event.keyDown.keyCode) {
      case kbTab: selectRef(selected_ + 1); break;
      case kbShiftTab: selectRef(selected_ - 1); break;
      case kbEnter:
        if (selected_ >= 0) followTopic(topic_.refs[static_cast<size_t>(selected_)].target);
        break;
      case kbAltF1:
      case kbBack:
        goBack();
        break;
      // Other keys return before clearEvent(), so they stay available to other views. Enter
      // without a reference and Back without a history are still consumed.
      default: return;
    }
    clearEvent(event);
  } else if (event.what == evMouseDown) {
    int i = refAt(mouseLocal(event) + delta);
    if (i >= 0) {
      TEvent e = event;
      // Follows the mouse until the button is released; the reference is followed only if the
      // release is on the one that was pressed.
      while (mouseEvent(e, evMouseMove | evMouseAuto)) {}
      if (refAt(mouseLocal(e) + delta) == i) followTopic(topic_.refs[static_cast<size_t>(i)].target);
    }
    clearEvent(event);
  }
}
