#include "kit/statusLine.h"

#include "kit/dialog.h"
#include "kit/hotKey.h"
#include "kit/program.h"

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs) : TView(bounds), defs_(std::move(defs)) {
  growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  eventMask |= evBroadcast;
}

const std::vector<TStatusItem>& TStatusLine::itemsFor(uint16_t ctx) const {
  static const std::vector<TStatusItem> none;
  for (const TStatusDef& d : defs_)
    if (ctx >= d.min && ctx <= d.max) return d.items;
  return none;
}

const std::vector<TStatusItem>& TStatusLine::currentItems() const {
  return itemsFor(TProgram::application ? TProgram::application->getHelpCtx() : hcNoContext);
}

bool TStatusLine::inScope(const TStatusItem& item) {
  if (item.scope == statusScope::always) return true;
  TProgram* app = TProgram::application;
  auto* dialog = app ? dynamic_cast<TDialog*>(app->modalView()) : nullptr;
  if (item.scope == statusScope::outsideDialogs) return dialog == nullptr;
  return dialog != nullptr && dialog->pressesOK();
}

int TStatusLine::itemsWidth() const {
  int width = 0;
  for (const TStatusItem& item : currentItems())
    if (!item.text.empty() && inScope(item)) width += cstrLen(item.text) + 2;
  return width;
}

int TStatusLine::itemAt(int x) const {
  const auto& items = currentItems();
  int pos = 0;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (items[i].text.empty() || !inScope(items[i])) continue;
    int w = cstrLen(items[i].text) + 2;
    if (x >= pos && x < pos + w) return i;
    pos += w;
  }
  return -1;
}

void TStatusLine::draw() {
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', getColor(1), size.x);
  const auto& items = currentItems();
  int x = 0;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const TStatusItem& item = items[i];
    if (item.text.empty() || !inScope(item)) continue;
    bool enabled = commandEnabled(item.command);
    bool sel = i == pressed_;
    uint8_t attr = getColor(sel ? (enabled ? 4 : 5) : (enabled ? 1 : 2));
    uint8_t hot = getColor(sel ? (enabled ? 6 : 5) : (enabled ? 3 : 2));
    int w = cstrLen(item.text) + 2;
    b.moveChar(x, U' ', attr, w);
    b.moveCStr(x + 1, item.text, attr, hot);
    x += w;
  }
  writeLine(0, 0, size.x, 1, b);
}

int TStatusLine::trackClick(const TEvent& down) {
  TEvent e = down;
  do {
    int i = mouseInView(e.mouse.where) ? itemAt(mouseLocal(e).x) : -1;
    if (i != pressed_) {
      pressed_ = i;
      drawView();
    }
  } while (mouseEvent(e, evMouseMove | evMouseAuto));
  int i = mouseInView(e.mouse.where) ? itemAt(mouseLocal(e).x) : -1;
  pressed_ = -1;
  drawView();
  return i;
}

void TStatusLine::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  switch (event.what) {
    case evKeyDown:
      for (const TStatusItem& item : currentItems()) {
        if (item.keyCode != kbNoKey && item.keyCode == event.keyDown.keyCode && inScope(item)) {
          if (commandEnabled(item.command)) event = TEvent::command(item.command);
          else clearEvent(event);
          return;
        }
      }
      break;
    case evMouseDown: {
      const int i = trackClick(event);
      const auto& items = currentItems();
      if (i >= 0 && commandEnabled(items[i].command)) event = TEvent::command(items[i].command);
      else clearEvent(event);
      break;
    }
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged) drawView();
      break;
    default:
      break;
  }
}
