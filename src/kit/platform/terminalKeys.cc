#include "kit/platform/terminalKeys.h"

#include <algorithm>
#include <string>

#include "kit/platform/keySequence.h"
#include "kit/platform/terminalCapabilities.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncurses.h>

namespace {

// The capability names of the keys that take modifiers: the name alone is
// the key with Shift, the name and xterm's modifier number (3..8) the key
// with the others.
struct TModifiedName {
  const char* name;
  TKey key;
};
constexpr TModifiedName kModifiedNames[] = {
    {"kUP", kbUp},   {"kDN", kbDown},  {"kLFT", kbLeft}, {"kRIT", kbRight}, {"kHOM", kbHome},
    {"kEND", kbEnd}, {"kPRV", kbPgUp}, {"kNXT", kbPgDn}, {"kIC", kbIns},    {"kDC", kbDel},
};
constexpr int kShiftNumber = 2;
constexpr int kLastModifierNumber = 8;

// The function keys past F12 that a terminal description may have.
constexpr int kFirstModifiedF = 13;
constexpr int kLastF = 63;

// The code curses gives the bytes of capability `name`, 0 when it has none.
int codeOf(const std::string& name) {
  const char* seq = terminalCapability(name.c_str());
  return seq ? std::max(0, key_defined(seq)) : 0;
}

}  // namespace

void TTerminalKeys::findModifiedKeys() {
  modified_.clear();
  for (const TModifiedName& m : kModifiedNames) {
    for (int n = kShiftNumber; n <= kLastModifierNumber; ++n) {
      std::string name = m.name;
      if (n != kShiftNumber) name += std::to_string(n);
      if (int code = codeOf(name)) modified_.emplace(code, m.key | xtermModifiers(n));
    }
  }
  for (int f = kFirstModifiedF; f <= kLastF; ++f) {
    std::string name = "kf" + std::to_string(f);
    const char* seq = terminalCapability(name.c_str());
    if (!seq || seq[0] != '\033') continue;
    TKey key = decodeKeySequence(seq + 1);
    if (int code = codeOf(name); code && key != kbNoKey) modified_.emplace(code, key);
  }
}

TKey TTerminalKeys::translate(int code) const {
  switch (code) {
    case KEY_UP: return kbUp;
    case KEY_DOWN: return kbDown;
    case KEY_LEFT: return kbLeft;
    case KEY_RIGHT: return kbRight;
    case KEY_HOME: return kbHome;
    case KEY_END: return kbEnd;
    case KEY_PPAGE: return kbPgUp;
    case KEY_NPAGE: return kbPgDn;
    case KEY_IC: return kbIns;
    case KEY_DC: return kbDel;
    case KEY_BTAB: return kbShiftTab;
    case KEY_BACKSPACE: return kbBack;
    case KEY_ENTER: return kbEnter;
    case KEY_SLEFT: return kbShiftLeft;
    case KEY_SRIGHT: return kbShiftRight;
    case KEY_SR: return kbShiftUp;
    case KEY_SF: return kbShiftDown;
    case KEY_SHOME: return kbShiftHome;
    case KEY_SEND: return kbShiftEnd;
    case KEY_A1: return kbHome;
    case KEY_C1: return kbEnd;
    case KEY_A3: return kbPgUp;
    case KEY_C3: return kbPgDn;
    default: break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(12)) return kbF1 + (code - KEY_F(1));
  auto it = modified_.find(code);
  return it == modified_.end() ? kbNoKey : it->second;
}
