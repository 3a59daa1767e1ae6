/*
 * Frames a help viewer with two scroll bars and keeps the window placed within its owner. The
 * window holds the help file that the viewer refers to, takes its title from the viewer's current
 * topic, and maps its colours to the entries behind the application's standard palette.
 */
#include "kit/help/helpWindow.h"

#include <algorithm>

#include "kit/appPalette.h"
#include "kit/deskTop.h"
#include "kit/program.h"
#include "kit/scrollBar.h"

THelpWindow::THelpWindow(THelpFile file, uint16_t context)
    : TWindow(TRect(0, 0, 78, 20), "Help", wnNoNumber), file_(std::move(file)) {
  options |= ofCentered;
  TScrollBar* v = standardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = standardScrollBar(sbHorizontal | sbHandleKeyboard);
  TRect r = getExtent();
  r.grow(-1, -1);
  // The viewer keeps a reference, so it gets the member file_ and not the parameter, which has
  // been moved from. The frame takes one cell on each side, leaving 76 x 18.
  viewer_ = new THelpViewer(r, h, v, file_, context);
  insert(viewer_);
}

// For an area of 80 x 23 at (0, 1) the result is 78 x 20 at (1, 2); odd leftovers go to the right
// and bottom.
TRect THelpWindow::placement(TRect area) {
  int width = std::min(area.width(), kHelpLineWidth + 2);
  int height = std::min(area.height(), 20);
  int left = area.a.x + (area.width() - width) / 2, top = area.a.y + (area.height() - height) / 2;
  return TRect(left, top, left + width, top + height);
}

void THelpWindow::calcBounds(TRect& bounds, TPoint delta) {
  if (!owner || wasZoomed(delta)) {
    TWindow::calcBounds(bounds, delta);
    return;
  }
  // The application resizes its desktop before the views inserted after it.
  TProgram* app = TProgram::application;
  TRect area = (app && owner == app && app->deskTop) ? app->deskTop->getBounds() : owner->getExtent();
  bounds = placement(area);
  TPoint min, max;
  sizeLimits(min, max);
  // std::clamp needs a lower bound no greater than the upper one, so the minimum wins when the
  // owner allows less than it.
  bounds.b.x = bounds.a.x + std::clamp(bounds.width(), min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.height(), min.y, std::max(min.y, max.y));
}

TPalette THelpWindow::getPalette() const {
  std::basic_string<uint8_t> entries;
  for (int i = 1; i <= 8; ++i) entries += static_cast<uint8_t>(kAppPaletteSize + i);
  return TPalette(entries);
}

std::string THelpWindow::getTitle(int maxSize) const {
  if (maxSize <= 0) return "";
  // Inserting the scroll bars precedes the viewer's creation, so viewer_ can still be null here.
  std::string t = viewer_ ? viewer_->topic().title : title;
  return t.substr(0, static_cast<size_t>(maxSize));
}

void THelpWindow::handleEvent(TEvent& event) {
  // The base class goes first, so Esc closes the window only if nothing inside has used it.
  TWindow::handleEvent(event);
  if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
    clearEvent(event);
    close();
  }
}
