#include "reports/schedReport.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "reports/optionWords.h"
#include "reports/reportText.h"
#include "reports/yearText.h"
#include "storage/slTmFile.h"

namespace {

// The columns the options choose, and the opponent column's width.
struct schedColumns {
  schedColumns(const schedOptions& o, const std::vector<scheduleItem>& schedule)
      : number(o[schedWord::numberColumn] != 0),
        date(o[schedWord::dateColumn] != 0),
        opponent(o[schedWord::opponentColumn] != 0),
        type(o[schedWord::typeColumn] != 0),
        location(o[schedWord::locationColumn] != 0),
        opponentWidth(maxOpntNameLen(schedule)) {}

  bool any() const { return number || date || opponent || type || location; }
  // Whether a column stands after the date's / the opponent's.
  bool afterDate() const { return opponent || type || location; }
  bool afterOpponent() const { return type || location; }

  // The width of a line: each column's own and four blanks between two
  // of date, opponent, type and location.
  std::size_t width() const {
    std::size_t w = 0;
    if (number) w += 4;
    if (date) w += 6;
    if (opponent) w += opponentWidth;
    if (type) w += 13;
    if (location) w += 8;
    if (date && afterDate()) w += 4;
    if (opponent && afterOpponent()) w += 4;
    if (type && location) w += 4;
    return w;
  }

  bool number, date, opponent, type, location;
  std::size_t opponentWidth;
};

const char* typeWord(std::uint16_t type) {
  switch (type) {
    case gameConference: return "Conference       ";
    case gameNonconference: return "Nonconference    ";
    default: return "Tournament       ";
  }
}

const char* locationWord(std::uint16_t location) {
  switch (location) {
    case locHome: return "Home   ";
    case locAway: return "Away   ";
    default: return "Neutral";
  }
}

bool listed(const schedOptions& o, const scheduleItem& item) {
  std::uint16_t type = std::min<std::uint16_t>(item.getGameType(), 2);
  std::uint16_t location = std::min<std::uint16_t>(item.getLocation(), 2);
  return o[schedWord::conference + type] != 0 && o[schedWord::home + location] != 0;
}

}  // namespace

std::size_t maxOpntNameLen(const std::vector<scheduleItem>& schedule) {
  std::size_t longest = 8;
  for (const scheduleItem& item : schedule) longest = std::max(longest, item.getOpponent().size());
  return longest;
}

namespace {

// The team's name, its kind of schedule and the years, centred, and two
// empty lines.
void writeTitle(std::ostream& out, const slTmFile& team, const std::vector<scheduleItem>& schedule) {
  std::string title = team.getTeamName() + (team.getTeamType() == 1 ? " Softball Schedule " : " Baseball Schedule ") +
                      makeYearString(schedule);
  writeChar(out, centreMargin(title.size()), ' ');
  putText(out, title);
  lineEnd(out);
  lineEnd(out);
  lineEnd(out);
}

// The column titles and a rule of dashes under them.
void writeHeading(std::ostream& out, const schedColumns& c, const std::string& margin) {
  std::string heading = margin;
  if (c.number) heading += "    ";
  if (c.date) heading += c.afterDate() ? "Date      " : "Date  ";
  if (c.opponent) {
    heading += "Opponent";
    if (c.afterOpponent()) heading.append(c.opponentWidth - 4, ' ');
  }
  if (c.type) heading += "Type             ";
  if (c.location) heading += "Location   ";
  putText(out, heading);
  lineEnd(out);
  putText(out, margin);
  writeChar(out, static_cast<unsigned>(c.width()), '-');
  lineEnd(out);
}

// The line of one listed game; `listedGames` is its number among them.
void writeGame(std::ostream& out, const schedColumns& c, const std::string& margin, const scheduleItem& item,
               unsigned listedGames) {
  std::string text = margin;
  if (c.number) {
    if (listedGames < 10) text += " ";
    text += std::to_string(listedGames) + ") ";
  }
  if (c.date) text += item.getSDateStr() + "    ";
  if (c.opponent) text += item.getOpponent() + std::string(c.opponentWidth - item.getOpponent().size() + 4, ' ');
  if (c.type) text += typeWord(item.getGameType());
  if (c.location) text += locationWord(item.getLocation());
  putText(out, text);
  lineEnd(out);
}

}  // namespace

void writeSchedReport(std::ostream& out, const schedOptions& options, const slTmFile& team,
                      const std::vector<scheduleItem>& schedule) {
  if (options[schedWord::title] != 0) writeTitle(out, team, schedule);
  const schedColumns columns(options, schedule);
  if (!columns.any()) return;
  const std::string margin(centreMargin(columns.width()), ' ');
  if (options[schedWord::columnHeading] != 0) writeHeading(out, columns, margin);
  unsigned listedGames = 0;
  for (const scheduleItem& item : schedule)
    if (listed(options, item)) writeGame(out, columns, margin, item, ++listedGames);
}
