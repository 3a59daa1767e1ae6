#pragma once
// TStatusLine: the bottom row. It shows the items of the definition whose
// help-context range holds the current help context; each item binds a key
// to a command ("~F1~ Help" on F1 sends help). An item with an empty text
// only binds its key. An item may be shown only outside dialogs or only in
// a dialog that has an OK button (its scope); out of its scope it is not
// drawn and its key does nothing. Disabled commands are greyed and their
// keys ignored.
// The application passes it every key press and every click on it before
// anyone else (see TProgram::getEvent).

#include <string>
#include <vector>

#include "kit/view.h"

// When an item is shown and its key acts.
enum class statusScope {
  always,
  outsideDialogs,  // while no dialog is the view in front
  okDialogs,       // while the dialog in front has an OK button it lets the item press (TDialog::pressesOK)
};

struct TStatusItem {
  TStatusItem(std::string aText, TKey aKey, uint16_t aCommand, statusScope aScope = statusScope::always)
      : text(std::move(aText)), keyCode(aKey), command(aCommand), scope(aScope) {}
  std::string text;
  TKey keyCode;
  uint16_t command;
  statusScope scope;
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
  // The items of help context `ctx` (empty when no definition holds it),
  // whatever their scope.
  const std::vector<TStatusItem>& itemsFor(uint16_t ctx) const;
  // Whether `item` is shown, and its key acts, with the views now in front.
  static bool inScope(const TStatusItem& item);
  // The width the shown items take from the left end of the line.
  int itemsWidth() const;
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
