#pragma once
// TMenuBar: the top row of the application. Alt+hot letter opens a menu,
// the menu command (F10 through the status line) enters the bar, a click
// opens the menu under the mouse; then arrows, Enter and Esc move through
// the bar and its boxes. An item's key (Alt-X on Exit) sends its command
// from anywhere outside modal dialogs, the open menus included: there an Alt
// key that is no hot letter of the bar or the open box looks for an item's
// key. A command that arrives while the menus are open (the status line's
// Alt-X makes one) closes them, except F10's menu command, which only
// closes them, and the help command, which leaves them open. A chosen or
// arriving command is put in the event queue after the menus have closed.

#include "kit/menuView.h"

struct TMenuChoice;

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu aMenu);

  void draw() override;
  void handleEvent(TEvent& event) override;
  int itemAt(TPoint local) const override;
  // The x range of bar item i.
  int itemX(int i) const;
  int itemWidth(int i) const;
  // Runs the menus from bar item `index`, opening its box at once when
  // `open`; returns the chosen command or 0.
  uint16_t session(int index, bool open);

 private:
  struct TSessionState;
  // Opens the highlighted item's box (or takes the command of an item
  // without one) and follows what the user did there.
  void openCurrent(TSessionState& s);
  // Runs the box of `subMenu` under the highlighted item until it closes.
  TMenuChoice runBox(TMenu& subMenu);
  // An event, and a key, while the bar is highlighted but no box is open.
  void barEvent(const TEvent& e, TSessionState& s);
  void barKey(TKey k, TSessionState& s);

  TMenu menu_;
};
