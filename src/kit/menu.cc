/*
 * Builds menu trees: the chained calls append to items and return the same menu, while a submenu
 * is moved onto the heap, so each item owns its whole subtree.
 */
#include "kit/menu.h"

TMenu& TMenu::item(std::string name, uint16_t command, TKey key, uint16_t helpCtx, std::string param) {
  TMenuItem i;
  i.name = std::move(name);
  i.command = command;
  i.keyCode = key;
  i.helpCtx = helpCtx;
  i.param = std::move(param);
  items.push_back(std::move(i));
  return *this;
}

TMenu& TMenu::separator() {
  items.emplace_back();
  return *this;
}

TMenu& TMenu::subMenu(std::string name, TMenu menu, TKey key, uint16_t helpCtx) {
  TMenuItem i;
  i.name = std::move(name);
  i.keyCode = key;
  i.helpCtx = helpCtx;
  i.subMenu = std::make_unique<TMenu>(std::move(menu));
  items.push_back(std::move(i));
  return *this;
}

TMenuItem::TMenuItem(const TMenuItem& other)
    : name(other.name),
      command(other.command),
      keyCode(other.keyCode),
      helpCtx(other.helpCtx),
      param(other.param),
      subMenu(other.subMenu ? std::make_unique<TMenu>(*other.subMenu) : nullptr) {}

TMenuItem& TMenuItem::operator=(const TMenuItem& other) {
  // The deep copy is finished in a temporary before the move assignment releases the old submenu,
  // so even an item from this item's own submenu can be assigned.
  if (this != &other) *this = TMenuItem(other);
  return *this;
}
