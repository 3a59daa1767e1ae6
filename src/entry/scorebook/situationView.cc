#include "entry/scorebook/situationView.h"

#include <string>

#include "entry/scorebook/scorebookCommands.h"
#include "entry/scorebook/scorebookSession.h"

namespace {

// Where each base's label stands: row and column (1 to 3 at 1 to 3).
constexpr TPoint kBaseAt[4] = {{0, 0}, {30, 2}, {16, 1}, {0, 2}};
constexpr int kBaseWidth = 26;
constexpr int kRightColumn = 42;

std::string outsText(unsigned outs) {
  return outs == 0 ? "no outs" : outs == 1 ? "1 out" : std::to_string(outs) + " outs";
}

std::string batterText(const sideState& team, std::uint8_t slot) {
  const playerIndex who = team.lineup[slot];
  return std::to_string(slot + 1) + " " + (who == nobody ? std::string("-") : playerLabel(team.players[who]));
}

}  // namespace

TSituationView::TSituationView(const TRect& bounds, const scorebookSession& s) : TView(bounds), session(s) {
  growMode = gfGrowHiX;
}

int TSituationView::baseAt(TPoint local) const {
  for (int base = 1; base <= 3; ++base)
    if (local.y == kBaseAt[base].y && local.x >= kBaseAt[base].x && local.x < kBaseAt[base].x + kBaseWidth) return base;
  return 0;
}

void TSituationView::draw() {
  const gameState& now = session.shownState();
  const scorebookGame& game = session.game();
  const uint8_t text = getColor(1), heading = getColor(2), runner = getColor(3);
  std::array<TDrawBuffer, 4> rows{TDrawBuffer(size.x), TDrawBuffer(size.x), TDrawBuffer(size.x), TDrawBuffer(size.x)};
  for (TDrawBuffer& b : rows) b.moveChar(0, ' ', text, size.x);
  const bool scoring = session.current() == scorebookSession::mode::scoring;

  if (scoring && game.called()) {
    rows[0].moveStr(0, "The game was called in " + halfInningWords(now.inning, now.bottom) + ".", heading);
  } else if (scoring && now.over) {
    rows[0].moveStr(0, "Final", heading);
  } else {
    rows[0].moveStr(0, halfInningLine(now), heading);
    const sideState& fielding = now.at(now.fielding());
    const playerIndex pitcher = fielding.pitcher();
    if (pitcher != nobody) {
      const gamePlayer& p = fielding.players[pitcher];
      std::string line = "Pitching: " + playerLabel(p);
      if (p.pitches.pitches > 0) line += ", " + std::to_string(p.pitches.pitches) + " pitches";
      rows[0].moveStr(kRightColumn, line, text, size.x - kRightColumn);
    }
    const sideState& batting = now.at(now.batting());
    for (int base = 1; base <= 3; ++base) {
      const TPoint at = kBaseAt[base];
      const playerIndex who = now.bases[base].player;
      rows[at.y].moveStr(at.x, std::to_string(base) + "B  ", heading);
      rows[at.y].moveStr(at.x + 4, who == nobody ? std::string("-") : playerLabel(batting.players[who]),
                         who == nobody ? text : runner, kBaseWidth - 4);
    }
    rows[3].moveStr(0, "At bat: " + batterText(batting, batting.due), text, kRightColumn - 1);
    rows[3].moveStr(kRightColumn, "On deck: " + batterText(batting, static_cast<std::uint8_t>((batting.due + 1) % 9)),
                    text, size.x - kRightColumn);
  }
  for (int y = 0; y < 4 && y < size.y; ++y) writeLine(0, y, size.x, 1, rows[y]);
}

std::string TSituationView::halfInningLine(const gameState& now) const {
  std::string line = halfInningName(now.inning, now.bottom) + ", " + outsText(now.outs);
  std::optional<ballStrikeCount> count = typedCount;
  if (!count && now.appearancePitches > 0) count = now.count;
  if (count) line += ", count " + std::to_string(count->balls) + "-" + std::to_string(count->strikes);
  return line;
}

void TSituationView::showTypedCount(std::optional<ballStrikeCount> count) {
  if (count == typedCount) return;
  typedCount = count;
  drawView();
}

void TSituationView::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what != evMouseDown) return;
  const int base = baseAt(mouseLocal(event));
  if (base == 0 || session.shownState().bases[base].empty()) return;
  TEvent command = TEvent::command(cmScoreSubstitute);
  command.message.infoLong = base;
  putEvent(command);
  clearEvent(event);
}
