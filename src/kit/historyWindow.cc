/*
 * Fills a window with a list box over a copy of the given strings and turns what the user does
 * there into endModal(cmOK) or endModal(cmCancel). Once the modal run has ended, chosen() maps the
 * list's focused index back to a string.
 */
#include "kit/historyWindow.h"

#include "kit/scrollBar.h"

namespace {

// The list inside the history window: the window's text colours.
class THistoryViewer : public TListBox {
 public:
  using TListBox::TListBox;
  TPalette getPalette() const override { return {6, 6, 7, 6, 6}; }
};

}  // namespace

THistoryWindow::THistoryWindow(const TRect& bounds, const std::vector<std::string>& entries)
    : TWindow(bounds, "", wnNoNumber) {
  flags = wfClose;
  state &= ~sfShadow;
  // The list box keeps only a pointer to its list, so it is given this member, which lives as long
  // as the window.
  for (const std::string& e : entries) entries_.insert(e);
  TScrollBar* bar = standardScrollBar(sbVertical | sbHandleKeyboard);
  TRect r = getExtent();
  r.grow(-1, -1);
  list_ = new THistoryViewer(r, 1, bar);
  insert(list_);
  list_->newList(&entries_);
}

std::string THistoryWindow::chosen() const {
  if (list_->range <= 0) return "";
  return entries_.at(static_cast<size_t>(list_->focused));
}

void THistoryWindow::handleEvent(TEvent& event) {
  if (event.what == evMouseDown && !mouseInView(event.mouse.where)) {
    clearEvent(event);
    endModal(cmCancel);
    return;
  }
  // The list goes first: it turns Space or a double click into the broadcast handled below, and
  // leaves Enter and Esc uncleared.
  TWindow::handleEvent(event);
  if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == kbEnter && list_->range > 0) {
      clearEvent(event);
      endModal(cmOK);
    } else if (event.keyDown.keyCode == kbEsc) {
      clearEvent(event);
      endModal(cmCancel);
    }
  } else if (event.what == evBroadcast && event.message.command == cmListItemSelected &&
             event.message.infoPtr == list_) {
    clearEvent(event);
    endModal(cmOK);
  }
}
