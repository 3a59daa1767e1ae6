#pragma once
// The one table of the program's menu commands. Each row holds a command's
// number, menu text, hot key and its text in the menu's hot-key column,
// help context, handler and enabling rule; the rows are grouped into the
// menus of the bar in the order they are shown (a row with command 0 is a
// separator). The menu bar, the command dispatch and the enabling rules are
// all made from this table, so a command lives in one place.

#include <cstdint>
#include <span>
#include <vector>

#include "kit/keys.h"

class StatApp;
class TDeskTop;
struct TMenu;

// When a command is available.
enum class enableRule {
  always,        // never disabled
  teamSelected,  // a team is open
  gameSelected,  // a game is open
  scoreEntered,  // the open game's innings played is not 0
  reportOpen,    // a report window is on the desktop
};

// Runs a command: a StatApp member, handed the desktop.
using commandHandler = void (*)(StatApp& app, TDeskTop* desktop);

struct commandRow {
  std::uint16_t command;  // 0 for a separator
  const char* menuText;
  TKey hotKey;            // kbNoKey but for Exit's Alt-X
  const char* keyText;    // the menu's hot-key column
  std::uint16_t helpCtx;
  commandHandler handler;  // null where the kit or the help request answers (Exit, Help)
  enableRule rule;
};

struct menuRow {
  const char* title;
  TKey key;
  std::vector<commandRow> items;
};

// The menus of the bar, left to right.
std::span<const menuRow> commandTable();
// The row of `command`, or null when no menu item sends it.
const commandRow* findCommand(std::uint16_t command);

// The bar's menus, made from the table: each item with its text, command,
// hot key, help context and hot-key column text.
TMenu makeMenus();
