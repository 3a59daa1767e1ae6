#include "entry/scorebook/battingCardView.h"

#include <string>

#include "entry/scorebook/scorebookCommands.h"
#include "entry/scorebook/scorebookSession.h"

namespace {

constexpr int kNameWidth = 15;

// The position a player holds now: his place in the field, else what he
// came in as (a pinch hitter or runner still in his slot).
std::string positionOf(const sideState& team, playerIndex who) {
  for (std::size_t p = 1; p < team.fielders.size(); ++p)
    if (team.fielders[p] == who) return std::string(positionName(static_cast<unsigned>(p)));
  return std::string(positionName(team.players[who].firstPosition));
}

}  // namespace

TBattingCardView::TBattingCardView(const TRect& bounds, const scorebookSession& s, bool field)
    : TView(bounds), session(s), inField(field) {
  growMode = gfGrowHiX;
}

side TBattingCardView::shownSide() const {
  const gameState& now = session.shownState();
  return inField ? now.fielding() : now.batting();
}

std::vector<const timeAtBat*> TBattingCardView::boxesOf(int slot) const {
  const std::size_t before = session.shownRecords();
  std::vector<const timeAtBat*> boxes;
  for (const timeAtBat& box : session.game().boxes())
    if (box.team == shownSide() && box.slot == slot && box.record < before) boxes.push_back(&box);
  const std::size_t room = size.x > kBoxesAt ? static_cast<std::size_t>((size.x - kBoxesAt) / kBoxWidth) : 0;
  if (boxes.size() > room) boxes.erase(boxes.begin(), boxes.end() - static_cast<std::ptrdiff_t>(room));
  return boxes;
}

void TBattingCardView::draw() {
  const gameState& now = session.shownState();
  const sideState& team = now.at(shownSide());
  const uint8_t text = getColor(1), heading = getColor(2), due = getColor(3), scored = getColor(4);
  TDrawBuffer b(size.x);
  b.moveChar(0, ' ', text, size.x);
  b.moveStr(1, session.teamName(shownSide()) + (inField ? " in the field" : " at bat"), heading);
  writeLine(0, 0, size.x, 1, b);
  const bool atBat = !(session.game().over() && session.current() == scorebookSession::mode::scoring);
  for (int slot = 1; slot <= 9 && slot < size.y; ++slot) {
    const playerIndex who = team.lineup[slot - 1];
    const bool isDue = atBat && !inField && slot == team.due + 1;
    const uint8_t rowColor = isDue ? due : text;
    b.moveChar(0, ' ', text, size.x);
    b.moveChar(0, ' ', rowColor, kBoxesAt - 1);
    b.moveStr(0, (isDue ? ">" : " ") + std::to_string(slot), rowColor);
    if (who != nobody) {
      b.moveStr(3, playerLabel(team.players[who]), rowColor, kNameWidth - 1);
      b.moveStr(3 + kNameWidth, positionOf(team, who), rowColor);
    }
    int x = kBoxesAt;
    for (const timeAtBat* box : boxesOf(slot)) {
      const int width = b.moveStr(x, box->mark, text);
      if (box->scored) b.moveStr(x + width, "*", scored);
      x += kBoxWidth;
    }
    writeLine(0, slot, size.x, 1, b);
  }
}

void TBattingCardView::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what != evMouseDown) return;
  const TPoint at = mouseLocal(event);
  if (at.y < 1 || at.y > 9) return;
  TEvent command = TEvent::command(cmScoreBatter);
  command.message.infoLong = at.y + (inField ? kInFieldSlot : 0);
  if (at.x >= kBoxesAt) {
    const std::vector<const timeAtBat*> boxes = boxesOf(at.y);
    const std::size_t which = static_cast<std::size_t>((at.x - kBoxesAt) / kBoxWidth);
    if (which >= boxes.size()) return;
    command = TEvent::command(cmScoreBox);
    command.message.infoLong = static_cast<long>(boxes[which]->record);
  }
  putEvent(command);
  clearEvent(event);
}
