/*
 * Draws a caption and passes the focus to the linked control on a click or its hot letter. link
 * may be null: the label then stays in its normal colour and passes nothing on.
 */
#include "kit/label.h"

#include <cctype>

#include "kit/group.h"
#include "kit/hotKey.h"

TLabel::TLabel(const TRect& bounds, std::string aText, TView* aLink)
    : TView(bounds), text(std::move(aText)), link(aLink) {
  // Keys reach the label both before and after the focused view; handleEvent() tells the passes
  // apart by owner->phase.
  options |= ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
}

void TLabel::draw() {
  bool light = link && link->getState(sfFocused);
  uint8_t color = getColor(light ? 2 : 1);
  TDrawBuffer b(size.x);
  b.moveChar(0, U' ', color, size.x);
  b.moveCStr(1, text, color, getColor(3));
  writeLine(0, 0, size.x, 1, b);
}

void TLabel::focusLink(TEvent& event) {
  if (link && (link->options & ofSelectable) && !link->getState(sfDisabled)) link->focus();
  clearEvent(event);
}

void TLabel::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    focusLink(event);
  } else if (event.what == evKeyDown) {
    char c = hotKey(text);
    if (!c) return;
    TKey k = event.keyDown.keyCode;
    // A bare letter counts only in the post-process pass, so that a focused input line can take it
    // as text first.
    bool plain = owner && owner->phase == TGroup::phPostProcess && isCharKey(k) &&
                 std::toupper(static_cast<int>(k)) == c;
    if (k == getAltCode(static_cast<unsigned char>(c)) || plain) focusLink(event);
  } else if (event.what == evBroadcast) {
    if ((event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus) &&
        event.message.infoPtr == link)
      drawView();
  }
}

// c must be upper case, as hotKey() returns it.
TView* TLabel::hotLetterTarget(char c) {
  if (!c || hotKey(text) != c || !link || !(link->options & ofSelectable) || link->getState(sfDisabled)) return nullptr;
  return link;
}
