#include "kit/button.h"

#include <cctype>

#include "kit/group.h"
#include "kit/hotKey.h"
#include "kit/program.h"

TButton::TButton(const TRect& bounds, std::string aTitle, uint16_t aCommand, uint16_t aFlags)
    : TView(bounds), title(std::move(aTitle)), command(aCommand), flags(aFlags), amDefault(aFlags & bfDefault) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
  if (!commandEnabled(aCommand)) state |= sfDisabled;
}

void TButton::draw() { drawState(down_); }

void TButton::drawState(bool down) {
  bool disabled = getState(sfDisabled);
  int colorIndex = disabled ? 4 : getState(sfFocused) ? 3 : amDefault ? 2 : 1;
  uint8_t face = getColor(colorIndex);
  uint8_t hot = disabled ? face : getColor(5);
  uint8_t shadow = getColor(6);
  int faceW = size.x - 1;
  TDrawBuffer b(size.x);
  int shift = down ? 1 : 0;
  b.moveChar(0, U' ', shadow, size.x);
  b.moveChar(shift, U' ', face, faceW);
  int len = cstrLen(title);
  int x = (flags & bfLeftJust) ? 1 : (faceW - len) / 2;
  if (x < 0) x = 0;
  b.moveCStr(shift + x, title, face, hot);
  TProgram* app = TProgram::application;
  if (app && app->screenMode() != smColor && getState(sfFocused)) {
    b.putChar(shift, U'►');
    b.putChar(shift + faceW - 1, U'◄');
  }
  if (!down) b.moveChar(faceW, U'▄', shadow, 1);
  drawFace(b, down, face, shadow);
}

void TButton::drawFace(const TDrawBuffer& titleRow, bool down, uint8_t face, uint8_t shadow) {
  const int faceW = size.x - 1;
  const int shift = down ? 1 : 0;
  int faceRows = std::max(1, size.y - 1);
  for (int y = 0; y < faceRows; ++y) {
    // The title sits on the middle row of a taller button.
    if (y != (faceRows - 1) / 2) {
      TDrawBuffer blank(size.x);
      blank.moveChar(0, U' ', shadow, size.x);
      blank.moveChar(shift, U' ', face, faceW);
      if (!down) blank.moveChar(faceW, y == 0 ? U'▄' : U'█', shadow, 1);
      writeLine(0, y, size.x, 1, blank);
    } else {
      writeLine(0, y, size.x, 1, titleRow);
    }
  }
  if (size.y > 1) {
    TDrawBuffer s(size.x);
    s.moveChar(0, U' ', shadow, size.x);
    if (!down) s.moveChar(1, U'▀', shadow, size.x - 1);
    writeLine(0, size.y - 1, size.x, 1, s);
  }
}

void TButton::press() {
  message(owner, evBroadcast, cmRecordHistory, nullptr);
  if (flags & bfBroadcast) message(owner, evBroadcast, command, this);
  else putEvent(TEvent::command(command, this));
}

void TButton::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if ((aState & sfFocused) && !(flags & bfDefault) && owner) {
    message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault = enable;
  }
}

void TButton::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  switch (event.what) {
    case evMouseDown:
      if (getState(sfDisabled)) break;
      trackClick(event);
      clearEvent(event);
      break;
    case evKeyDown:
      if (!getState(sfDisabled) && pressedByKey(event.keyDown.keyCode)) {
        press();
        clearEvent(event);
      }
      break;
    case evBroadcast: handleBroadcast(event); break;
    default: break;
  }
}

void TButton::trackClick(const TEvent& down) {
  TRect face(0, 0, size.x - 1, std::max(1, size.y - 1));
  TEvent e = down;
  bool inside = true;
  do {
    inside = face.contains(mouseLocal(e));
    if (inside != down_) {
      down_ = inside;
      drawView();
    }
  } while (mouseEvent(e, evMouseMove | evMouseAuto));
  inside = face.contains(mouseLocal(e));
  down_ = false;
  drawView();
  if (inside) press();
}

bool TButton::pressedByKey(TKey k) const {
  char c = hotKey(title);
  bool hotAlt = c && k == getAltCode(static_cast<unsigned char>(c));
  bool hotPlain =
      c && owner && owner->phase == TGroup::phPostProcess && isCharKey(k) && std::toupper(static_cast<int>(k)) == c;
  bool own = getState(sfFocused) && owner && owner->phase == TGroup::phFocused && (k == ' ' || k == kbEnter);
  return hotAlt || hotPlain || own;
}

void TButton::handleBroadcast(TEvent& event) {
  switch (event.message.command) {
    case cmDefault:
      if (amDefault && !getState(sfDisabled)) {
        press();
        clearEvent(event);
      }
      break;
    case cmGrabDefault:
    case cmReleaseDefault:
      if ((flags & bfDefault) && event.message.infoPtr != this) {
        amDefault = event.message.command == cmReleaseDefault;
        drawView();
      }
      break;
    case cmCommandSetChanged:
      if (getState(sfDisabled) == commandEnabled(command)) setState(sfDisabled, !commandEnabled(command));
      break;
    default: break;
  }
}

TView* TButton::hotLetterTarget(char c) {
  return c && hotKey(title) == c && !getState(sfDisabled) ? this : nullptr;
}
