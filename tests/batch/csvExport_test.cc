// CSV fields as RFC 4180 writes them, and the rows of the exports over a
// game with a score and one still to be played: what cannot be computed is
// empty, innings come as outs and as 12.1, a game is keyed by its number.
#include "batch/csvExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

namespace {

namespace ss = statSlot;
namespace os = opntSlot;

// The fields of row `index` (0 the header) of a CSV without quoted fields,
// by the header's names.
std::map<std::string, std::string> rowOf(const std::string& csv, std::size_t index) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    if (!line.empty() && line.back() == ',') fields.push_back("");
    rows.push_back(fields);
  }
  std::map<std::string, std::string> named;
  for (std::size_t i = 0; i < rows.at(0).size(); ++i) named[rows.at(0)[i]] = rows.at(index).at(i);
  return named;
}

// Game 4 of a schedule, played at home batting second (5 to 3 in seven
// innings), and game 7, still to be played. Diaz pitched 12 innings and one
// out in game 4 without an at bat; Cole batted without pitching.
std::vector<gameFigures> twoGames() {
  gameFigures played;
  played.number = 4;
  played.item = scheduleItem("04/09/26", "Northside", locHome, gameConference);
  played.scores[scoreIndex::innings] = 7;
  played.scores[scoreIndex::battedFirst] = 0;
  played.scores[scoreIndex::teamInning1] = 5;
  played.scores[scoreIndex::teamScore] = 5;
  played.scores[scoreIndex::opntInning1 + 6] = 3;
  played.scores[scoreIndex::opntScore] = 3;
  played.opponent[os::opAtBats] = 30;
  played.opponent[os::opFullInnings] = 6;
  played.opponent[os::opThirdInnings] = 2;
  playerFigures diaz{"Diaz", "Al", "Diaz, Al", {}};
  diaz.stats[ss::fullInnings] = 11;
  diaz.stats[ss::thirdInnings] = 4;  // carried: 12 1/3
  diaz.stats[ss::earnedRuns] = 3;
  playerFigures cole{"Cole", "Ann", "Cole, Ann", {}};
  cole.stats[ss::atBats] = 4;
  cole.stats[ss::hits] = 1;
  played.players = {diaz, cole};
  gameFigures toPlay;
  toPlay.number = 7;
  toPlay.item = scheduleItem("05/02/26", "Westside, East", locNeutral, gameTournament);
  toPlay.players = {playerFigures{"Diaz", "Al", "Diaz, Al", {}}};
  return {played, toPlay};
}

// The exports as the export form writes them: the header, then each game
// as it comes; the players' rows from their totals after the last game.
void writeGamesCsv(std::ostream& out, const std::vector<gameFigures>& games) {
  writeGamesCsvHeader(out);
  for (const gameFigures& game : games) writeGameCsvRow(out, game);
}

void writePlayerGamesCsv(std::ostream& out, const std::vector<gameFigures>& games) {
  writePlayerGamesCsvHeader(out);
  for (const gameFigures& game : games) writePlayerGameCsvRows(out, game);
}

void writePlayersCsv(std::ostream& out, const playerList& roster, std::uint16_t inningsPerGame,
                     const std::vector<gameFigures>& games) {
  std::vector<playerSeasonTotals> totals = noSeasonTotals(roster);
  for (const gameFigures& game : games) addToSeasonTotals(totals, game);
  ::writePlayersCsv(out, roster, inningsPerGame, totals);
}

TEST(CsvExport, AGameStillToBePlayedHasOnlyItsScheduleAndAGameIsKeyedByItsNumber) {
  std::ostringstream out;
  writeGamesCsv(out, twoGames());
  const auto played = rowOf(out.str(), 1);
  EXPECT_EQ(played.at("Game"), "4");
  EXPECT_EQ(played.at("Home"), "1");
  EXPECT_EQ(played.at("Innings"), "7");
  EXPECT_EQ(played.at("Result"), "W");
  EXPECT_EQ(played.at("Inn7"), "0");
  EXPECT_EQ(played.at("Inn8"), "");
  EXPECT_EQ(played.at("Opp_Final"), "3");
  EXPECT_EQ(played.at("AB"), "4");
  EXPECT_EQ(played.at("P_IP"), "12.1");
  EXPECT_EQ(played.at("P_OUT"), "37");
  EXPECT_EQ(played.at("Opp_AB"), "30");
  EXPECT_EQ(played.at("Opp_P_IP"), "6.2");
  EXPECT_EQ(played.at("Opp_P_OUT"), "20");
  // The game to be played: its place, date, opponent, site and type only.
  const std::string toPlay = out.str().substr(out.str().find("\n7,"));
  std::string expected = "\n7,2026-05-02,\"Westside, East\",Neutral,Tournament";
  const std::size_t columns = rowOf(out.str(), 1).size();
  for (std::size_t i = 5; i < columns; ++i) expected += ",";
  EXPECT_EQ(toPlay, expected + "\n");
}

TEST(CsvExport, ARateOverNothingIsEmptyAndARealZeroIsNot) {
  playerList roster;
  roster.insert(std::make_unique<playerNmGr>("Diaz", "Al", 9, 5, 10, 160, 2, posPitcher | posInfield));
  roster.insert(std::make_unique<playerNmGr>("Cole", "Ann", 3, 0, 0, 0, 0, 0));
  std::ostringstream out;
  writePlayersCsv(out, roster, 7, twoGames());
  const auto cole = rowOf(out.str(), 1), diaz = rowOf(out.str(), 2);
  ASSERT_EQ(cole.at("Last"), "Cole");
  // Cole: four at bats, one hit, no pitching, no chances in the field.
  EXPECT_EQ(cole.at("Avg"), ".250");
  EXPECT_EQ(cole.at("OBA"), ".250");
  EXPECT_EQ(cole.at("FldA"), "");
  EXPECT_EQ(cole.at("RCAvg"), "");
  EXPECT_EQ(cole.at("P_ERA"), "");
  EXPECT_EQ(cole.at("P_IP"), "0.0");
  EXPECT_EQ(cole.at("P_OUT"), "0");
  // Diaz: 37 outs and 3 earned runs, no at bat; his roster line.
  EXPECT_EQ(diaz.at("Avg"), "");
  EXPECT_EQ(diaz.at("SLA"), "");
  EXPECT_EQ(diaz.at("P_ERA"), "1.70");
  EXPECT_EQ(diaz.at("P_IP"), "12.1");
  EXPECT_EQ(diaz.at("G"), "1");
  EXPECT_EQ(diaz.at("No"), "9");
  EXPECT_EQ(diaz.at("Grade"), "Junior");
  EXPECT_EQ(diaz.at("Positions"), "IF P");
  EXPECT_EQ(diaz.at("Height"), "70");
  EXPECT_EQ(diaz.at("Weight"), "160");
  // Height and weight never entered are empty, not 0.
  EXPECT_EQ(cole.at("Height"), "");
  EXPECT_EQ(cole.at("Weight"), "");
}

TEST(CsvExport, PlayerGamesCarryTheGameKey) {
  std::ostringstream out;
  writePlayerGamesCsv(out, twoGames());
  const std::string text = out.str();
  EXPECT_EQ(text.substr(0, text.find(",AB,")), "Last,First,Game,Date,Opponent,Location,Type,Home");
  const auto diaz = rowOf(text, 1);
  EXPECT_EQ(diaz.at("Game"), "4");
  EXPECT_EQ(diaz.at("Home"), "1");
  EXPECT_EQ(diaz.at("P_IP"), "12.1");  // the thirds of one game are carried too
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << "only who played, only the game played";
}

TEST(CsvExport, QuotesOnlyTheFieldsThatNeedIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"Central", "Central"},
      {"", ""},
      {"St. Mary's", "St. Mary's"},
      {"Smith, Jr.", "\"Smith, Jr.\""},
      {"The \"Bombers\"", "\"The \"\"Bombers\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
  std::ostringstream row;
  writeCsvRow(row, {"a", "b,c", ""});
  EXPECT_EQ(row.str(), "a,\"b,c\",\n");
}

// A cell a spreadsheet would run as a formula is written as text.
TEST(CsvExport, ATextThatLooksLikeAFormulaIsKeptText) {
  const std::pair<std::string, std::string> cases[] = {
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"+1", "'+1"},
      {"-Smith", "'-Smith"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tTab", "'\tTab"},
      {"\rCr", "\"'\rCr\""},
      {"Smith-Jones", "Smith-Jones"},
      {".333", ".333"},
      {"12.1", "12.1"},
  };
  for (const auto& [text, field] : cases) EXPECT_EQ(csvField(text), field) << text;
}

}  // namespace
