#pragma once
// TMenuBox: a dropped-down menu under the menu bar, framed, with a shadow.
// run() reads events until the user chooses an item, leaves the box or
// moves to another menu of the bar, and says which.

#include <optional>

#include "kit/menuView.h"

class TMenuBar;

struct TMenuChoice {
  enum Kind { chosen, left, right, escape, closed, switchTo };
  Kind kind = closed;
  uint16_t command = 0;  // for chosen
  int index = -1;        // for switchTo: the bar item
};

class TMenuBox : public TMenuView {
 public:
  // `bar` may be nullptr for a box on its own.
  TMenuBox(const TRect& bounds, TMenu* aMenu, TMenuBar* bar);

  // The bounds a box for `menu` takes with its upper left corner at `where`,
  // kept inside `limits`.
  static TRect boundsFor(const TMenu& menu, TPoint where, const TRect& limits);

  void draw() override;
  int itemAt(TPoint local) const override;
  TMenuChoice run();

 private:
  // Row i of the box: an item in its colours, or a separator.
  TDrawBuffer itemRow(int i) const;
  // What event `e` makes of the box: a choice that ends run(), or nothing
  // (the highlight may have moved).
  std::optional<TMenuChoice> choiceFor(const TEvent& e);
  // A press, motion or repeat of the mouse; a key.
  std::optional<TMenuChoice> mouseChoice(const TEvent& e);
  std::optional<TMenuChoice> keyChoice(TKey k);
  // Item i chosen (and highlighted), or nothing when it is disabled.
  std::optional<TMenuChoice> choose(int i);

  TMenuBar* bar_;
};
