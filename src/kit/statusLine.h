#pragma once
// TStatusLine: the bottom row. It shows the items of the definition whose
// help-context range holds the current help context; each item binds a key
// to a command ("~F1~ Help" on F1 sends help). An item with an empty text
// only binds its key. Disabled commands are greyed and their keys ignored.
// The application passes it every key press and every click on it before
// anyone else (see TProgram::getEvent).

#include <string>
#include <vector>

#include "kit/view.h"

struct TStatusItem {
  TStatusItem(std::string aText, TKey aKey, uint16_t aCommand)
      : text(std::move(aText)), keyCode(aKey), command(aCommand) {}
  std::string text;
  TKey keyCode;
  uint16_t command;
};

struct TStatusDef {
  TStatusDef(uint16_t aMin, uint16_t aMax, std::vector<TStatusItem> aItems)
      : min(aMin), max(aMax), items(std::move(aItems)) {}
  uint16_t min;
  uint16_t max;
  std::vector<TStatusItem> items;
};

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

  void draw() override;
  void handleEvent(TEvent& event) override;
  // Same entries as the menus: the application's 2..7.
  TPalette getPalette() const override { return {2, 3, 4, 5, 6, 7}; }
  // The items shown for help context `ctx` (empty when no definition holds it).
  const std::vector<TStatusItem>& itemsFor(uint16_t ctx) const;
  // The item at x (view coordinates) for the current context, or -1.
  int itemAt(int x) const;

 private:
  const std::vector<TStatusItem>& currentItems() const;
  // Follows the mouse from a press, showing the item under it pressed,
  // until the button comes up; the item under it then (-1 for none).
  int trackClick(const TEvent& down);
  std::vector<TStatusDef> defs_;
  int pressed_ = -1;
};
