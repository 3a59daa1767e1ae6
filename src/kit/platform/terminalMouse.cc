#include "kit/platform/terminalMouse.h"

#include <cstdio>
#include <vector>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncurses.h>

namespace {

// More than ncurses keeps of a run of mouse reports read together.
constexpr size_t kMouseRunMax = 16;

}  // namespace

void TTerminalMouse::enable() {
  mmask_t mask = REPORT_MOUSE_POSITION | BUTTON_SHIFT | BUTTON_CTRL | BUTTON_ALT;
  for (int b = 1; b <= 5; ++b) mask |= NCURSES_MOUSE_MASK(b, NCURSES_BUTTON_PRESSED | NCURSES_BUTTON_RELEASED);
  mousemask(mask, nullptr);
  mouseinterval(0);
  std::fputs(kMouseReportsOn, stdout);
  std::fflush(stdout);
}

void TTerminalMouse::disable() {
  std::fputs(kMouseReportsOff, stdout);
  std::fflush(stdout);
  mousemask(0, nullptr);
}

void TTerminalMouse::add(const TMouseReport& report) {
  TPoint where = report.where;
  where_ = where;
  auto now = Clock::now();
  switch (report.kind) {
    case TMouseReport::press: {
      if (!report.button) break;
      buttons_ |= report.button;
      bool dbl = doubleClick_.press(report.button, where, now);
      nextRepeat_ = now + std::chrono::milliseconds(400);
      queue_.push_back(TEvent::mouseEvent(evMouseDown, where, buttons_, dbl));
      break;
    }
    case TMouseReport::release: {
      // The older form does not say which button went up: all of them.
      uint8_t up = report.button ? report.button : buttons_;
      if (!up) break;
      buttons_ &= static_cast<uint8_t>(~up);
      queue_.push_back(TEvent::mouseEvent(evMouseUp, where, up));
      break;
    }
    case TMouseReport::motion: queue_.push_back(TEvent::mouseEvent(evMouseMove, where, buttons_)); break;
    case TMouseReport::wheelUp:
    case TMouseReport::wheelDown: {
      TEvent e = TEvent::mouseEvent(evMouseWheel, where, 0);
      e.mouse.wheel = report.kind == TMouseReport::wheelUp ? mwUp : mwDown;
      queue_.push_back(e);
      break;
    }
  }
}

static_assert(sizeof(mmask_t) <= sizeof(unsigned long), "an ncurses mouse state fits an unsigned long");

void TTerminalMouse::addCurses(TPoint where, unsigned long state) {
  mmask_t b = static_cast<mmask_t>(state);
  size_t before = queue_.size();
  auto report = [&](TMouseReport::Kind kind, uint8_t button) {
    TMouseReport r;
    r.kind = kind;
    r.button = button;
    r.where = where;
    add(r);
  };
  if (b & BUTTON4_PRESSED) report(TMouseReport::wheelUp, 0);
  if (b & BUTTON5_PRESSED) report(TMouseReport::wheelDown, 0);
  if (b & BUTTON1_PRESSED) report(TMouseReport::press, mbLeftButton);
  if (b & BUTTON2_PRESSED) report(TMouseReport::press, mbMiddleButton);
  if (b & BUTTON3_PRESSED) report(TMouseReport::press, mbRightButton);
  if (b & BUTTON1_RELEASED) report(TMouseReport::release, mbLeftButton);
  if (b & BUTTON2_RELEASED) report(TMouseReport::release, mbMiddleButton);
  if (b & BUTTON3_RELEASED) report(TMouseReport::release, mbRightButton);
  if (queue_.size() == before && (b & REPORT_MOUSE_POSITION)) {
    // After a key ended a drag whose release never came, ncurses still
    // thinks the button is down and reports its next press as motion: a
    // press it is.
    bool press = lostRelease_ && !buttons_;
    report(press ? TMouseReport::press : TMouseReport::motion, press ? mbLeftButton : 0);
  }
  if (b & (BUTTON1_PRESSED | BUTTON1_RELEASED | REPORT_MOUSE_POSITION)) lostRelease_ = false;
  where_ = where;
}

void TTerminalMouse::readCursesReports() {
  // The reports that came in together are all in ncurses' queue, and
  // getmouse hands them out newest first, one a call: every one is taken,
  // and they are queued in the order they came. Taking only the newest
  // would lose the others (the press before a release, a click on a menu
  // after one on the status line) whenever the program reads late.
  std::vector<MEVENT> run;
  for (MEVENT me; run.size() < kMouseRunMax && getmouse(&me) == OK;) run.push_back(me);
  for (auto it = run.rbegin(); it != run.rend(); ++it) addCurses({it->x, it->y}, it->bstate);
}

void TTerminalMouse::keyRead() {
  if (!buttons_) return;
  lostRelease_ = true;
  buttons_ = 0;
}

bool TTerminalMouse::repeatDue(TEvent& event) {
  if (!buttons_ || Clock::now() < nextRepeat_) return false;
  nextRepeat_ = Clock::now() + std::chrono::milliseconds(60);
  event = TEvent::mouseEvent(evMouseAuto, where_, buttons_);
  return true;
}
