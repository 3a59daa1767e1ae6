#include "reports/seasonHeading.h"

#include <algorithm>
#include <ostream>

#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/reportText.h"
#include "storage/teamFile.h"

namespace {

// Innings 4, 7, 13 and 16 open a group of three with one blank more.
unsigned inningWidth(unsigned inning) {
  return (inning == 4 || inning == 7 || inning == 13 || inning == 16) ? 5 : 4;
}

void centred(std::ostream& out, const std::string& text) {
  writeChar(out, centreMargin(text.size()), ' ');
  putText(out, text);
  lineEnd(out);
}

void recordLine(std::ostream& out, unsigned blanks, const char* label, const wonLost& line) {
  writeChar(out, blanks, ' ');
  putText(out, std::string(label) + countText(line.won, 4) + countText(line.lost, 4));
  lineEnd(out);
}

class seasonLineScore {
 public:
  seasonLineScore(std::ostream& output, seasonHeadingItems wanted, const seasonHeadingData& season)
      : out(output), items(wanted), data(season) {
    innings = std::min<unsigned>(data.scores[scoreIndex::innings], 18);
    nameWidth = static_cast<unsigned>(std::max<std::size_t>(data.teamName.size(), 9)) + 1;
    firstBlockEnd = items.eachInning ? std::min(innings, 9u) : 0;
    totalsInFirst = !items.eachInning || innings <= 9;
    unsigned width = nameWidth;
    for (unsigned k = 1; k <= firstBlockEnd; ++k) width += inningWidth(k);
    if (anyTotal()) width += 3;
    if (innings <= 9 || innings >= 17) width += 4 * totalCount();
    margin = centreMargin(width);
  }

  void write() {
    lineEnd(out);
    std::string header(margin + nameWidth, ' ');
    std::string rule(margin + nameWidth, ' ');
    addInnings(header, rule, 1, firstBlockEnd);
    if (items.eachInning && anyTotal()) header += "  ";
    if (items.eachInning && totalsInFirst && anyTotal()) rule += "--";
    if (totalsInFirst) {
      header += totalTitles();
      rule.append(4 * totalCount(), '-');
    }
    line(header);
    line(rule);
    writeRows(1, firstBlockEnd, "  ", totalsInFirst);

    if (items.eachInning && innings >= 10) {
      lineEnd(out);
      std::string header2(margin + nameWidth, ' ');
      std::string rule2(margin + nameWidth, ' ');
      addInnings(header2, rule2, 10, innings);
      if (anyTotal()) {
        header2 += "   " + totalTitles();
        rule2 += "---";
        rule2.append(4 * totalCount(), '-');
      }
      line(header2);
      line(rule2);
      writeRows(10, innings, "   ", true);
    }
    lineEnd(out);
  }

 private:
  bool anyTotal() const { return items.runs || items.hits || items.errors; }
  unsigned totalCount() const { return unsigned(items.runs) + items.hits + items.errors; }

  std::string totalTitles() const {
    std::string text;
    if (items.runs) text += "   R";
    if (items.hits) text += "   H";
    if (items.errors) text += "   E";
    return text;
  }

  // Appends the numbers of innings `first` to `last` to `header` and their
  // dashes to `rule`.
  static void addInnings(std::string& header, std::string& rule, unsigned first, unsigned last) {
    for (unsigned k = first; k <= last; ++k) {
      header += alignRight(std::to_string(k), inningWidth(k));
      rule.append(inningWidth(k), '-');
    }
  }

  // The team's and the opponents' rows of innings `first` to `last`.
  void writeRows(unsigned first, unsigned last, const char* gap, bool totals) {
    line(row(data.teamName, scoreIndex::teamInning1, first, last, gap, totals, data.scores[scoreIndex::teamScore],
             data.totals.teamHits, data.totals.teamErrors));
    line(row("Opponents", scoreIndex::opntInning1, first, last, gap, totals, data.scores[scoreIndex::opntScore],
             data.totals.opntHits, data.totals.opntErrors));
  }

  // `gap` follows the innings when each inning is shown.
  std::string row(const std::string& name, std::size_t firstRun, unsigned first, unsigned last,
                  const char* gap, bool totals, std::uint16_t runs, std::uint16_t hits,
                  std::uint16_t errors) const {
    std::string text(margin, ' ');
    text += alignRight(name, nameWidth - 1) + " ";
    for (unsigned k = first; k <= last; ++k)
      text += countText(data.scores[firstRun + k - 1], inningWidth(k));
    if (items.eachInning) text += gap;
    if (totals) {
      if (items.runs) text += countText(runs, 4);
      if (items.hits) text += countText(hits, 4);
      if (items.errors) text += countText(errors, 4);
    }
    return text;
  }

  void line(const std::string& text) {
    putText(out, text);
    lineEnd(out);
  }

  std::ostream& out;
  seasonHeadingItems items;
  const seasonHeadingData& data;
  unsigned innings = 0;
  unsigned nameWidth = 0;
  unsigned firstBlockEnd = 0;
  bool totalsInFirst = true;
  unsigned margin = 0;
};

}  // namespace

seasonHeadingData gatherSeasonHeading(const teamFile& team, gameFileMgr& games) {
  seasonHeadingData data;
  data.teamName = team.getTeamName();
  games.getScrRec(data.scores, data.totals, data.record);
  return data;
}

void writeSeasonHeading(std::ostream& out, seasonHeadingItems items, const seasonHeadingData& data) {
  lineEnd(out);
  if (items.teamName) centred(out, data.teamName);
  if (items.title) {
    lineEnd(out);
    centred(out, std::string("Team Season Report:") + gameSetName(items.gameSet) + " Games");
  }
  if (items.conference || items.nonconference || items.tournament || items.season) {
    lineEnd(out);
    writeChar(out, 35, ' ');
    putText(out, "Record:   W   L");
    lineEnd(out);
    const winLossRecord& r = data.record;
    if (items.conference) recordLine(out, 32, "Conference", r.conference);
    if (items.nonconference) recordLine(out, 29, "Nonconference", r.nonconference);
    if (items.tournament) recordLine(out, 32, "Tournament", r.tournament);
    if (items.season) recordLine(out, 29, " Season Total", r.season);
  }
  if (items.eachInning || items.runs || items.hits || items.errors)
    seasonLineScore(out, items, data).write();
}

namespace {

// `base` is the word of the team name line, the first of the ten heading
// words.
template <typename Words>
seasonHeadingItems headingItems(const Words& o, std::size_t base) {
  seasonHeadingItems items;
  items.gameSet = o[tsgWord::games];  // the same word in both reports
  items.teamName = o[base] != 0;
  items.title = o[base + 1] != 0;
  items.conference = o[base + 2] != 0;
  items.nonconference = o[base + 3] != 0;
  items.tournament = o[base + 4] != 0;
  items.season = o[base + 5] != 0;
  items.eachInning = o[base + 6] != 0;
  items.runs = o[base + 7] != 0;
  items.hits = o[base + 8] != 0;
  items.errors = o[base + 9] != 0;
  return items;
}

}  // namespace

seasonHeadingItems tsgHeadingItems(const tsgOptions& options) { return headingItems(options, tsgWord::teamName); }
seasonHeadingItems tspHeadingItems(const tspOptions& options) { return headingItems(options, tspWord::teamName); }

void writeTSGHd(std::ostream& out, const tsgOptions& options, const teamFile& team,
                gameFileMgr& games) {
  writeSeasonHeading(out, tsgHeadingItems(options), gatherSeasonHeading(team, games));
}

void writeTSPHd(std::ostream& out, const tspOptions& options, const teamFile& team,
                gameFileMgr& games) {
  writeSeasonHeading(out, tspHeadingItems(options), gatherSeasonHeading(team, games));
}
