#include "kit/menuBar.h"

#include <cctype>

#include "kit/hotKey.h"
#include "kit/menuBox.h"
#include "kit/program.h"

TMenuBar::TMenuBar(const TRect& bounds, TMenu aMenu) : TMenuView(bounds, nullptr), menu_(std::move(aMenu)) {
  menu = &menu_;
  growMode = gfGrowHiX;
  options |= ofPreProcess;
}

int TMenuBar::itemX(int i) const {
  int x = 1;
  for (int k = 0; k < i && k < static_cast<int>(menu->items.size()); ++k) x += itemWidth(k);
  return x;
}

int TMenuBar::itemWidth(int i) const { return cstrLen(menu->items[i].name) + 2; }

int TMenuBar::itemAt(TPoint p) const {
  if (p.y != 0) return -1;
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    int x = itemX(i);
    if (p.x >= x && p.x < x + itemWidth(i) && !menu->items[i].isSeparator()) return i;
  }
  return -1;
}

void TMenuBar::draw() {
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', getColor(1), size.x);
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    const TMenuItem& item = menu->items[i];
    if (item.isSeparator()) continue;
    bool sel = i == current;
    bool enabled = itemEnabled(i);
    uint8_t attr = getColor(sel ? (enabled ? 4 : 5) : (enabled ? 1 : 2));
    uint8_t hot = getColor(sel ? (enabled ? 6 : 5) : (enabled ? 3 : 2));
    int x = itemX(i);
    b.moveChar(x, U' ', attr, itemWidth(i));
    b.moveCStr(x + 1, item.name, attr, hot);
  }
  writeLine(0, 0, size.x, 1, b);
}

void TMenuBar::handleEvent(TEvent& event) {
  TMenuView::handleEvent(event);
  uint16_t chosen = 0;
  switch (event.what) {
    case evMouseDown: {
      int i = itemAt(mouseLocal(event));
      clearEvent(event);
      if (i >= 0) chosen = session(i, true);
      break;
    }
    case evKeyDown: {
      TKey k = event.keyDown.keyCode;
      if (char alt = getAltChar(k)) {
        int i = findHotLetter(alt);
        if (i >= 0) {
          clearEvent(event);
          chosen = session(i, true);
          break;
        }
      }
      if (const TMenuItem* s = findShortcut(*menu, k)) {
        if (commandEnabled(s->command)) {
          event = TEvent::command(s->command);
        } else {
          clearEvent(event);
        }
      }
      break;
    }
    case evCommand:
      if (event.message.command == cmMenu) {
        clearEvent(event);
        chosen = session(step(-1, 1), false);
      }
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged) drawView();
      break;
    default:
      break;
  }
  if (chosen) putEvent(TEvent::command(chosen));
}

// Where a session of the menus stands: whether the highlighted item's box
// is to be opened, whether the session is over, and with which command.
struct TMenuBar::TSessionState {
  bool open = false;
  bool done = false;
  uint16_t result = 0;
  int shown = -2;  // the item last drawn highlighted
};

uint16_t TMenuBar::session(int index, bool open) {
  if (index < 0) return 0;
  TProgram* app = TProgram::application;
  current = index;
  if (app) app->pushModal(this);
  TSessionState s;
  s.open = open;
  while (!s.done) {
    if (s.open) {
      openCurrent(s);
      continue;
    }
    if (current != s.shown) {
      drawView();
      s.shown = current;
    }
    TEvent e;
    getEvent(e);
    barEvent(e, s);
  }
  current = -1;
  if (app) app->popModal(this);
  drawView();
  return s.result;
}

void TMenuBar::openCurrent(TSessionState& s) {
  TMenuItem& item = menu->items[current];
  if (!item.subMenu) {
    // A command directly on the bar.
    if (itemEnabled(current)) s.result = item.command;
    s.done = true;
    return;
  }
  TMenuChoice c = runBox(*item.subMenu);
  s.shown = -2;
  switch (c.kind) {
    case TMenuChoice::chosen:
      s.result = c.command;
      s.done = true;
      break;
    case TMenuChoice::left: current = step(current, -1); break;
    case TMenuChoice::right: current = step(current, 1); break;
    case TMenuChoice::escape: s.open = false; break;
    case TMenuChoice::closed: s.done = true; break;
    case TMenuChoice::switchTo: current = c.index; break;
  }
}

TMenuChoice TMenuBar::runBox(TMenu& subMenu) {
  TProgram* app = TProgram::application;
  TRect limits = owner ? owner->getExtent() : TRect(0, 0, 80, 25);
  TPoint where = makeGlobal({itemX(current), 1});
  if (owner) where = owner->makeLocal(where);
  auto* box = new TMenuBox(TMenuBox::boundsFor(subMenu, where, limits), &subMenu, this);
  if (owner) owner->insert(box);
  if (app) app->pushModal(box);
  TMenuChoice c = box->run();
  if (app) app->popModal(box);
  if (box->owner) box->owner->destroy(box);
  else delete box;
  return c;
}

void TMenuBar::barEvent(const TEvent& e, TSessionState& s) {
  if (e.what == evKeyDown) {
    barKey(e.keyDown.keyCode, s);
  } else if (e.what == evCommand) {
    // As in an open box: F10 leaves the bar, an unanswered help request
    // keeps it, any other command ends the session and is delivered.
    if (e.message.command == cmMenu) s.done = true;
    else if (e.message.command != cmHelp) {
      s.result = e.message.command;
      s.done = true;
    }
  } else if (e.what == evMouseDown) {
    int i = mouseInView(e.mouse.where) ? itemAt(mouseLocal(e)) : -1;
    if (i >= 0) {
      current = i;
      s.open = true;
    } else {
      s.done = true;
    }
  }
}

void TMenuBar::barKey(TKey k, TSessionState& s) {
  int n = static_cast<int>(menu->items.size());
  if (k == kbLeft) current = step(current, -1);
  else if (k == kbRight) current = step(current, 1);
  else if (k == kbHome) current = step(-1, 1);
  else if (k == kbEnd) current = step(n, -1);
  else if (k == kbEnter || k == kbDown) s.open = true;
  else if (k == kbEsc) s.done = true;
  else if (char alt = getAltChar(k); alt && findHotLetter(alt) >= 0) {
    current = findHotLetter(alt);
    s.open = true;
  } else if (isCharKey(k)) {
    int i = findHotLetter(static_cast<char>(std::toupper(static_cast<int>(k))));
    if (i >= 0) {
      current = i;
      s.open = true;
    }
  } else if (const TMenuItem* item = findShortcut(*menu, k)) {
    // An Alt key that opens no menu, or another key, bound to an item.
    if (commandEnabled(item->command)) {
      s.result = item->command;
      s.done = true;
    }
  }
}
