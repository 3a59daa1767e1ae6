#pragma once
// TMenuView: what the menu bar and the menu boxes share: a menu, the
// highlighted item, the item hit by a point or a key, and the colours
// (1 normal, 2 disabled, 3 hot letter, 4 selected, 5 selected disabled,
// 6 selected hot letter; the application's entries 2..7).

#include "kit/menu.h"
#include "kit/view.h"

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, TMenu* aMenu);

  TPalette getPalette() const override { return {2, 3, 4, 5, 6, 7}; }
  // The highlighted item's context when it has one.
  uint16_t getHelpCtx() override;

  // Whether item i can be chosen: not a separator, and its command enabled
  // (a submenu always can).
  bool itemEnabled(int i) const;
  // The item whose hot letter is `c` (upper case), or -1.
  int findHotLetter(char c) const;
  // The item at a point in view coordinates, or -1.
  virtual int itemAt(TPoint local) const = 0;
  // Next or previous item that is not a separator, wrapping.
  int step(int from, int direction) const;

  TMenu* menu;
  int current = -1;
};

// The item of `menu` or its submenus bound to `key`, or nullptr.
const TMenuItem* findShortcut(const TMenu& menu, TKey key);
