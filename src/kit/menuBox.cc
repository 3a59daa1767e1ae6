#include "kit/menuBox.h"

#include <algorithm>
#include <cctype>

#include "kit/hotKey.h"
#include "kit/menuBar.h"

TMenuBox::TMenuBox(const TRect& bounds, TMenu* aMenu, TMenuBar* bar) : TMenuView(bounds, aMenu), bar_(bar) {
  state |= sfShadow;
  current = step(-1, 1);
}

TRect TMenuBox::boundsFor(const TMenu& menu, TPoint where, const TRect& limits) {
  int nameW = 0, paramW = 0;
  for (const TMenuItem& i : menu.items) {
    nameW = std::max(nameW, cstrLen(i.name));
    paramW = std::max(paramW, static_cast<int>(i.param.size()));
  }
  int w = nameW + (paramW > 0 ? paramW + 3 : 0) + 4;
  int h = static_cast<int>(menu.items.size()) + 2;
  TRect r(where.x, where.y, where.x + w, where.y + h);
  if (r.b.x > limits.b.x) r.move(limits.b.x - r.b.x, 0);
  if (r.a.x < limits.a.x) r.move(limits.a.x - r.a.x, 0);
  if (r.b.y > limits.b.y) r.move(0, limits.b.y - r.b.y);
  if (r.a.y < limits.a.y) r.move(0, limits.a.y - r.a.y);
  return r;
}

void TMenuBox::draw() {
  uint8_t normal = getColor(1);
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', normal, size.x);
  b.putChar(0, U'┌');
  b.moveChar(1, U'─', normal, size.x - 2);
  b.putChar(size.x - 1, U'┐');
  writeLine(0, 0, size.x, 1, b);
  int n = static_cast<int>(menu->items.size());
  for (int i = 0; i < n; ++i) writeLine(0, i + 1, size.x, 1, itemRow(i));
  b.moveChar(0, U'─', normal, size.x);
  b.putChar(0, U'└');
  b.putChar(size.x - 1, U'┘');
  writeLine(0, size.y - 1, size.x, 1, b);
}

TDrawBuffer TMenuBox::itemRow(int i) const {
  const TMenuItem& item = menu->items[i];
  uint8_t normal = getColor(1);
  TDrawBuffer row(size.x);
  if (item.isSeparator()) {
    row.moveChar(0, U'─', normal, size.x);
    row.putChar(0, U'├');
    row.putChar(size.x - 1, U'┤');
    return row;
  }
  bool sel = i == current;
  bool enabled = itemEnabled(i);
  uint8_t attr = getColor(sel ? (enabled ? 4 : 5) : (enabled ? 1 : 2));
  uint8_t hot = getColor(sel ? (enabled ? 6 : 5) : (enabled ? 3 : 2));
  row.moveChar(0, U' ', normal, size.x);
  row.moveChar(1, U' ', attr, size.x - 2);
  row.moveCStr(2, item.name, attr, hot);
  if (!item.param.empty()) row.moveStr(size.x - 2 - static_cast<int>(item.param.size()), item.param, attr);
  row.putChar(0, U'│');
  row.putChar(size.x - 1, U'│');
  return row;
}

int TMenuBox::itemAt(TPoint p) const {
  if (p.x < 1 || p.x >= size.x - 1) return -1;
  int i = p.y - 1;
  if (i < 0 || i >= static_cast<int>(menu->items.size()) || menu->items[i].isSeparator()) return -1;
  return i;
}

TMenuChoice TMenuBox::run() {
  int shown = -2;
  for (;;) {
    if (current != shown) {
      drawView();
      shown = current;
    }
    TEvent e;
    getEvent(e);
    if (std::optional<TMenuChoice> c = choiceFor(e)) return *c;
  }
}

std::optional<TMenuChoice> TMenuBox::choiceFor(const TEvent& e) {
  switch (e.what) {
    case evMouseDown:
    case evMouseMove:
    case evMouseAuto: return mouseChoice(e);
    case evMouseUp:
      if (mouseInView(e.mouse.where)) {
        int i = itemAt(mouseLocal(e));
        if (i >= 0) return choose(i);
      }
      return std::nullopt;
    case evKeyDown: return keyChoice(e.keyDown.keyCode);
    case evCommand:
      // A command made while the box is open (the status line's Alt-X,
      // say) closes the menus and is delivered. Two are the menus' own:
      // the menu command (F10) leaves them, and a help request nobody
      // answered in getEvent leaves the box as it is, so that the next
      // F1 still asks for the highlighted item's context.
      switch (e.message.command) {
        case cmHelp: return std::nullopt;
        case cmMenu: return TMenuChoice{TMenuChoice::closed};
        default: return TMenuChoice{TMenuChoice::chosen, e.message.command};
      }
    default: return std::nullopt;
  }
}

std::optional<TMenuChoice> TMenuBox::choose(int i) {
  if (!itemEnabled(i)) return std::nullopt;
  current = i;
  return TMenuChoice{TMenuChoice::chosen, menu->items[i].command};
}

std::optional<TMenuChoice> TMenuBox::mouseChoice(const TEvent& e) {
  if (mouseInView(e.mouse.where)) {
    int i = itemAt(mouseLocal(e));
    if (i >= 0) current = i;
  } else if (bar_ && bar_->mouseInView(e.mouse.where)) {
    int i = bar_->itemAt(bar_->mouseLocal(e));
    if (i >= 0 && i != bar_->current) return TMenuChoice{TMenuChoice::switchTo, 0, i};
    if (e.what == evMouseDown && i == bar_->current) return TMenuChoice{TMenuChoice::escape};
  } else if (e.what == evMouseDown) {
    return TMenuChoice{TMenuChoice::closed};
  }
  return std::nullopt;
}

std::optional<TMenuChoice> TMenuBox::keyChoice(TKey k) {
  if (k == kbUp) current = step(current, -1);
  else if (k == kbDown) current = step(current, 1);
  else if (k == kbHome) current = step(-1, 1);
  else if (k == kbEnd) current = step(static_cast<int>(menu->items.size()), -1);
  else if (k == kbLeft) return TMenuChoice{TMenuChoice::left};
  else if (k == kbRight) return TMenuChoice{TMenuChoice::right};
  else if (k == kbEsc) return TMenuChoice{TMenuChoice::escape};
  else if (k == kbEnter) return choose(current);
  else if (char alt = getAltChar(k); alt && findHotLetter(alt) >= 0) return choose(findHotLetter(alt));
  else if (alt && bar_ && bar_->findHotLetter(alt) >= 0)
    return TMenuChoice{TMenuChoice::switchTo, 0, bar_->findHotLetter(alt)};
  else if (isCharKey(k)) {
    int i = findHotLetter(static_cast<char>(std::toupper(static_cast<int>(k))));
    if (i >= 0) return choose(i);
  } else if (const TMenuItem* s = findShortcut(bar_ ? *bar_->menu : *menu, k)) {
    // Any other key an item is bound to (Alt-X on Exit) chooses it.
    if (commandEnabled(s->command)) return TMenuChoice{TMenuChoice::chosen, s->command};
  }
  return std::nullopt;
}
