/*
 * Draws a drop-down button for an input line, records that line's text and lets the user pick an
 * earlier one. Clicks and the Down key lead to openList(), which runs a modal list and copies the
 * choice into the line; broadcasts lead only to recordHistory().
 */
#include "kit/historyButton.h"

#include <algorithm>

#include "kit/group.h"
#include "kit/historyWindow.h"
#include "kit/inputLine.h"

THistory::THistory(const TRect& bounds, TInputLine* aLink, uint16_t aHistoryId, THistoryList& lists)
    : TView(bounds), link(aLink), historyId(aHistoryId), lists_(lists) {
  // Post-processing lets the button see the Down key although the input line has the focus.
  options |= ofPostProcess;
  eventMask |= evBroadcast;
}

void THistory::draw() {
  TDrawBuffer b(size.x);
  uint8_t arrow = getColor(1), sides = getColor(2);
  b.moveChar(0, U'▐', sides, 1);
  b.moveChar(1, U'↓', arrow, 1);
  b.moveChar(2, U'▌', sides, 1);
  writeLine(0, 0, size.x, 1, b);
}

void THistory::recordHistory() {
  if (link && recordsTyped) lists_.add(historyId, link->text());
}

uint16_t THistory::openList() {
  if (!link || !owner) return cmCancel;
  recordHistory();
  TRect r = link->getBounds();
  // Both views share an owner, so their coordinates match. A line at (10, 5)-(30, 6) gives (9,
  // 4)-(31, 13), then cut to the owner's interior; if too little remains, no list opens, though
  // the text is already recorded.
  r = TRect(r.a.x - 1, r.a.y - 1, r.b.x + 1, r.b.y + 7);
  TRect room = owner->getExtent();
  room.grow(-1, -1);
  r.intersect(room);
  if (r.height() < 3 || r.width() < 8) return cmCancel;
  THistoryWindow w(r, lists_.entries(historyId));
  uint16_t result = owner->execView(&w);
  if (result == cmOK) {
    link->setText(w.chosen());
    link->drawView();
  }
  link->focus();
  return result;
}

void THistory::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    TEvent e = event;
    while (mouseEvent(e, evMouseMove | evMouseAuto)) {}
    clearEvent(event);
    if (mouseInView(e.mouse.where)) openList();
  } else if (event.what == evKeyDown && event.keyDown.keyCode == kbDown && link && link->getState(sfFocused)) {
    clearEvent(event);
    openList();
  } else if (event.what == evBroadcast) {
    // The focus broadcast counts only when it names this button's own line.
    if (event.message.command == cmRecordHistory ||
        (event.message.command == cmReleasedFocus && event.message.infoPtr == link)) {
      recordHistory();
    }
  }
}
