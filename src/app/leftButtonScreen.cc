#include "app/leftButtonScreen.h"

bool leftButtonOnly(const TEvent& event) {
  switch (event.what) {
    case evMouseDown:
      return event.mouse.buttons == mbLeftButton;
    case evMouseUp:
      return event.mouse.buttons == mbLeftButton;
    case evMouseMove:
    case evMouseAuto:
      return (event.mouse.buttons & ~mbLeftButton) == 0;
    default:
      return true;
  }
}

bool leftButtonScreen::getEvent(TEvent& event, int timeoutMs) {
  if (!inner_.getEvent(event, timeoutMs)) return false;
  if (!(event.what & evMouse)) return true;
  if (event.what == evMouseDown) dropping_ = !leftButtonOnly(event);
  bool pass = !dropping_ && leftButtonOnly(event);
  if (event.what == evMouseUp && dropping_ && !(event.mouse.buttons & mbLeftButton)) dropping_ = false;
  if (!pass) {
    event = TEvent{};
    return false;
  }
  return true;
}
