/*
 * Builds a framed window around a help viewer and its scroll bars, and closes it on Esc. The
 * viewer reads from the file stored in the window, and the title follows whichever topic the
 * viewer shows.
 */
#include "kit/helpWindow.h"

#include "kit/appPalette.h"
#include "kit/scrollBar.h"

THelpWindow::THelpWindow(THelpFile file, uint16_t context)
    : TWindow(TRect(0, 0, 78, 20), "Help", wnNoNumber), file_(std::move(file)) {
  options |= ofCentered;
  TScrollBar* v = standardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = standardScrollBar(sbHorizontal | sbHandleKeyboard);
  TRect r = getExtent();
  r.grow(-1, -1);
  // file_ is already filled by the initialiser list, and the viewer keeps referring to it.
  viewer_ = new THelpViewer(r, h, v, file_, context);
  insert(viewer_);
}

TPalette THelpWindow::getPalette() const {
  std::basic_string<uint8_t> entries;
  // Window colour i becomes application entry kAppPaletteSize + i, so the viewer's 6, 7 and 8 end
  // up at the last three.
  for (int i = 1; i <= 8; ++i) entries += static_cast<uint8_t>(kAppPaletteSize + i);
  return TPalette(entries);
}

std::string THelpWindow::getTitle(int maxSize) const {
  if (maxSize <= 0) return "";
  std::string t = viewer_ ? viewer_->topic().title : title;
  return t.substr(0, static_cast<size_t>(maxSize));
}

void THelpWindow::handleEvent(TEvent& event) {
  TWindow::handleEvent(event);
  if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
    clearEvent(event);
    close();
  }
}
