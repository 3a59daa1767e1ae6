#include "reports/rosterReport.h"

#include <ostream>
#include <string>

#include "reports/reportText.h"
#include "reports/yearText.h"
#include "storage/slTmFile.h"

namespace {

enum column { uniformColumn, nameColumn, heightColumn, weightColumn, gradeColumn, positionColumn };

bool chosen(const rosterOptions& o, column c) { return o[11 + c] != 0; }

bool wideNames(const rosterOptions& o) { return o[10] == 0 || o[10] == 1; }

unsigned tableWidth(const rosterOptions& o) {
  unsigned width = 0;
  if (chosen(o, uniformColumn)) width += 7;
  if (chosen(o, nameColumn)) width += wideNames(o) ? 34 : 26;
  if (chosen(o, heightColumn)) width += 8;
  if (chosen(o, weightColumn)) width += 8;
  if (chosen(o, gradeColumn)) width += 11;
  if (chosen(o, positionColumn)) width += 11;
  return width;
}

std::string nameText(const rosterOptions& o, const playerNmGr& p) {
  switch (o[10]) {
    case 0: return padRight(p.getFullName(), 32);
    case 1: return padRight(p.getDisplayName(), 32);
    case 2: return padRight(p.getFILastName(), 24);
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
  if (chosen(o, uniformColumn)) {
    if (p.uniformNumber < 10) text += " ";
    text += "  " + std::to_string(p.uniformNumber) + "   ";
    earlier = true;
  }
  if (chosen(o, nameColumn)) {
    text += nameText(o, p);
    earlier = true;
  }
  if (chosen(o, heightColumn)) {
    if (chosen(o, nameColumn)) text += "  ";
    text += std::to_string(p.heightFeet) + "'";
    if (p.heightInches < 10) text += " ";
    text += std::to_string(p.heightInches) + "\" ";
    earlier = true;
  }
  if (chosen(o, weightColumn)) {
    if (earlier) text += "  ";
    text += signedText(p.weight, 3) + " lb";
    earlier = true;
  }
  if (chosen(o, gradeColumn)) {
    if (earlier) text += "  ";
    text += gradeWord(p.grade);
    earlier = true;
  }
  if (chosen(o, positionColumn)) {
    if (earlier) text += "  ";
    text += positionsText(p.positions);
  }
  return text;
}

std::vector<const playerNmGr*> playersInOrder(const rosterOptions& o, const slTmFile& team) {
  std::vector<const playerNmGr*> players;
  switch (o[3]) {
    case 1: team.getPlListSortNum(players); break;
    case 2: team.getPlListGrAscend(players); break;
    case 3: team.getPlListGrDescend(players); break;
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
  if (options[8] != 0) {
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
  if (options[9] != 0) {
    std::string heading(margin, ' ');
    if (chosen(options, uniformColumn)) heading += "  No.  ";
    if (chosen(options, nameColumn)) heading += wideNames(options) ? padRight("Name", 34) : padRight("Name", 26);
    if (chosen(options, heightColumn)) heading += "Height  ";
    if (chosen(options, weightColumn)) heading += "Weight  ";
    if (chosen(options, gradeColumn)) heading += "Grade      ";
    if (chosen(options, positionColumn)) heading += "Position(s)";
    putText(out, heading);
    lineEnd(out);
    writeChar(out, margin, ' ');
    writeChar(out, width, '-');
    lineEnd(out);
  }
  for (const playerNmGr* player : playersInOrder(options, team)) {
    if (player->grade > 3 || options[4 + player->grade] == 0) continue;
    putText(out, std::string(margin, ' ') + playerLine(options, *player));
    lineEnd(out);
  }
}
