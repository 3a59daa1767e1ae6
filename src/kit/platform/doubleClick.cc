/*
 * Pairs left presses by remembering the last press's cell and time, disarming after each completed
 * pair.
 */
#include "kit/platform/doubleClick.h"

#include "kit/event.h"

bool TDoubleClick::press(uint8_t button, TPoint where, Clock::time_point when) {
  bool dbl = button == mbLeftButton && armed_ && where == where_ && when - when_ < kDoubleClickTime;
  armed_ = button == mbLeftButton && !dbl;
  where_ = where;
  when_ = when;
  return dbl;
}
