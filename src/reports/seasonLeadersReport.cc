#include "reports/seasonLeadersReport.h"

#include <ostream>

#include "reports/gameSet.h"
#include "reports/optionWords.h"
#include "reports/reportText.h"

namespace {

// The lists stand in a block of this width, centred on the page: the rank
// in 4, two blanks, the name in 32, the figure right-aligned in 12.
constexpr unsigned kBlockWidth = 50;
constexpr unsigned kMargin = (80 - kBlockWidth) / 2;

void centred(std::ostream& out, const std::string& text) {
  writeChar(out, centreMargin(text.size()), ' ');
  putText(out, text);
  lineEnd(out);
}

void inBlock(std::ostream& out, const std::string& text) {
  writeChar(out, kMargin, ' ');
  putText(out, text);
  lineEnd(out);
}

void writeQualifiers(std::ostream& out, const seasonLeaders& leaders) {
  centred(out, qualifierRule(leaders));
  centred(out, qualifierCounts(leaders));
}

void writeList(std::ostream& out, const leaderList& list) {
  lineEnd(out);
  inBlock(out, std::string(list.info.title) + " (" + list.info.abbreviation + ")");
  inBlock(out, std::string(kBlockWidth, '-'));
  if (list.entries.empty()) inBlock(out, std::string(6, ' ') + emptyListText(list.info));
  for (const leaderEntry& entry : list.entries)
    inBlock(out, alignRight(std::to_string(entry.rank) + ".", 4) + "  " + cutAndPad(entry.name, 32) +
                     alignRight(entry.value, 12));
}

void writeSection(std::ostream& out, const seasonLeaders& leaders, bool pitching) {
  lineEnd(out);
  centred(out, pitching ? "Pitching Leaders" : "Batting Leaders");
  inBlock(out, std::string(kBlockWidth, '='));
  for (const leaderList& list : leaders.lists)
    if (list.info.pitching == pitching) writeList(out, list);
}

}  // namespace

leaderQualifiers qualifiersOf(const leadersOptions& options) {
  return {options[leadersWord::plateAppearances], options[leadersWord::innings]};
}

seasonLeaders leadersOfSeason(const playerList& roster, std::uint16_t inningsPerGame,
                              const std::vector<gameFigures>& games, leaderQualifiers qualifiers) {
  return findSeasonLeaders(rosterSeasonTotals(roster, games), teamGamesPlayed(games), qualifiers, inningsPerGame);
}

void writeLeadersReport(std::ostream& out, const leadersOptions& options, const std::string& teamName,
                        const seasonLeaders& leaders) {
  lineEnd(out);
  centred(out, teamName);
  lineEnd(out);
  centred(out, std::string("Season Leaders:") + gameSetName(options[leadersWord::games]) + " Games");
  lineEnd(out);
  writeQualifiers(out, leaders);
  writeSection(out, leaders, false);
  writeSection(out, leaders, true);
  lineEnd(out);
}
