#include "entry/scorebook/rosterSlot.h"

TRosterSlot::TRosterSlot(const TRect& bounds, chooser choose) : TView(bounds), choose_(std::move(choose)) {
  options |= ofSelectable | ofFirstClick;
}

void TRosterSlot::setName(std::string name) {
  name_ = std::move(name);
  drawView();
}

void TRosterSlot::draw() {
  const uint8_t color = getColor(getState(sfFocused) ? 2 : 1);
  TDrawBuffer b(size.x);
  b.moveChar(0, ' ', color, size.x);
  b.moveStr(1, name_, color, size.x - 3);
  b.moveChar(size.x - 1, U'▼', color, 1);
  writeLine(0, 0, size.x, 1, b);
}

void TRosterSlot::choose() {
  std::string chosen = name_;
  if (choose_ && choose_(chosen)) setName(chosen);
}

void TRosterSlot::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    clearEvent(event);
    choose();
    return;
  }
  if (event.what != evKeyDown) return;
  const TKey key = event.keyDown.keyCode;
  if (key == kbDel || key == kbBack) {
    setName({});
    clearEvent(event);
  } else if (key == ' ') {
    clearEvent(event);
    choose();
  } else if (isCharKey(key) && key != ' ' && ((key | 0x20) >= 'a' && (key | 0x20) <= 'z')) {
    // The letter goes on to the picker's search.
    putEvent(event);
    clearEvent(event);
    choose();
  }
}
