#pragma once
// Events: what the screen delivers (keys, mouse) and what views send each
// other (commands to the focused chain, broadcasts to everyone). A view that
// handles an event calls clearEvent so that nobody else acts on it.

#include <cstdint>

#include "kit/keys.h"
#include "kit/point.h"

class TView;

enum : uint16_t {
  evNothing = 0x0000,
  evMouseDown = 0x0001,
  evMouseUp = 0x0002,
  evMouseMove = 0x0004,
  evMouseAuto = 0x0008,  // repeated while a button is held still
  evKeyDown = 0x0010,
  evMouseWheel = 0x0020,  // to the view under the mouse; mouse.wheel says which way
  evCommand = 0x0100,
  evBroadcast = 0x0200,

  evMouse = 0x002F,
  evKeyboard = 0x0010,
  evMessage = 0xFF00,
};

// Mouse button mask: only the left button acts in this program.
enum : uint8_t { mbLeftButton = 0x01, mbRightButton = 0x02, mbMiddleButton = 0x04 };
// Wheel directions; one notch scrolls a list or a scroller this many rows.
enum : uint8_t { mwUp = 0x01, mwDown = 0x02 };
inline constexpr int kWheelLines = 3;

struct TMouseEvent {
  TPoint where;          // screen coordinates
  uint8_t buttons = 0;   // buttons held (for a release: the buttons released)
  bool doubleClick = false;
  uint8_t wheel = 0;     // mwUp or mwDown for evMouseWheel
};

struct TKeyEvent {
  TKey keyCode = kbNoKey;
};

struct TMessageEvent {
  uint16_t command = 0;
  void* infoPtr = nullptr;  // the sender or a payload the command names; never owned
  long infoLong = 0;
};

struct TEvent {
  uint16_t what = evNothing;
  TMouseEvent mouse;
  TKeyEvent keyDown;
  TMessageEvent message;

  static TEvent key(TKey k) { TEvent e; e.what = evKeyDown; e.keyDown.keyCode = k; return e; }
  static TEvent command(uint16_t cmd, void* info = nullptr) {
    TEvent e; e.what = evCommand; e.message.command = cmd; e.message.infoPtr = info; return e;
  }
  static TEvent broadcast(uint16_t cmd, void* info = nullptr) {
    TEvent e; e.what = evBroadcast; e.message.command = cmd; e.message.infoPtr = info; return e;
  }
  static TEvent mouseEvent(uint16_t what, TPoint where, uint8_t buttons = mbLeftButton, bool dbl = false) {
    TEvent e; e.what = what; e.mouse.where = where; e.mouse.buttons = buttons; e.mouse.doubleClick = dbl; return e;
  }
};
