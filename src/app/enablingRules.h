#pragma once
// Which commands are available in which state of the session. Applied to the
// kit's command set before every event; the kit greys the menu items of the
// disabled commands and ignores them.

#include <cstdint>
#include <vector>

struct sessionFacts {
  bool teamSelected = false;  // the current team's name is not empty
  bool gameSelected = false;  // a game file is open
  bool scoreEntered = false;  // the open game's innings played is not 0
  bool reportOpen = false;    // a report window is on the desktop
};

struct commandChanges {
  std::vector<uint16_t> enable;
  std::vector<uint16_t> disable;
};

// The commands to enable and to disable for `facts`. Commands 200, 202, 203,
// 204, 225 and 226 are in neither list: they are never disabled.
commandChanges enablingRules(const sessionFacts& facts);
