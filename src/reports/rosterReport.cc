#include "reports/rosterReport.h"

#include <ostream>
#include <string>

#include "reports/optionWords.h"
#include "reports/reportText.h"
#include "reports/yearText.h"
#include "storage/slTmFile.h"

namespace {

bool chosen(const rosterOptions& o, std::size_t column) { return o[column] != 0; }

bool wideNames(const rosterOptions& o) {
  return o[rosterWord::nameFormat] == firstLast || o[rosterWord::nameFormat] == lastCommaFirst;
}

unsigned tableWidth(const rosterOptions& o) {
  unsigned width = 0;
  if (chosen(o, rosterWord::uniformColumn)) width += 7;
  if (chosen(o, rosterWord::nameColumn)) width += wideNames(o) ? 34 : 26;
  if (chosen(o, rosterWord::heightColumn)) width += 8;
  if (chosen(o, rosterWord::weightColumn)) width += 8;
  if (chosen(o, rosterWord::gradeColumn)) width += 11;
  if (chosen(o, rosterWord::positionColumn)) width += 11;
  return width;
}

std::string nameText(const rosterOptions& o, const playerNmGr& p) {
  switch (o[rosterWord::nameFormat]) {
    case firstLast: return padRight(p.getFullName(), 32);
    case lastCommaFirst: return padRight(p.getDisplayName(), 32);
    case initialLast: return padRight(p.getFILastName(), 24);
    default: return padRight(p.getLastFIName(), 24);
  }
}

const char* gradeWord(std::uint16_t grade) {
  switch (grade) {
    case 0: return "Freshman ";
    case 1: return "Sophomore";
    case 2: return "Junior   ";
    default: return "Senior   ";
  }
}

std::string positionsText(std::uint16_t positions) {
  static const char* const names[] = {"IF", "OF", "P", "C", "DH"};
  std::string text;
  for (unsigned bit = 0; bit < 5; ++bit) {
    if (!(positions & (1u << bit))) continue;
    if (!text.empty()) text += ",";
    text += names[bit];
  }
  return text;
}

std::string playerLine(const rosterOptions& o, const playerNmGr& p) {
  std::string text;
  bool earlier = false;
  if (chosen(o, rosterWord::uniformColumn)) {
    if (p.uniformNumber < 10) text += " ";
    text += "  " + std::to_string(p.uniformNumber) + "   ";
    earlier = true;
  }
  if (chosen(o, rosterWord::nameColumn)) {
    text += nameText(o, p);
    earlier = true;
  }
  if (chosen(o, rosterWord::heightColumn)) {
    if (chosen(o, rosterWord::nameColumn)) text += "  ";
    text += std::to_string(p.heightFeet) + "'";
    if (p.heightInches < 10) text += " ";
    text += std::to_string(p.heightInches) + "\" ";
    earlier = true;
  }
  if (chosen(o, rosterWord::weightColumn)) {
    if (earlier) text += "  ";
    text += signedText(p.weight, 3) + " lb";
    earlier = true;
  }
  if (chosen(o, rosterWord::gradeColumn)) {
    if (earlier) text += "  ";
    text += gradeWord(p.grade);
    earlier = true;
  }
  if (chosen(o, rosterWord::positionColumn)) {
    if (earlier) text += "  ";
    text += positionsText(p.positions);
  }
  return text;
}

std::vector<const playerNmGr*> playersInOrder(const rosterOptions& o, const slTmFile& team) {
  std::vector<const playerNmGr*> players;
  switch (o[rosterWord::sort]) {
    case sortByUniform: team.getPlListSortNum(players); break;
    case sortByGradeUp: team.getPlListGrAscend(players); break;
    case sortByGradeDown: team.getPlListGrDescend(players); break;
    default: {
      const playerList& roster = team.getPlayerList();
      for (std::size_t i = 0; i < roster.size(); ++i) players.push_back(&roster[i]);
      break;
    }
  }
  return players;
}

}  // namespace

void writeRosterReport(std::ostream& out, const rosterOptions& options, const slTmFile& team,
                       const std::vector<scheduleItem>& schedule) {
  if (options[rosterWord::title] != 0) {
    std::string title = team.getTeamName() +
                        (team.getTeamType() == 1 ? " Softball" : " Baseball") + " Roster " +
                        makeYrString(schedule);
    writeChar(out, centreMargin(title.size()), ' ');
    putText(out, title);
    lineEnd(out);
    lineEnd(out);
    lineEnd(out);
  }
  unsigned width = tableWidth(options);
  unsigned margin = centreMargin(width);
  if (options[rosterWord::columnHeadings] != 0) {
    std::string heading(margin, ' ');
    if (chosen(options, rosterWord::uniformColumn)) heading += "  No.  ";
    if (chosen(options, rosterWord::nameColumn))
      heading += wideNames(options) ? padRight("Name", 34) : padRight("Name", 26);
    if (chosen(options, rosterWord::heightColumn)) heading += "Height  ";
    if (chosen(options, rosterWord::weightColumn)) heading += "Weight  ";
    if (chosen(options, rosterWord::gradeColumn)) heading += "Grade      ";
    if (chosen(options, rosterWord::positionColumn)) heading += "Position(s)";
    putText(out, heading);
    lineEnd(out);
    writeChar(out, margin, ' ');
    writeChar(out, width, '-');
    lineEnd(out);
  }
  for (const playerNmGr* player : playersInOrder(options, team)) {
    if (player->grade > 3 || options[rosterWord::freshmen + player->grade] == 0) continue;
    putText(out, std::string(margin, ' ') + playerLine(options, *player));
    lineEnd(out);
  }
}
