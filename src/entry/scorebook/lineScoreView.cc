#include "entry/scorebook/lineScoreView.h"

#include <algorithm>
#include <string>

#include "entry/scorebook/scorebookSession.h"
#include "scoring/gameBox.h"

namespace {

constexpr int kInningWidth = 3;
constexpr int kTotalsWidth = 11;

std::string rightAligned(const std::string& text, int width) {
  return text.size() >= static_cast<std::size_t>(width) ? text : std::string(width - text.size(), ' ') + text;
}

std::uint16_t errorsOf(const statRecord& totals) {
  return static_cast<std::uint16_t>(totals[statSlot::fieldingErrors] + totals[statSlot::throwingErrors] +
                                    totals[statSlot::passedBalls] + totals[statSlot::wildPitches]);
}

}  // namespace

TLineScoreView::TLineScoreView(const TRect& bounds, const scorebookSession& s) : TView(bounds), session(s) {
  growMode = gfGrowHiX;
}

void TLineScoreView::draw() {
  const gameState& now = session.shownState();
  const gameBox box = boxScore(now);
  const uint8_t text = getColor(1), totals = getColor(2);
  const unsigned innings = std::clamp(std::max(now.info.innings, now.inning), 1u, 18u);
  // The names take what the innings leave, 8 to 20 columns.
  const int nameWidth = std::clamp(size.x - static_cast<int>(innings) * kInningWidth - kTotalsWidth, 8, 20);
  const int totalsAt = nameWidth + static_cast<int>(innings) * kInningWidth + 2;

  TDrawBuffer b(size.x);
  b.moveChar(0, ' ', text, size.x);
  for (unsigned i = 1; i <= innings; ++i)
    b.moveStr(nameWidth + static_cast<int>(i - 1) * kInningWidth, rightAligned(std::to_string(i), kInningWidth), text);
  b.moveStr(totalsAt, "  R  H  E", totals);
  writeLine(0, 0, size.x, 1, b);

  const side first = now.battedFirst();
  for (int row = 0; row < 2; ++row) {
    const side team = row == 0 ? first : otherSide(first);
    const sideBox& figures = box.at(team);
    b.moveChar(0, ' ', text, size.x);
    b.moveStr(0, session.teamName(team), text, nameWidth - 1);
    // The halves begun: every one before the half now, and that one.
    const unsigned played = !now.started ? 0 : row == 0 || now.bottom ? now.inning : now.inning - 1;
    for (unsigned i = 1; i <= std::min(played, innings); ++i)
      b.moveStr(nameWidth + static_cast<int>(i - 1) * kInningWidth,
                rightAligned(std::to_string(figures.inningRuns[i - 1]), kInningWidth), text);
    // The last half not played, when the side batting second had won already.
    if (row == 1 && now.over && !now.bottom && now.inning <= innings)
      b.moveStr(nameWidth + static_cast<int>(now.inning - 1) * kInningWidth, rightAligned("X", kInningWidth), text);
    b.moveStr(totalsAt, rightAligned(std::to_string(figures.runs), 3), totals);
    b.moveStr(totalsAt + 3, rightAligned(std::to_string(figures.totals[statSlot::hits]), 3), totals);
    b.moveStr(totalsAt + 6, rightAligned(std::to_string(errorsOf(box.at(team).totals)), 3), totals);
    writeLine(0, row + 1, size.x, 1, b);
  }
}
