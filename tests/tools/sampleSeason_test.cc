// The sample season must read like a real one: every game agrees with
// itself the way a scorebook does, and every figure is one the entry
// dialogs would take.
#include "sampleSeason.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "records/statRecord.h"
#include "seasonGen.h"
#include "storage/gameFile.h"
#include "support/scratchDir.h"

namespace {

namespace ss = statSlot;
namespace os = opntSlot;

// Binary mode keeps the bytes as they are, which the comparison of two seasons relies on.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Innings pitched are kept as whole innings and thirds: 6 and 2 make 20 outs.
unsigned outsOf(unsigned whole, unsigned thirds) { return whole * 3 + thirds; }

// The outs our pitchers must have recorded for the line score: every
// inning when the opponent batted first; when we did, the last inning only
// as far as the home side needed it.
bool outsFitLineScore(const gameScores& s, unsigned outs) {
  const unsigned innings = s[scoreIndex::innings];
  // When the opponent batted first, or we batted first and did not end up behind, the opponent's
  // last turn was played out: 7 innings need 21 outs.
  if (!s[scoreIndex::battedFirst] || s[scoreIndex::teamScore] >= s[scoreIndex::opntScore])
    return outs == innings * 3;
  // From here we batted first and lost. In 7 innings the first six give 18 outs.
  const unsigned before = (innings - 1) * 3;
  // No runs in the last inning means the opponent was already ahead and did not need to bat, so
  // the outs stay at 18. Otherwise the winning run ended the game before the third out, and 18 to
  // 20 are possible.
  if (s[scoreIndex::opntInning1 + innings - 1] == 0) return outs == before;
  return outs >= before && outs <= before + 2;
}

class SampleSeasonTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(makeSampleSeason(dir.path()), 0); }
  ScratchDir dir;
};

TEST_F(SampleSeasonTest, EveryPlayedGameAgreesWithItself) {
  // These count over the whole season and are compared after the loop; the counts declared inside
  // it start again for each game.
  int ties = 0, extraInnings = 0, unplayed = 0, wins = 0, losses = 0;
  for (int g = 1; g <= sampleGames; ++g) {
    SCOPED_TRACE("game " + std::to_string(g));
    gameFile game(dir.file(seasonGameFileName(g)));
    ASSERT_EQ(game.needsRead(), 0);
    gameScores s;
    game.getScores(s);
    const unsigned innings = s[scoreIndex::innings];
    const opntStatRecord& o = game.getOpntRec().getStats();
    playerRecordList* records = game.getPlayerRecList();
    ASSERT_NE(records, nullptr);
    // Even a game not yet played holds the 15 player records; they are only marked as not played.
    ASSERT_EQ(records->size(), 15u);
    // Zero innings marks an unplayed game. It has no figures to compare, so the rest of the loop
    // is skipped.
    if (innings == 0) {
      ++unplayed;
      EXPECT_EQ(game.dataEntered(), 0);
      for (std::size_t p = 0; p < records->size(); ++p) EXPECT_EQ((*records)[p].played(), 0);
      continue;
    }
    const unsigned us = s[scoreIndex::teamScore], them = s[scoreIndex::opntScore];
    // Away means we batted first and home means we did not. Any other location compares the value
    // with itself, so either order is accepted there.
    EXPECT_EQ(s[scoreIndex::battedFirst], game.getSchedItem().getLocation() == locAway ? 1u
                                          : game.getSchedItem().getLocation() == locHome ? 0u
                                                                                        : s[scoreIndex::battedFirst]);
    unsigned ourInnings = 0, theirInnings = 0;
    for (unsigned i = 0; i < innings; ++i) {
      ourInnings += s[scoreIndex::teamInning1 + i];
      theirInnings += s[scoreIndex::opntInning1 + i];
    }
    EXPECT_EQ(ourInnings, us);
    EXPECT_EQ(theirInnings, them);
    // A tie counts only as a tie, however long it ran; extra innings are decided games of more
    // than 7.
    if (us == them) ++ties;
    else if (innings > 7) ++extraInnings;
    if (us > them) ++wins;
    if (us < them) ++losses;

    // Adds up the players' figures slot by slot, to be held against the line score and the
    // opponent's record further down.
    statRecord sum{};
    unsigned pitchers = 0, outs = 0, putOuts = 0, winners = 0, losers = 0, saves = 0, complete = 0;
    for (std::size_t p = 0; p < records->size(); ++p) {
      statRecord r;
      (*records)[p].getStatRecord(r);
      SCOPED_TRACE((*records)[p].getName().getDisplayName());
      for (std::size_t slot = 0; slot < r.size(); ++slot) {
        EXPECT_LE(r[slot], statSlotInfoOf(slot).maxValue) << "slot " << slot;
        sum[slot] = static_cast<std::uint16_t>(sum[slot] + r[slot]);
      }
      // What the hitting, catching and pitching dialogs refuse.
      EXPECT_LE(r[ss::hits] + r[ss::strikeOuts], r[ss::atBats]);
      EXPECT_LE(r[ss::doubles] + r[ss::triples] + r[ss::homeRuns], r[ss::hits]);
      EXPECT_LE(r[ss::calledThirdStrikes], r[ss::strikeOuts]);
      EXPECT_LE(r[ss::reachedOnError], r[ss::atBats]);
      EXPECT_LE(r[ss::stolenBases], r[ss::stolenBaseAttempts]);
      EXPECT_LE(r[ss::runnersCaught], r[ss::stealAttempts]);
      EXPECT_LE(r[ss::earnedRuns], r[ss::runsAllowed]);
      EXPECT_LE(r[ss::firstBatterWalks], r[ss::walksAllowed]);
      const unsigned pitched = outsOf(r[ss::fullInnings], r[ss::thirdInnings]);
      // A strikeout is counted as an out, so a pitcher cannot have more of them than outs
      // recorded.
      EXPECT_LE(r[ss::pitchStrikeOuts], pitched);
      EXPECT_LE(r[ss::win] + r[ss::loss] + r[ss::save], 1);
      // A player counts as a pitcher once he has recorded an out.
      if (pitched) ++pitchers;
      outs += pitched;
      putOuts += r[ss::putOuts];
      winners += r[ss::win];
      losers += r[ss::loss];
      saves += r[ss::save];
      complete += r[ss::completeGame];
      if (r[ss::save]) {
        EXPECT_EQ(r[ss::win], 0);
      }
    }
    EXPECT_EQ(sum[ss::runs], us);
    EXPECT_TRUE(outsFitLineScore(s, outs)) << outs << " outs in " << innings << " innings";
    // Each out our pitchers recorded must be credited to one of our fielders as a putout.
    EXPECT_EQ(putOuts, outs);
    EXPECT_GE(pitchers, 1u);
    EXPECT_LE(pitchers, 3u);
    // A game is complete for a pitcher exactly when he was the only one.
    EXPECT_EQ(complete, pitchers == 1 ? 1u : 0u);
    // A tie gives neither a winning nor a losing pitcher, and a save can occur only in a game we
    // won.
    EXPECT_EQ(winners, us > them ? 1u : 0u);
    EXPECT_EQ(losers, us < them ? 1u : 0u);
    EXPECT_LE(saves, us > them ? 1u : 0u);

    // The opponent's figures against ours.
    EXPECT_EQ(o[os::opRuns], them);
    // What the opponent did at bat must equal what our pitchers allowed, summed over the players.
    EXPECT_EQ(o[os::opHits], sum[ss::hitsAllowed]);
    EXPECT_EQ(o[os::opRuns], sum[ss::runsAllowed]);
    EXPECT_EQ(o[os::opWalks], sum[ss::walksAllowed]);
    EXPECT_EQ(o[os::opStrikeOuts], sum[ss::pitchStrikeOuts]);
    EXPECT_EQ(o[os::opHitByPitch], sum[ss::hitBatters]);
    // The same in the other direction: what the opponent's pitchers allowed is what our batters
    // did.
    EXPECT_EQ(o[os::opRunsAllowed], us);
    EXPECT_EQ(o[os::opHitsAllowed], sum[ss::hits]);
    EXPECT_EQ(o[os::opWalksAllowed], sum[ss::walks]);
    EXPECT_EQ(o[os::opPitchStrikeOuts], sum[ss::strikeOuts]);
    EXPECT_EQ(o[os::opPutOuts], outsOf(o[os::opFullInnings], o[os::opThirdInnings]));
    // What the opponent dialog refuses.
    EXPECT_GE(o[os::opAtBats], o[os::opHits]);
    EXPECT_LE(o[os::opDoubles] + o[os::opTriples] + o[os::opHomeRuns], o[os::opHits]);
    EXPECT_GE(o[os::opStolenBaseAttempts], o[os::opStolenBases]);
    EXPECT_GE(o[os::opStealAttempts], o[os::opRunnersCaught]);
    EXPECT_GE(o[os::opRunsAllowed], o[os::opEarnedRuns]);
    EXPECT_LE(o[os::opPitchStrikeOuts], outsOf(o[os::opFullInnings], o[os::opThirdInnings]));
    for (std::size_t slot = 0; slot < o.size(); ++slot) EXPECT_LE(o[slot], opntSlotInfoOf(slot).maxValue);
  }
  // The season is built to hold exactly one tie, one decided game of extra innings and two games
  // still to play, so a change to the generator that loses one of these shows here.
  EXPECT_EQ(ties, 1);
  EXPECT_EQ(extraInnings, 1);
  EXPECT_EQ(unplayed, 2);
  // A winning season, but not an unbeaten one.
  EXPECT_GT(wins, losses);
  EXPECT_GT(losses, 3);
}

// Makes a second season in another directory and compares the team file and each game file byte
// for byte, so anything that varies from run to run, such as the time or the directory's name,
// must stay out of them.
TEST_F(SampleSeasonTest, IsTheSameEveryTime) {
  ScratchDir again;
  ASSERT_EQ(makeSampleSeason(again.path()), 0);
  EXPECT_EQ(slurp(again.file(seasonTeamFileName)), slurp(dir.file(seasonTeamFileName)));
  for (int g = 1; g <= sampleGames; ++g)
    EXPECT_EQ(slurp(again.file(seasonGameFileName(g))), slurp(dir.file(seasonGameFileName(g)))) << g;
}

}  // namespace
