#include "reports/tgLineScore.h"

#include <algorithm>
#include <ostream>

#include "reports/reportText.h"

namespace {

// Innings 4, 7, 13 and 16 open a group of three with one blank more.
unsigned inningWidth(unsigned inning) {
  return (inning == 4 || inning == 7 || inning == 13 || inning == 16) ? 4 : 3;
}

struct side {
  const std::string* name;
  std::size_t firstRun;  // index of its inning 1 runs in the scores
  std::uint16_t score;
  std::uint16_t hits;
  std::uint16_t errors;
};

class lineScoreWriter {
 public:
  lineScoreWriter(std::ostream& output, const gameLineScore& score, lineScoreItems wanted)
      : out(output), game(score), items(wanted) {
    innings = std::min<unsigned>(game.scores[scoreIndex::innings], 18);
    firstBlockEnd = std::min(innings, 9u);
    nameWidth = static_cast<unsigned>(std::max(game.teamName.size(), game.opponentName.size())) + 1;
    unsigned width = nameWidth;
    if (items.eachInning)
      for (unsigned k = 1; k <= firstBlockEnd; ++k) width += inningWidth(k);
    if (anyTotal()) width += 3;
    if (innings < 10) width += 3 * totalCount();
    margin = centreMargin(width);
  }

  void write() {
    bool teamFirst = game.scores[scoreIndex::battedFirst] == 1;
    side team{&game.teamName, scoreIndex::teamInning1, game.scores[scoreIndex::teamScore], game.teamHits,
              game.teamErrors};
    side opponent{&game.opponentName, scoreIndex::opntInning1, game.scores[scoreIndex::opntScore], game.opntHits,
                  game.opntErrors};
    const side& top = teamFirst ? team : opponent;
    const side& bottom = teamFirst ? opponent : team;

    bool totalsHere = !items.eachInning || innings < 10;
    writeTitleRow(1, firstBlockEnd, items.eachInning && anyTotal(), totalsHere);
    writeRuleRow(1, firstBlockEnd, items.eachInning && innings < 10 && anyTotal(), totalsHere);
    writeScoreRow(top, bottom, 1, firstBlockEnd, innings < 10, totalsHere);
    writeScoreRow(bottom, top, 1, firstBlockEnd, innings < 10, totalsHere);

    if (items.eachInning && innings >= 10) {
      lineEnd(out);
      writeTitleRow(10, innings, anyTotal(), true);
      writeRuleRow(10, innings, anyTotal(), true);
      writeScoreRow(top, bottom, 10, innings, true, true);
      writeScoreRow(bottom, top, 10, innings, true, true);
    }
  }

 private:
  bool anyTotal() const { return items.runs || items.hits || items.errors; }
  unsigned totalCount() const { return unsigned(items.runs) + items.hits + items.errors; }
  bool showInnings(unsigned first) const { return items.eachInning || first >= 10; }

  void writeTitleRow(unsigned first, unsigned last, bool gap, bool totals) {
    std::string text(margin + nameWidth, ' ');
    if (showInnings(first))
      for (unsigned k = first; k <= last; ++k) text += alignRight(std::to_string(k), inningWidth(k));
    if (gap) text += "   ";
    if (totals) {
      if (items.runs) text += "  R";
      if (items.hits) text += "  H";
      if (items.errors) text += "  E";
    }
    putText(out, text);
    lineEnd(out);
  }

  void writeRuleRow(unsigned first, unsigned last, bool gap, bool totals) {
    std::string text(margin + nameWidth, ' ');
    if (showInnings(first))
      for (unsigned k = first; k <= last; ++k) text.append(inningWidth(k), '-');
    if (gap) text += "---";
    if (totals) text.append(3 * totalCount(), '-');
    putText(out, text);
    lineEnd(out);
  }

  // `lastMayBeX`: whether the "X" of a side that did not bat can stand in
  // inning `last` of this block (only in the block that ends the game).
  void writeScoreRow(const side& s, const side& other, unsigned first, unsigned last,
                     bool lastMayBeX, bool totals) {
    std::string text(margin, ' ');
    if (other.name->size() > s.name->size()) text.append(other.name->size() - s.name->size(), ' ');
    text += *s.name + " ";
    if (showInnings(first)) {
      for (unsigned k = first; k <= last; ++k) {
        std::uint16_t runs = game.scores[s.firstRun + k - 1];
        bool x = k == last && lastMayBeX && didNotBat(game, s.firstRun == scoreIndex::teamInning1, k);
        text += x ? alignRight("X", inningWidth(k)) : countText(runs, inningWidth(k));
      }
      text += "   ";
    }
    if (totals) {
      if (items.runs) text += countText(s.score, 3);
      if (items.hits) text += countText(s.hits, 3);
      if (items.errors) text += countText(s.errors, 3);
    }
    putText(out, text);
    lineEnd(out);
  }

  std::ostream& out;
  const gameLineScore& game;
  lineScoreItems items;
  unsigned innings = 0;
  unsigned firstBlockEnd = 0;
  unsigned nameWidth = 0;
  unsigned margin = 0;
};

}  // namespace

void writeTGLineScore(std::ostream& out, const gameLineScore& game, lineScoreItems items) {
  lineScoreWriter(out, game, items).write();
}

bool didNotBat(const gameLineScore& game, bool team, unsigned inning) {
  const unsigned innings = std::min<unsigned>(game.scores[scoreIndex::innings], 18);
  if (inning == 0 || inning != innings) return false;
  const bool teamFirst = game.scores[scoreIndex::battedFirst] == 1;
  const bool battedSecond = team ? !teamFirst : teamFirst;
  const std::uint16_t score = game.scores[team ? scoreIndex::teamScore : scoreIndex::opntScore];
  const std::uint16_t other = game.scores[team ? scoreIndex::opntScore : scoreIndex::teamScore];
  const std::size_t first = team ? scoreIndex::teamInning1 : scoreIndex::opntInning1;
  return battedSecond && score > other && game.scores[first + inning - 1] == 0;
}
