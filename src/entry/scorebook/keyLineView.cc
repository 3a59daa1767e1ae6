#include "entry/scorebook/keyLineView.h"

#include "entry/scorebook/scorebookCommands.h"
#include "entry/scorebook/scorebookSession.h"
#include "kit/commands.h"
#include "kit/group.h"

namespace {

constexpr int kGap = 1;

}  // namespace

TKeyLineView::TKeyLineView(const TRect& bounds, const scorebookSession& s) : TView(bounds), session(s) {
  growMode = gfGrowLoY | gfGrowHiY | gfGrowHiX;
}

std::vector<scorebookKey> TKeyLineView::keys() const {
  switch (session.current()) {
    case scorebookSession::mode::waiting:
      return {{"Enter", "Mend", cmScoreRecord},
              {"Ins", "Insert", cmScorePutBefore},
              {"Ctrl-D", "Leave out", cmScoreLeaveOut},
              {"Esc", "Take back the change", cmScoreLeave},
              {"F1", "Help", cmHelp}};
    case scorebookSession::mode::changing:
    case scorebookSession::mode::inserting:
    case scorebookSession::mode::puttingBefore:
      return {{"Enter", "Store", cmScoreRecord}, {"F1", "Help", cmHelp}, {"Esc", "Go back", cmScoreLeave}};
    case scorebookSession::mode::scoring: break;
  }
  return {{"F3", "Substitute", cmScoreSubstitute},
          {"F4", "Plays", cmScorePlays},
          {"F8", "End game", cmScoreEndGame},
          {"Ctrl-Z", "Undo", cmScoreUndo},
          {"Ctrl-R", "Redo", cmScoreRedo},
          {"Esc", "Leave", cmScoreLeave},
          {"F1", "Help", cmHelp}};
}

void TKeyLineView::draw() {
  const uint8_t frame = getColor(1), key = getColor(2);
  TDrawBuffer b(size.x);
  // The frame's bottom edge, as the window draws it active or not.
  const bool active = owner == nullptr || owner->getState(sfActive);
  b.moveChar(0, active ? U'═' : U'─', frame, size.x);
  int x = 1;
  for (const scorebookKey& k : keys()) {
    // The items that fit, in order (F1 Help is on the status line too).
    if (x + static_cast<int>(k.key.size() + k.what.size()) + 3 > size.x) break;
    x += b.moveStr(x, " " + k.key, key);
    x += b.moveStr(x, " " + k.what + " ", frame);
    x += kGap - 1;
  }
  writeLine(0, 0, size.x, 1, b);
}

void TKeyLineView::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what != evMouseDown) return;
  const int at = mouseLocal(event).x;
  int x = 1;
  for (const scorebookKey& k : keys()) {
    const int width = static_cast<int>(k.key.size() + k.what.size()) + 3;
    if (at >= x && at < x + width) {
      putEvent(TEvent::command(k.command));
      clearEvent(event);
      return;
    }
    x += width + kGap - 1;
  }
}
