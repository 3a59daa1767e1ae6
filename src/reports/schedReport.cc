#include "reports/schedReport.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "reports/optionWords.h"
#include "reports/reportText.h"
#include "reports/yearText.h"
#include "storage/slTmFile.h"

namespace {

bool chosen(const schedOptions& o, std::size_t column) { return o[column] != 0; }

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

void writeSchedReport(std::ostream& out, const schedOptions& options, const slTmFile& team,
                      const std::vector<scheduleItem>& schedule) {
  if (options[schedWord::title] != 0) {
    std::string title = team.getTeamName() +
                        (team.getTeamType() == 1 ? " Softball Schedule " : " Baseball Schedule ") +
                        makeYearString(schedule);
    writeChar(out, centreMargin(title.size()), ' ');
    putText(out, title);
    lineEnd(out);
    lineEnd(out);
    lineEnd(out);
  }
  bool number = chosen(options, schedWord::numberColumn), date = chosen(options, schedWord::dateColumn),
       opponent = chosen(options, schedWord::opponentColumn), type = chosen(options, schedWord::typeColumn),
       location = chosen(options, schedWord::locationColumn);
  if (!number && !date && !opponent && !type && !location) return;

  std::size_t opponentWidth = maxOpntNameLen(schedule);
  std::size_t width = 0;
  if (number) width += 4;
  if (date) width += 6;
  if (opponent) width += opponentWidth;
  if (type) width += 13;
  if (location) width += 8;
  if (date && (opponent || type || location)) width += 4;
  if (opponent && (type || location)) width += 4;
  if (type && location) width += 4;
  std::string margin(centreMargin(width), ' ');

  if (options[schedWord::columnHeading] != 0) {
    std::string heading = margin;
    if (number) heading += "    ";
    if (date) heading += (opponent || type || location) ? "Date      " : "Date  ";
    if (opponent) {
      heading += "Opponent";
      if (type || location) heading.append(opponentWidth - 4, ' ');
    }
    if (type) heading += "Type             ";
    if (location) heading += "Location   ";
    putText(out, heading);
    lineEnd(out);
    putText(out, margin);
    writeChar(out, static_cast<unsigned>(width), '-');
    lineEnd(out);
  }

  unsigned listedGames = 0;
  for (const scheduleItem& item : schedule) {
    if (!listed(options, item)) continue;
    ++listedGames;
    std::string text = margin;
    if (number) {
      if (listedGames < 10) text += " ";
      text += std::to_string(listedGames) + ") ";
    }
    if (date) text += item.getSDateStr() + "    ";
    if (opponent)
      text += item.getOpponent() + std::string(opponentWidth - item.getOpponent().size() + 4, ' ');
    if (type) text += typeWord(item.getGameType());
    if (location) text += locationWord(item.getLocation());
    putText(out, text);
    lineEnd(out);
  }
}
