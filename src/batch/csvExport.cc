#include "batch/csvExport.h"

#include <cstdio>
#include <ostream>

#include "records/yearWindow.h"
#include "reports/rosterSeason.h"
#include "reports/statFormulas.h"

namespace {

namespace ss = statSlot;
namespace os = opntSlot;

const char* const kLocations[] = {"Home", "Away", "Neutral"};
const char* const kTypes[] = {"Conference", "Nonconference", "Tournament"};

// The report texts of rates come aligned in their columns.
std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// 12, 12.333 or 12.667.
std::string inningsDecimal(unsigned whole, unsigned thirds) {
  whole += thirds / 3;
  thirds %= 3;
  return std::to_string(whole) + (thirds == 1 ? ".333" : thirds == 2 ? ".667" : "");
}

std::string number(unsigned n) { return std::to_string(n); }

// The statistic columns: the 53 slots, whole and third innings as one.
std::vector<std::string> statHeader(const std::string& prefix = {}) {
  std::vector<std::string> names;
  for (std::size_t slot = 0; slot < ss::count; ++slot) {
    if (slot == ss::thirdInnings) continue;
    const std::string pitching = slot >= ss::fullInnings ? "P_" : "";
    names.push_back(prefix + pitching + statSlotInfoOf(slot).abbreviation);
  }
  return names;
}

void appendStats(std::vector<std::string>& row, const statRecord& s) {
  for (std::size_t slot = 0; slot < ss::count; ++slot) {
    if (slot == ss::thirdInnings) continue;
    row.push_back(slot == ss::fullInnings ? inningsDecimal(s[ss::fullInnings], s[ss::thirdInnings]) : number(s[slot]));
  }
}

// The opponent's columns, named as our figures of the same meaning.
struct opponentColumn {
  const char* name;
  std::size_t slot;
};
const opponentColumn kOpponentColumns[] = {
    {"AB", os::opAtBats},
    {"R", os::opRuns},
    {"H", os::opHits},
    {"2B", os::opDoubles},
    {"3B", os::opTriples},
    {"HR", os::opHomeRuns},
    {"BB", os::opWalks},
    {"RBI", os::opRunsBattedIn},
    {"Sac", os::opSacrifices},
    {"SO", os::opStrikeOuts},
    {"HP", os::opHitByPitch},
    {"SBA", os::opStolenBaseAttempts},
    {"SB", os::opStolenBases},
    {"A", os::opAssists},
    {"PO", os::opPutOuts},
    {"FE", os::opFieldingErrors},
    {"TE", os::opThrowingErrors},
    {"PB", os::opPassedBalls},
    {"SA", os::opStealAttempts},
    {"RC", os::opRunnersCaught},
    {"P_IP", os::opFullInnings},
    {"P_H", os::opHitsAllowed},
    {"P_R", os::opRunsAllowed},
    {"P_ER", os::opEarnedRuns},
    {"P_BB", os::opWalksAllowed},
    {"P_WP", os::opWildPitches},
    {"P_HB", os::opHitBatters},
    {"P_SO", os::opPitchStrikeOuts},
    {"P_BK", os::opBalks},
};

std::string isoDate(const scheduleItem& item) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", fullYear(item.getYear()), item.getMonth(), item.getDay());
  return text;
}

std::vector<std::string> gameColumns(const scheduleItem& item) {
  return {isoDate(item), item.getOpponent(), item.getLocation() < 3 ? kLocations[item.getLocation()] : "",
          item.getGameType() < 3 ? kTypes[item.getGameType()] : ""};
}

}  // namespace

std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

void writeCsvRow(std::ostream& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out << ',';
    out << csvField(fields[i]);
  }
  out << '\n';
}

void writePlayersCsv(std::ostream& out, const playerList& roster, std::uint16_t inningsPerGame,
                     const std::vector<playerSeasonTotals>& season) {
  std::vector<std::string> header = {"Last", "First", "No", "G"};
  for (const std::string& name : statHeader()) header.push_back(name);
  for (const char* rate : {"Avg", "SLA", "OBA", "FldA", "RCAvg", "P_ERA"}) header.push_back(rate);
  writeCsvRow(out, header);
  for (std::size_t p = 0; p < roster.size(); ++p) {
    const playerSeasonTotals& player = season[p];
    const statRecord carried = withCarriedThirds(player.sums);
    std::vector<std::string> row = {player.last, player.first, number(roster[p].uniformNumber), number(player.games)};
    appendStats(row, carried);
    row.push_back(trimmed(battingText(carried)));
    row.push_back(trimmed(sluggingText(carried, 6)));
    row.push_back(trimmed(onBaseText(carried, 6)));
    row.push_back(trimmed(fieldingText(carried)));
    row.push_back(trimmed(runnersCaughtText(carried)));
    row.push_back(trimmed(eraText(earnedRunAverage(carried, inningsPerGame), 6)));
    writeCsvRow(out, row);
  }
}

namespace {

// The games table's row of one game: when, where and against whom, the
// innings, the result, both sides' line scores, our players' summed
// figures and the opponent's.
std::vector<std::string> gameRow(const gameFigures& game) {
  const gameScores& s = game.scores;
  const unsigned innings = s[scoreIndex::innings];
  std::vector<std::string> row = gameColumns(game.item);
  row.push_back(number(innings));
  const unsigned ours = s[scoreIndex::teamScore], theirs = s[scoreIndex::opntScore];
  row.push_back(innings == 0 ? "" : ours > theirs ? "W" : ours < theirs ? "L" : "T");
  for (std::size_t first : {std::size_t(scoreIndex::teamInning1), std::size_t(scoreIndex::opntInning1)}) {
    for (unsigned i = 0; i < 18; ++i) row.push_back(i < innings ? number(s[first + i]) : "");
    row.push_back(number(s[first + 18]));
  }
  statRecord sum{};
  for (const playerFigures& player : game.players) addSlots(sum, player.stats);
  appendStats(row, withCarriedThirds(sum));
  for (const opponentColumn& column : kOpponentColumns)
    row.push_back(column.slot == os::opFullInnings
                      ? inningsDecimal(game.opponent[os::opFullInnings], game.opponent[os::opThirdInnings])
                      : number(game.opponent[column.slot]));
  return row;
}

}  // namespace

void writeGameCsvRow(std::ostream& out, const gameFigures& game) { writeCsvRow(out, gameRow(game)); }

void writeGamesCsvHeader(std::ostream& out) {
  std::vector<std::string> header = {"Date", "Opponent", "Location", "Type", "Innings", "Result"};
  for (const char* side : {"", "Opp "}) {
    for (int i = 1; i <= 18; ++i) header.push_back(side + std::string("Inn") + std::to_string(i));
    header.push_back(side + std::string("Final"));
  }
  for (const std::string& name : statHeader()) header.push_back(name);
  for (const opponentColumn& column : kOpponentColumns) header.push_back(std::string("Opp ") + column.name);
  writeCsvRow(out, header);
}

void writePlayerGamesCsvHeader(std::ostream& out) {
  std::vector<std::string> header = {"Last", "First", "Date", "Opponent", "Location", "Type"};
  for (const std::string& name : statHeader()) header.push_back(name);
  writeCsvRow(out, header);
}

void writePlayerGameCsvRows(std::ostream& out, const gameFigures& game) {
  for (const playerFigures& player : game.players) {
    if (!playedIn(player.stats)) continue;
    std::vector<std::string> row = {player.last, player.first};
    for (const std::string& column : gameColumns(game.item)) row.push_back(column);
    appendStats(row, player.stats);
    writeCsvRow(out, row);
  }
}
