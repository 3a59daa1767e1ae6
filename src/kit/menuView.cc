/*
 * Index arithmetic and lookups over a menu's items, which the bar and the boxes use through the
 * shared menu pointer and current. Lookups that find nothing give -1 or nullptr.
 */
#include "kit/menuView.h"

#include "kit/hotKey.h"

TMenuView::TMenuView(const TRect& bounds, TMenu* aMenu) : TView(bounds), menu(aMenu) {
  eventMask |= evBroadcast;
}

uint16_t TMenuView::getHelpCtx() {
  if (menu && current >= 0 && current < static_cast<int>(menu->items.size())) {
    uint16_t h = menu->items[current].helpCtx;
    if (h != hcNoContext) return h;
  }
  return TView::getHelpCtx();
}

bool TMenuView::itemEnabled(int i) const {
  if (!menu || i < 0 || i >= static_cast<int>(menu->items.size())) return false;
  const TMenuItem& item = menu->items[i];
  if (item.isSeparator()) return false;
  if (item.subMenu) return true;
  return commandEnabled(item.command);
}

int TMenuView::findHotLetter(char c) const {
  if (!menu || c == 0) return -1;
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i)
    if (!menu->items[i].isSeparator() && hotKey(menu->items[i].name) == c) return i;
  return -1;
}

// The double remainder keeps i in range for negative values: with 4 items, going back from 0 gives
// 3, and starting forwards from -1 or backwards from 4 tries the first or last item. With
// separators only, from comes back unchanged.
int TMenuView::step(int from, int direction) const {
  int n = menu ? static_cast<int>(menu->items.size()) : 0;
  if (n == 0) return -1;
  int i = from;
  for (int k = 0; k < n; ++k) {
    i = ((i + direction) % n + n) % n;
    if (!menu->items[i].isSeparator()) return i;
  }
  return from;
}

// Searches depth first; for an item with a submenu, the submenu is searched and its own key is not
// compared.
const TMenuItem* findShortcut(const TMenu& menu, TKey key) {
  if (key == kbNoKey) return nullptr;
  for (const TMenuItem& item : menu.items) {
    if (item.subMenu) {
      if (const TMenuItem* found = findShortcut(*item.subMenu, key)) return found;
    } else if (!item.isSeparator() && item.keyCode == key) {
      return &item;
    }
  }
  return nullptr;
}
