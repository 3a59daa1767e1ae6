/*
 * Checks the arithmetic behind the report columns together with the text it is printed as. Sparse
 * records from playerSlots and opponentSlots-style arrays go into the formulas, and the results
 * are compared as padded strings, so rounding, column width and the handling of a zero divisor are
 * tested at once. Several cases pin down 16-bit wraparound, which a change to wider integers would
 * alter.
 */
#include "reports/statFormulas.h"

#include <gtest/gtest.h>

#include <sstream>

#include "reports/reportText.h"
#include "slotValues.h"

namespace {

using namespace statSlot;

struct rateCase {
  std::uint16_t numerator, denominator;
  const char* text;
};

// A zero denominator gives .000 even for 5/0, and a ratio above 1 is held at 1.000. In between the
// third decimal is rounded: 2/3 becomes .667 and 1/2001, about .0005 but just below it, becomes
// .000.
TEST(RateForm, SixCharactersFromTheSinglePrecisionRatio) {
  const rateCase cases[] = {
      {3, 3, " 1.000"},  {0, 4, "  .000"},   {0, 0, "  .000"},  {5, 0, "  .000"},
      {1, 3, "  .333"},  {2, 3, "  .667"},   {1, 20, "  .050"}, {1, 2, "  .500"},
      {1, 1000, "  .001"}, {1, 2001, "  .000"}, {7, 8, "  .875"},
      // .9995 is a little less as a single-precision value; .99975 rounds up to 1
      {1999, 2000, "  .999"}, {3999, 4000, " 1.000"},
      {4, 3, " 1.000"},  // more hits than at bats (a damaged file) still prints as 1
  };
  for (const rateCase& c : cases)
    EXPECT_EQ(rateText(c.numerator, c.denominator), c.text)
        << c.numerator << "/" << c.denominator;
}

// Fielding is the successful chances over all chances: 4 put-outs and 2 + 1 + 1 assists make 8,
// two errors raise the divisor to 10, and the result is .800.
TEST(RateForm, BattingFieldingAndRunnersCaughtUseTheirSlots) {
  EXPECT_EQ(battingText(playerSlots({{hits, 1}, {atBats, 3}})), "  .333");
  // 0 put-outs and assists with an error, and no chances at all, both .000
  EXPECT_EQ(fieldingText(playerSlots({{fieldingErrors, 1}})), "  .000");
  EXPECT_EQ(fieldingText(statRecord{}), "  .000");
  // chances are put-outs and the three assists; errors are fielding and throwing
  EXPECT_EQ(fieldingText(playerSlots({{putOuts, 4}, {infieldAssists, 2}, {outfieldAssists, 1},
                                {doublePlayAssists, 1}, {fieldingErrors, 1}, {throwingErrors, 1}})),
            "  .800");
  // The divisor is the steal attempts against the team, so 2 of 2 gives 1.000 and 1 of 3 gives
  // .333.
  EXPECT_EQ(runnersCaughtText(playerSlots({{stealAttempts, 2}, {runnersCaught, 2}})), " 1.000");
  EXPECT_EQ(runnersCaughtText(playerSlots({{stealAttempts, 3}, {runnersCaught, 1}})), "  .333");
  // Fielding and throwing errors make 2 + 3 = 5; the 4 passed balls are left out.
  EXPECT_EQ(totalErrors(playerSlots({{fieldingErrors, 2}, {throwingErrors, 3}, {passedBalls, 4}})),
            5);
}

struct atLeastOneCase {
  statRecord stats;
  const char* slugging;
  const char* onBase;
};

// Slugging counts one base per hit, plus 1 for a double, 2 for a triple and 3 for a home run, so
// it can pass 1: 2 hits with one home run are 5 bases in 4 at bats. On base adds walks and hit by
// pitch to both hits and at bats: 0 hits, 3 at bats and one hit by pitch give 1/4. Without hits
// slugging is .000, even where a double is recorded.
TEST(SluggingAndOnBase, ReachAndPassOneInFixedPoint) {
  const atLeastOneCase cases[] = {
      // 2 hits, one a home run, in 4 at bats: SLA 5/4; OBA 2/4
      {playerSlots({{hits, 2}, {homeRuns, 1}, {atBats, 4}}), " 1.250", "  .500"},
      // only walks: no at bats, OBA 2/2
      {playerSlots({{walks, 2}}), "  .000", " 1.000"},
      // no hits: SLA .000 whatever else; hit by pitch counts for OBA
      {playerSlots({{atBats, 3}, {doubles, 1}, {hitByPitch, 1}}), "  .000", "  .250"},
      // a single in one at bat: exactly 1
      {playerSlots({{hits, 1}, {atBats, 1}}), " 1.000", " 1.000"},
      // four home runs in four at bats: SLA 4
      {playerSlots({{hits, 4}, {homeRuns, 4}, {atBats, 4}}), " 4.000", " 1.000"},
      // a triple in three at bats: 3/3 is exactly 1
      {playerSlots({{hits, 1}, {triples, 1}, {atBats, 3}}), " 1.000", "  .333"},
      {playerSlots({{hits, 1}, {atBats, 3}}), "  .333", "  .333"},
      {statRecord{}, "  .000", "  .000"},
  };
  for (const atLeastOneCase& c : cases) {
    // The cases carry no name, so the printed record identifies the one that fails.
    std::ostringstream shown;
    printStatRecord(shown, c.stats);
    EXPECT_EQ(sluggingText(c.stats, 6), c.slugging) << shown.str();
    EXPECT_EQ(onBaseText(c.stats, 6), c.onBase) << shown.str();
  }
  // From 1 up the value is right-aligned in the column width.
  EXPECT_EQ(sluggingText(playerSlots({{hits, 2}, {homeRuns, 1}, {atBats, 4}}), 8), "   1.250");
}

// The average is earned runs times innings per game, divided by innings pitched with the thirds
// counted: 7 * 7 / (3 + 2/3) = 13.36. No innings at all gives 0.00 instead of a division by zero.
// The 6464.00 case is also wider than its column of 6 and is printed in full.
TEST(EarnedRunAverage, UsesTheTeamsInningsPerGame) {
  EXPECT_EQ(eraText(earnedRunAverage(1, 2, 1, 7), 6), "  3.00");
  EXPECT_EQ(eraText(earnedRunAverage(3, 0, 0, 7), 6), "  0.00");
  EXPECT_EQ(eraText(earnedRunAverage(4, 8, 0, 9), 6), "  4.50");
  EXPECT_EQ(eraText(earnedRunAverage(2, 0, 1, 9), 6), " 54.00");
  EXPECT_EQ(eraText(earnedRunAverage(7, 3, 2, 7), 6), " 13.36");
  // the product of earned runs and innings per game is 16 bits: 8000 * 9 wraps to 6464
  EXPECT_EQ(eraText(earnedRunAverage(8000, 1, 0, 9), 6), "6464.00");
  // This overload takes the runs and innings from the record's slots. The result is compared as a
  // float with a tolerance, since 2 1/3 has no exact binary form.
  statRecord s = playerSlots({{earnedRuns, 1}, {fullInnings, 2}, {thirdInnings, 1}});
  EXPECT_FLOAT_EQ(earnedRunAverage(s, 7), 3.0f);
}

struct inningsCase {
  std::uint16_t whole, thirds;
  std::size_t width;
  inningsForm form;
  const char* text;
};

TEST(InningsPitched, EachReportsLeadingBlanks) {
  const inningsCase cases[] = {
      {5, 1, 7, inningsForm::teamGame, "  5-1/3"},
      {12, 2, 7, inningsForm::teamGame, " 12-2/3"},
      {7, 0, 7, inningsForm::teamGame, "      7"},
      {5, 1, 8, inningsForm::gameLine, "   5-1/3"},
      {12, 2, 8, inningsForm::gameLine, "  12-2/3"},
      {5, 1, 8, inningsForm::totalsLine, "   5-1/3"},
      {27, 2, 8, inningsForm::totalsLine, "  27-2/3"},
      {104, 1, 8, inningsForm::totalsLine, " 104-1/3"},
      {1004, 1, 8, inningsForm::totalsLine, " 1004-1/3"},  // wider values push, never cut
      {0, 0, 8, inningsForm::totalsLine, "       0"},
      {123456 % 65536, 0, 3, inningsForm::teamGame, "57920"},
  };
  for (const inningsCase& c : cases)
    EXPECT_EQ(inningsText(c.whole, c.thirds, c.width, c.form), c.text)
        << c.whole << " " << c.thirds << "/3";
}

// addSlots adds slot by slot and leaves the thirds alone: 1 + 1 + 2 = 4. withCarriedThirds turns
// three of them into an inning, so 9 and 4/3 become 10 and 1/3. Sum first and carry afterwards.
TEST(InningsPitched, SummedThirdsAreCarried) {
  statRecord total{};
  for (auto [whole, thirds] : {std::pair{2, 1}, {3, 1}, {4, 2}})
    addSlots(total, playerSlots({{fullInnings, std::uint16_t(whole)},
                                 {thirdInnings, std::uint16_t(thirds)}}));
  EXPECT_EQ(total[fullInnings], 9);
  EXPECT_EQ(total[thirdInnings], 4);
  statRecord carried = withCarriedThirds(total);
  EXPECT_EQ(carried[fullInnings], 10);
  EXPECT_EQ(carried[thirdInnings], 1);
}

// Each slot wraps by itself at 65536: 65535 + 2 gives 1 and 65000 + 1000 gives 464, while hits in
// the same record still add up to 7.
TEST(Sums, AreUnsignedSixteenBit) {
  statRecord a = playerSlots({{runs, 65535}, {hits, 3}});
  addSlots(a, playerSlots({{runs, 2}, {hits, 4}}));
  EXPECT_EQ(a[runs], 1);
  EXPECT_EQ(a[hits], 7);
  opntStatRecord o{};
  o[opntSlot::opRuns] = 65000;
  opntStatRecord p{};
  p[opntSlot::opRuns] = 1000;
  addSlots(o, p);
  EXPECT_EQ(o[opntSlot::opRuns], 464);
}

// Zero games give 0.0 rather than a division by zero. Innings enter as fractions: 3 1/3 over 2
// games is 1.67, printed as 1.7.
TEST(PerGameAverage, OneDecimalAndZeroWithoutGames) {
  EXPECT_EQ(averageText(perGameAverage(7, 2), 5), "  3.5");
  EXPECT_EQ(averageText(perGameAverage(1, 2), 5), "  0.5");
  EXPECT_EQ(averageText(perGameAverage(14, 0), 5), "  0.0");
  EXPECT_EQ(averageText(perGameAverage(3 + 1 / 3.0, 2), 8), "     1.7");
  EXPECT_EQ(averageText(perGameAverage(21 + 2 / 3.0, 3), 8), "     7.2");
  EXPECT_EQ(averageText(perGameAverage(-7, 2), 6), "  -3.5");
}

// Once converted, opponents go through the same formulas as players. The single assists figure
// counts fully in the fielding average, and the earned run average is 3 * 7 / (6 + 2/3) = 3.15.
TEST(OpponentFigures, FillThePlayerSlotsOfTheSameMeaning) {
  opntStatRecord op{};
  op[opntSlot::opPutOuts] = 20;
  op[opntSlot::opAssists] = 8;
  op[opntSlot::opFieldingErrors] = 1;
  op[opntSlot::opThrowingErrors] = 1;
  op[opntSlot::opHits] = 7;
  op[opntSlot::opAtBats] = 28;
  op[opntSlot::opFullInnings] = 6;
  op[opntSlot::opThirdInnings] = 2;
  op[opntSlot::opEarnedRuns] = 3;
  op[opntSlot::opBalks] = 1;
  statRecord s = opponentAsPlayer(op);
  EXPECT_EQ(fieldingText(s), "  .933");  // 28 / 30
  EXPECT_EQ(battingText(s), "  .250");
  EXPECT_EQ(s[balks], 1);
  EXPECT_EQ(eraText(earnedRunAverage(s, 7), 6), "  3.15");
}

// A formatted insertion would pad "ab" to 12 with asterisks and reset the width to 0. The text has
// no padding and the width is still 12 afterwards, so the helpers must write unformatted. A count
// of 0 writes nothing.
TEST(ReportText, WritesWithoutTouchingTheStreamSettings) {
  std::ostringstream out;
  out.precision(1);
  out.width(12);
  out.fill('*');
  out.setf(std::ios::showpoint | std::ios::fixed);
  writeChar(out, 3, '=');
  writeChar(out, 0, '-');
  putText(out, "ab");
  lineEnd(out);
  EXPECT_EQ(out.str(), "===ab\n");
  EXPECT_EQ(out.precision(), 1);
  EXPECT_EQ(out.width(), 12);
  EXPECT_EQ(out.fill(), '*');
}

}  // namespace
