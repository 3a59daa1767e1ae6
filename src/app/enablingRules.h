#pragma once
// Which commands are available in which state of the session, as the
// command table's rules say. Applied to the kit's command set before every
// event; the kit greys the menu items of the disabled commands and ignores
// them.

#include <cstdint>
#include <vector>

#include "app/commandTable.h"

struct sessionFacts {
  bool teamSelected = false;  // the current team's name is not empty
  bool gameSelected = false;  // a game file is open
  bool scoreEntered = false;  // the open game's innings played is not 0
  bool reportOpen = false;    // a report window is on the desktop
};

// Whether `rule` holds for `facts` (an entered score needs an open game too).
bool ruleHolds(enableRule rule, const sessionFacts& facts);

struct commandChanges {
  std::vector<uint16_t> enable;
  std::vector<uint16_t> disable;
};

// The commands to enable and to disable for `facts`: every command of the
// table whose rule is not `always`, in table order. The others are in
// neither list: they are never disabled.
commandChanges enablingRules(const sessionFacts& facts);
