#include "kit/dialog.h"

#include <algorithm>

#include "kit/button.h"
#include "kit/program.h"

TDialog::TDialog(const TRect& bounds, std::string aTitle) : TGroup(bounds), title(std::move(aTitle)) {
  state |= sfShadow;
  options |= ofSelectable | ofTopSelect;
  dragMode = dmLimitAll;
}

TPalette TDialog::getPalette() const {
  static const TPalette palette = [] {
    std::basic_string<uint8_t> entries;
    for (int i = 32; i <= 63; ++i) entries += static_cast<uint8_t>(i);
    return TPalette(entries);
  }();
  return palette;
}

void TDialog::draw() {
  bool active = getState(sfActive);
  uint8_t fill = getColor(1);
  uint8_t frame = getColor(active ? 2 : 1);
  uint8_t icon = getColor(3);
  char32_t h = active ? U'═' : U'─', v = active ? U'║' : U'│';
  TDrawBuffer b(size.x);
  // Top row: corners, title, close icon.
  b.moveChar(0, h, frame, size.x);
  b.putChar(0, active ? U'╔' : U'┌');
  b.putChar(size.x - 1, active ? U'╗' : U'┐');
  if (!title.empty()) {
    int room = size.x - 10;
    std::string t = " " + title.substr(0, static_cast<size_t>(std::max(0, room))) + " ";
    int x = std::max(6, (size.x - static_cast<int>(t.size())) / 2);
    b.moveStr(x, t, frame);
  }
  if (active && size.x >= 8) {
    b.moveChar(2, U'[', frame, 1);
    b.moveChar(3, U'■', icon, 1);
    b.moveChar(4, U']', frame, 1);
  }
  writeLine(0, 0, size.x, 1, b);
  // Sides and interior.
  b.moveChar(0, U' ', fill, size.x);
  b.moveChar(0, v, frame, 1);
  b.moveChar(size.x - 1, v, frame, 1);
  writeLine(0, 1, size.x, size.y - 2, b);
  // Bottom row.
  b.moveChar(0, h, frame, size.x);
  b.putChar(0, active ? U'╚' : U'└');
  b.putChar(size.x - 1, active ? U'╝' : U'┘');
  writeLine(0, size.y - 1, size.x, 1, b);
}

void TDialog::framePressed(TEvent& event) {
  TPoint p = mouseLocal(event);
  if (p.x >= 2 && p.x <= 4 && getState(sfActive)) {
    // The close icon acts when the button comes up over it.
    TEvent e = event;
    while (mouseEvent(e, evMouseMove | evMouseAuto)) {}
    TPoint q = mouseLocal(e);
    clearEvent(event);
    if (q.y == 0 && q.x >= 2 && q.x <= 4) putEvent(TEvent::command(cmCancel, this));
    return;
  }
  if (!getState(sfSelected)) select();
  if (owner) {
    TRect limits = windowArea(owner);
    TPoint min{16, 6}, max = limits.b - limits.a;
    dragView(event, dragMode | dmDragMove, limits, min, max);
  }
  clearEvent(event);
}

void TDialog::commandReceived(TEvent& event) {
  const bool modal = getState(sfModal);
  switch (event.message.command) {
    case cmOK:
    case cmCancel:
    case cmYes:
    case cmNo:
      if (!modal) return;
      endModal(event.message.command);
      break;
    case cmPressOK:
      if (!modal || !pressesOK()) return;
      pressOK();
      break;
    case cmClose:
      if (!modal) return;
      endModal(cmCancel);
      break;
    case cmResize:
      // Moved from the keyboard: arrows, then Enter keeps or Esc restores.
      if (!owner || !getState(sfSelected)) return;
      dragView(event, dragMode | dmDragMove, windowArea(owner), TPoint{16, 6},
               windowArea(owner).b - windowArea(owner).a);
      break;
    default: return;
  }
  clearEvent(event);
}

void TDialog::handleEvent(TEvent& event) {
  if (event.what == evMouseDown && mouseLocal(event).y == 0) {
    framePressed(event);
    return;
  }
  TGroup::handleEvent(event);
  if (event.what == evKeyDown) {
    switch (event.keyDown.keyCode) {
      case kbEsc: event = TEvent::command(cmCancel); break;
      case kbEnter:
        clearEvent(event);
        message(this, evBroadcast, cmDefault, nullptr);
        return;
      case kbTab:
      case kbShiftTab:
        focusNext(event.keyDown.keyCode == kbTab);
        clearEvent(event);
        return;
      default: return;
    }
  }
  if (event.what == evCommand) commandReceived(event);
}

void TDialog::setState(uint16_t aState, bool enable) {
  TGroup::setState(aState, enable);
  if (aState & sfSelected) setState(sfActive, enable);
}

bool TDialog::valid(uint16_t command) {
  if (command == cmCancel) return true;
  return TGroup::valid(command);
}

TView* TDialog::okButton() const {
  for (TView* v : children()) {
    auto* button = dynamic_cast<TButton*>(v);
    if (button && button->command == cmOK && !(button->flags & bfBroadcast)) return button;
  }
  return nullptr;
}

bool TDialog::pressesOK() const {
  const TView* button = okButton();
  return acceptsPressOK && button && !button->getState(sfDisabled) && button->getState(sfVisible);
}

void TDialog::pressOK() {
  if (auto* button = static_cast<TButton*>(okButton())) button->press();
}
