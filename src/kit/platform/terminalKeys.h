#pragma once
// The key codes curses reads, as the kit's keys: the ones curses names
// (KEY_UP, KEY_F(1), KEY_BTAB), and the keys held with modifiers that the
// terminal description binds, whose codes curses hands out when the
// terminal opens. The arrows, Home, End, PgUp, PgDn, Ins and Del are known
// by their capability names, crossed with xterm's modifier numbers (kLFT5
// is Ctrl+Left whatever its bytes, kLFT Shift+Left); the function keys past
// F12 by the sequence each stands for (decodeKeySequence: xterm's kf29,
// "[15;5~", is Ctrl+F5, and so is rxvt's kf27, "[15^").

#include <map>

#include "kit/keys.h"

class TTerminalKeys {
 public:
  // Finds the codes curses gave the modified keys of the terminal it runs.
  void findModifiedKeys();
  // The kit's key for the curses key code `code`; kbNoKey for one it has
  // no key for.
  TKey translate(int code) const;

 private:
  std::map<int, TKey> modified_;  // curses code -> key with its modifiers
};
