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
const char* const kGrades[] = {"Freshman", "Sophomore", "Junior", "Senior"};
const char* const kPositions[] = {"IF", "OF", "P", "C", "DH"};

using row = std::vector<std::string>;

std::string number(unsigned n) { return std::to_string(n); }

// The report texts of rates come aligned in their columns.
std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A rate as the reports print it, or nothing when it is over nothing.
std::string rate(unsigned denominator, const std::string& text) { return denominator == 0 ? "" : trimmed(text); }

unsigned outsOf(unsigned whole, unsigned thirds) { return whole * 3 + thirds; }

// "12.1": whole innings, a point and the outs of the last one.
std::string inningsPitched(unsigned outs) { return std::to_string(outs / 3) + "." + std::to_string(outs % 3); }

// The statistic columns: the 53 slots, whole and third innings as P_IP and
// P_OUT.
void appendStatHeader(row& names, const std::string& prefix = {}) {
  for (std::size_t slot = 0; slot < ss::count; ++slot) {
    if (slot == ss::thirdInnings) continue;
    const std::string pitching = slot >= ss::fullInnings ? "P_" : "";
    names.push_back(prefix + pitching + statSlotInfoOf(slot).abbreviation);
    if (slot == ss::fullInnings) names.push_back(prefix + "P_OUT");
  }
}

// The figures of `s` under appendStatHeader's columns; blanks when `known`
// is false.
void appendStats(row& fields, const statRecord& s, bool known = true) {
  for (std::size_t slot = 0; slot < ss::count; ++slot) {
    if (slot == ss::thirdInnings) continue;
    if (slot == ss::fullInnings) {
      const unsigned outs = outsOf(s[ss::fullInnings], s[ss::thirdInnings]);
      fields.push_back(known ? inningsPitched(outs) : "");
      fields.push_back(known ? number(outs) : "");
    } else {
      fields.push_back(known ? number(s[slot]) : "");
    }
  }
}

// The opponent's columns, named as our figures of the same meaning; the
// innings come as P_IP and P_OUT.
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
constexpr const char* kOpponent = "Opp_";

void appendOpponentHeader(row& names) {
  for (const opponentColumn& column : kOpponentColumns) {
    names.push_back(std::string(kOpponent) + column.name);
    if (column.slot == os::opFullInnings) names.push_back(std::string(kOpponent) + "P_OUT");
  }
}

void appendOpponent(row& fields, const opntStatRecord& o, bool known) {
  for (const opponentColumn& column : kOpponentColumns) {
    if (column.slot == os::opFullInnings) {
      const unsigned outs = outsOf(o[os::opFullInnings], o[os::opThirdInnings]);
      fields.push_back(known ? inningsPitched(outs) : "");
      fields.push_back(known ? number(outs) : "");
    } else {
      fields.push_back(known ? number(o[column.slot]) : "");
    }
  }
}

std::string isoDate(const scheduleItem& item) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", fullYear(item.getYear()), item.getMonth(), item.getDay());
  return text;
}

// The columns that name a game: Game, Date, Opponent, Location, Type, Home.
void appendGameHeader(row& names) {
  for (const char* name : {"Game", "Date", "Opponent", "Location", "Type", "Home"}) names.push_back(name);
}

void appendGame(row& fields, const gameFigures& game) {
  const scheduleItem& item = game.item;
  fields.push_back(number(game.number));
  fields.push_back(isoDate(item));
  fields.push_back(item.getOpponent());
  fields.push_back(item.getLocation() < 3 ? kLocations[item.getLocation()] : "");
  fields.push_back(item.getGameType() < 3 ? kTypes[item.getGameType()] : "");
  fields.push_back(gamePlayed(game) ? (game.scores[scoreIndex::battedFirst] ? "0" : "1") : "");
}

// "IF OF": the roster's positions, separated by blanks.
std::string positionsOf(std::uint16_t positions) {
  std::string text;
  for (unsigned bit = 0; bit < 5; ++bit)
    if (positions & (1u << bit)) text += (text.empty() ? "" : " ") + std::string(kPositions[bit]);
  return text;
}

void appendRoster(row& fields, const playerNmGr& entry) {
  fields.push_back(number(entry.uniformNumber));
  fields.push_back(entry.grade < 4 ? kGrades[entry.grade] : "");
  fields.push_back(positionsOf(entry.positions));
  // A height or weight of 0 was never entered.
  const unsigned inches = entry.heightFeet * 12u + entry.heightInches;
  fields.push_back(inches == 0 ? "" : number(inches));
  fields.push_back(entry.weight <= 0 ? "" : number(static_cast<unsigned>(entry.weight)));
}

void appendRates(row& fields, const statRecord& s, std::uint16_t inningsPerGame) {
  const unsigned atBats = s[ss::atBats];
  const unsigned onBaseChances = atBats + s[ss::walks] + s[ss::hitByPitch];
  const unsigned chances = s[ss::putOuts] + s[ss::infieldAssists] + s[ss::outfieldAssists] + s[ss::doublePlayAssists] +
                           s[ss::fieldingErrors] + s[ss::throwingErrors];
  const unsigned outs = outsOf(s[ss::fullInnings], s[ss::thirdInnings]);
  fields.push_back(rate(atBats, battingText(s)));
  fields.push_back(rate(atBats, sluggingText(s, 6)));
  fields.push_back(rate(onBaseChances, onBaseText(s, 6)));
  fields.push_back(rate(chances, fieldingText(s)));
  fields.push_back(rate(s[ss::stealAttempts], runnersCaughtText(s)));
  fields.push_back(rate(outs, eraText(earnedRunAverage(s, inningsPerGame), 6)));
}

}  // namespace

std::string csvField(std::string_view text) {
  // A spreadsheet takes a cell that begins with one of these as a formula
  // (a player named "=HYPERLINK(...)"); a leading ' keeps it text. Numbers
  // written here never begin so (no figure is negative), so only text
  // cells ever get it.
  std::string guarded;
  if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
    guarded = "'" + std::string(text);
    text = guarded;
  }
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
  row header = {"Last", "First", "No", "Grade", "Positions", "Height", "Weight", "G"};
  appendStatHeader(header);
  for (const char* rateName : {"Avg", "SLA", "OBA", "FldA", "RCAvg", "P_ERA"}) header.push_back(rateName);
  writeCsvRow(out, header);
  for (std::size_t p = 0; p < roster.size(); ++p) {
    const playerSeasonTotals& player = season[p];
    const statRecord carried = withCarriedThirds(player.sums);
    row fields = {player.last, player.first};
    appendRoster(fields, roster[p]);
    fields.push_back(number(player.games));
    appendStats(fields, carried);
    appendRates(fields, carried, inningsPerGame);
    writeCsvRow(out, fields);
  }
}

namespace {

// The games table's columns after the game's own: innings, result, both
// sides' line scores and finals, our totals and the opponent's.
void appendGamesHeader(row& header) {
  header.push_back("Innings");
  header.push_back("Result");
  for (const char* side : {"", kOpponent}) {
    for (int i = 1; i <= 18; ++i) header.push_back(side + std::string("Inn") + std::to_string(i));
    header.push_back(side + std::string("Final"));
  }
  appendStatHeader(header);
  appendOpponentHeader(header);
}

// The innings, the result and both sides' runs by inning and in all of a
// game; blanks for one still to be played.
void appendLineScore(row& fields, const gameFigures& game) {
  const gameScores& s = game.scores;
  const bool scored = gamePlayed(game);
  const unsigned innings = s[scoreIndex::innings];
  fields.push_back(scored ? number(innings) : "");
  const unsigned ours = s[scoreIndex::teamScore], theirs = s[scoreIndex::opntScore];
  fields.push_back(!scored ? "" : ours > theirs ? "W" : ours < theirs ? "L" : "T");
  for (std::size_t first : {std::size_t(scoreIndex::teamInning1), std::size_t(scoreIndex::opntInning1)}) {
    for (unsigned i = 0; i < 18; ++i) fields.push_back(i < innings ? number(s[first + i]) : "");
    fields.push_back(scored ? number(s[first + 18]) : "");
  }
}

}  // namespace

void writeGamesCsvHeader(std::ostream& out) {
  row header;
  appendGameHeader(header);
  appendGamesHeader(header);
  writeCsvRow(out, header);
}

void writeGameCsvRow(std::ostream& out, const gameFigures& game) {
  row fields;
  appendGame(fields, game);
  appendLineScore(fields, game);
  statRecord sum{};
  for (const playerFigures& player : game.players) addSlots(sum, player.stats);
  appendStats(fields, withCarriedThirds(sum), gamePlayed(game));
  appendOpponent(fields, game.opponent, gamePlayed(game));
  writeCsvRow(out, fields);
}

void writePlayerGamesCsvHeader(std::ostream& out) {
  row header = {"Last", "First"};
  appendGameHeader(header);
  appendStatHeader(header);
  writeCsvRow(out, header);
}

void writePlayerGameCsvRows(std::ostream& out, const gameFigures& game) {
  for (const playerFigures& player : game.players) {
    if (!playedIn(player.stats)) continue;
    row fields = {player.last, player.first};
    appendGame(fields, game);
    appendStats(fields, player.stats);
    writeCsvRow(out, fields);
  }
}
