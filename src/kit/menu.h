#pragma once
// The contents of a menu: items with a "~X~" text, a command, an optional
// key that sends the command from anywhere, a help context and the text of
// the hot-key column; separators; submenus. Built with chained calls:
//
//   TMenu team;
//   team.item("~S~elect...", cmSelectTeam, kbNoKey, 11, "  ").separator()
//       .item("E~x~it", cmQuit, kbAltX, 21, "Alt-X");
//   TMenu bar;
//   bar.subMenu("~T~eam    ", std::move(team));

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/commands.h"
#include "kit/keys.h"

struct TMenu;

struct TMenuItem {
  TMenuItem() = default;
  TMenuItem(const TMenuItem& other);  // copies the submenu too
  TMenuItem& operator=(const TMenuItem& other);
  TMenuItem(TMenuItem&&) = default;
  TMenuItem& operator=(TMenuItem&&) = default;

  std::string name;             // empty for a separator
  uint16_t command = 0;
  TKey keyCode = kbNoKey;
  uint16_t helpCtx = hcNoContext;
  std::string param;            // shown right-aligned in the hot-key column
  std::unique_ptr<TMenu> subMenu;

  bool isSeparator() const { return name.empty() && !subMenu; }
};

struct TMenu {
  TMenu& item(std::string name, uint16_t command, TKey key = kbNoKey, uint16_t helpCtx = hcNoContext,
              std::string param = {});
  TMenu& separator();
  TMenu& subMenu(std::string name, TMenu menu, TKey key = kbNoKey, uint16_t helpCtx = hcNoContext);

  std::vector<TMenuItem> items;
};
