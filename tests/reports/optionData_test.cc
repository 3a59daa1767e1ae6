// The option words' names, where each statistic report keeps its tables,
// and the conversions between saved words and the dialogs' records.

#include "reports/optionData.h"

#include <gtest/gtest.h>

#include <array>

#include "reports/optionWords.h"
#include "reports/statColumns.h"
#include "storage/reportRecords.h"

namespace {

TEST(ColumnLayout, EachReportKeepsItsTablesWhereItsSettingsLineHasThem) {
  struct layoutCase {
    statReport report;
    std::array<std::size_t, 3> include, first;
  };
  const layoutCase cases[] = {
      {statReport::teamGame, {13, 42, 59}, {14, 43, 60}},
      {statReport::playerSeason, {7, 36, 53}, {8, 37, 54}},
      {statReport::seasonGames, {14, 43, 60}, {15, 44, 61}},
      {statReport::seasonPlayers, {15, 44, 61}, {16, 45, 62}},
  };
  const statSection sections[] = {statSection::hitting, statSection::fielding, statSection::pitching};
  for (const layoutCase& c : cases)
    for (std::size_t s = 0; s < 3; ++s) {
      const sectionWords& words = sectionWordsOf(c.report, sections[s]);
      EXPECT_EQ(words.include, c.include[s]) << static_cast<int>(c.report) << " section " << s;
      EXPECT_EQ(words.firstColumn, c.first[s]) << static_cast<int>(c.report) << " section " << s;
    }
  // The closing words follow the last pitching column.
  EXPECT_EQ(tgWord::teamTotals, 76u);
  EXPECT_EQ(psWord::totals, 70u);
  EXPECT_EQ(tsgWord::teamTotals, 77u);
  EXPECT_EQ(tspWord::teamTotals, 78u);
}

TEST(ColumnLayout, TheRatingIsAskedForWhenTheHittingTablePrintsItsRtgColumn) {
  struct ratingCase {
    std::uint16_t hitting, rtg;
    bool asked;
  };
  const ratingCase cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {2, 1, true}};
  for (const ratingCase& c : cases) {
    PSReport::words words = PSReport().values();
    words[psWord::hitting] = c.hitting;
    words[psWord::hittingColumns + 27] = c.rtg;
    EXPECT_EQ(wantsRating(words, statReport::playerSeason), c.asked) << c.hitting << " " << c.rtg;
  }
}

// The defaults of each report as its options dialog shows them: the screen
// alone is the destination.
TEST(OptionData, TheDefaultsAsTheDialogsShowThem) {
  EXPECT_EQ(getOptionData(gameReport().values(), statOptionFields(statReport::teamGame)),
            (optionData{0b001, 0, 0b11111, 0b1111, 0b111, 0b11, 0b1}));
  EXPECT_EQ(getOptionData(PSReport().values(), statOptionFields(statReport::playerSeason)),
            (optionData{0b001, 0, 0b111, 0b111, 0b11, 0b1}));
  EXPECT_EQ(getOptionData(TSGReport().values(), statOptionFields(statReport::seasonGames)),
            (optionData{0b001, 0, 0b111111, 0b1111, 0b111, 0b1111, 0b1}));
  EXPECT_EQ(getOptionData(TSReport().values(), statOptionFields(statReport::seasonPlayers)),
            (optionData{0b001, 0, 0, 0b111111, 0b1111, 0b111, 0b1111, 0b1}));
}

TEST(OptionData, APlayerSeasonHeadingBitsAreTeamNameTitlePlayerName) {
  PSReport::words words{};
  words[psWord::teamName] = 1;
  words[psWord::games] = selectedGames;
  optionData record = getOptionData(words, statOptionFields(statReport::playerSeason));
  EXPECT_EQ(record[1], selectedGames);
  EXPECT_EQ(record[2], 0b001);
  record[2] = 0b010;  // title only
  getReportWords(record, statOptionFields(statReport::playerSeason), words);
  EXPECT_EQ(words[psWord::teamName], 0);
  EXPECT_EQ(words[psWord::title], 1);
}

// A word of 2 (a settings file edited elsewhere) counts as ticked where a
// word is on when not 0, and as unticked in the team game report, which
// ticks only a 1.
TEST(OptionData, WhichSavedValuesTick) {
  gameReport::words tg = gameReport().values();
  tg[tgWord::teamNames] = 2;
  EXPECT_EQ(getOptionData(tg, statOptionFields(statReport::teamGame))[2], 0b11110);
  TSGReport::words tsg = TSGReport().values();
  tsg[tsgWord::teamName] = 2;
  EXPECT_EQ(getOptionData(tsg, statOptionFields(statReport::seasonGames))[2], 0b111111);
}

// Turning a confirmed record back clears and rewrites the words the dialog
// covers and leaves every column word as it was.
TEST(OptionData, TheRecordGoesBackIntoTheWordsItCovers) {
  TSReport::words words = TSReport().values();
  words[tspWord::hittingColumns] = 5;  // a column word: not the options dialog's
  words[tspWord::teamName] = 3;
  optionData record{0b101, tournamentGames, tspSelectPlayers, 0b000010, 0b0001, 0b100, 0b0011, 0};
  getReportWords(record, statOptionFields(statReport::seasonPlayers), words);
  TSReport::words expected = TSReport().values();
  expected[tspWord::hittingColumns] = 5;
  expected[tspWord::screen] = 1;
  expected[tspWord::printer] = 0;
  expected[tspWord::file] = 1;
  expected[tspWord::games] = tournamentGames;
  expected[tspWord::players] = tspSelectPlayers;
  for (std::size_t w = tspWord::teamName; w <= tspWord::totalRecord; ++w) expected[w] = 0;
  expected[tspWord::title] = 1;
  for (std::size_t w = tspWord::totalRuns; w <= tspWord::totalErrors; ++w) expected[w] = 0;
  expected[tspWord::hitting] = expected[tspWord::fielding] = 0;
  expected[tspWord::opponentTotals] = expected[tspWord::opponentAverages] = 0;
  expected[tspWord::abbreviationKey] = 0;
  EXPECT_EQ(words, expected);
}

TEST(ColumnData, EachSectionSplitsItsColumnsIntoItsClusters) {
  struct splitCase {
    statSection section;
    std::size_t columns;
    std::size_t ticked;  // the one column ticked
    optionData record;
  };
  const splitCase cases[] = {
      {statSection::hitting, 28, 8, {1u << 8, 0, 0, 0}}, {statSection::hitting, 28, 9, {0, 1, 0, 0}},
      {statSection::hitting, 28, 19, {0, 0, 1, 0}},      {statSection::hitting, 28, 27, {0, 0, 0, 1u << 2}},
      {statSection::fielding, 16, 10, {1u << 10, 0}},    {statSection::fielding, 16, 11, {0, 1}},
      {statSection::pitching, 16, 7, {1u << 7, 0}},      {statSection::pitching, 16, 15, {0, 1u << 7}},
  };
  for (const splitCase& c : cases) {
    std::array<std::uint16_t, 28> words{};
    words[c.ticked] = 1;
    std::span<std::uint16_t> block(words.data(), c.columns);
    EXPECT_EQ(getColumnData(block, c.section), c.record) << c.ticked;
    std::array<std::uint16_t, 28> back{};
    back.fill(9);
    getColumnWords(c.record, c.section, std::span<std::uint16_t>(back.data(), c.columns));
    for (std::size_t i = 0; i < c.columns; ++i) EXPECT_EQ(back[i], i == c.ticked ? 1 : 0) << c.ticked << " word " << i;
    for (std::size_t i = c.columns; i < back.size(); ++i) EXPECT_EQ(back[i], 9);
  }
}

TEST(ColumnData, OnlyAOneIsTicked) {
  std::array<std::uint16_t, 16> words{};
  words.fill(1);
  words[pitchingColumn::inningsPitched] = 2;
  words[pitchingColumn::hitsAllowed] = 0;
  EXPECT_EQ(getColumnData(words, statSection::pitching), (optionData{0b11111100, 0xFF}));
}

}  // namespace
