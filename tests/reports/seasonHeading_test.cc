#include "reports/seasonHeading.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/goldenText.h"

namespace {

seasonHeadingData season(const std::string& team, const std::vector<std::uint16_t>& teamRuns,
                         const std::vector<std::uint16_t>& opponentRuns) {
  seasonHeadingData data;
  data.teamName = team;
  data.scores[scoreIndex::innings] = static_cast<std::uint16_t>(teamRuns.size());
  for (std::size_t i = 0; i < teamRuns.size(); ++i) {
    data.scores[scoreIndex::teamInning1 + i] = teamRuns[i];
    data.scores[scoreIndex::teamScore] += teamRuns[i];
    data.scores[scoreIndex::opntInning1 + i] = opponentRuns[i];
    data.scores[scoreIndex::opntScore] += opponentRuns[i];
  }
  data.totals = {.teamHits = 8, .teamErrors = 1, .opntHits = 6, .opntErrors = 2};
  return data;
}

seasonHeadingItems lineScoreOnly(bool eachInning, bool runs, bool hits, bool errors) {
  seasonHeadingItems items;
  items.teamName = items.title = false;
  items.conference = items.nonconference = items.tournament = items.season = false;
  items.eachInning = eachInning;
  items.runs = runs;
  items.hits = hits;
  items.errors = errors;
  return items;
}

std::string heading(seasonHeadingItems items, const seasonHeadingData& data) {
  std::ostringstream out;
  writeSeasonHeading(out, items, data);
  return out.str();
}

const std::vector<std::uint16_t> kTeam12 = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
const std::vector<std::uint16_t> kOpponents12 = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};

TEST(SeasonLineScore, TwelveInningsPutTheTotalsInTheSecondBlock) {
  EXPECT_EQ(heading(lineScoreOnly(true, true, true, true), season("Eagles", kTeam12, kOpponents12)),
            reportEnds(R"(

                           1   2   3    4   5   6    7   8   9  
                        --------------------------------------
                 Eagles    1   0   0    0   0   0    0   0   0  
              Opponents    0   0   1    0   0   0    0   0   0  

                          10  11  12      R   H   E
                        ---------------------------
                 Eagles    0   0   2      3   8   1
              Opponents    0   1   0      2   6   2

)"));
}

TEST(SeasonLineScore, WithoutEachInningTheTotalsAloneStandFurtherRight) {
  EXPECT_EQ(heading(lineScoreOnly(false, true, true, true), season("Eagles", kTeam12, kOpponents12)),
            reportEnds(R"(

                                              R   H   E
                                           ------------
                                    Eagles    3   8   1
                                 Opponents    2   6   2

)"));
}

TEST(SeasonLineScore, ALongTeamNameWidensTheNameColumn) {
  EXPECT_EQ(heading(lineScoreOnly(false, true, false, false),
                    season("Riverside CC", {3, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0})),
            reportEnds(R"(

                                              R
                                           ----
                              Riverside CC    3
                                 Opponents    2

)"));
}

TEST(SeasonHeading, TitleAndRecordLines) {
  seasonHeadingData data = season("Eagles", {}, {});
  data.record = {.conference = {3, 1}, .nonconference = {0, 2}, .tournament = {1, 0}, .season = {4, 3}};
  seasonHeadingItems items = lineScoreOnly(false, false, false, false);
  items.teamName = items.title = items.nonconference = items.season = true;
  items.gameSet = 2;
  EXPECT_EQ(heading(items, data), reportEnds(R"(
                                     Eagles

                    Team Season Report:  Nonconference Games

                                   Record:   W   L
                             Nonconference   0   2
                              Season Total   4   3
)"));
}

}  // namespace
