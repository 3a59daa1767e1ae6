// The roster and schedule reports over the Eagles' season, their year text
// and their option conversions.

#include <gtest/gtest.h>

#include <sstream>

#include "eaglesSeason.h"
#include "reports/listOptionData.h"
#include "reports/optionWords.h"
#include "reports/rosterReport.h"
#include "reports/schedReport.h"
#include "reports/yearText.h"
#include "storage/reportRecords.h"
#include "support/goldenText.h"

namespace {

class ListReports : public ::testing::Test {
 protected:
  void SetUp() override { buildEaglesSeason(f); }
  std::string roster(const rosterOptions& options) {
    std::ostringstream out;
    writeRosterReport(out, options, f.team, f.games->getScheduleList());
    return out.str();
  }
  std::string schedule(const schedOptions& options) {
    std::ostringstream out;
    writeSchedReport(out, options, f.team, f.games->getScheduleList());
    return out.str();
  }
  reportFixture f;
};

TEST_F(ListReports, RosterWithTheDefaultOptions) {
  EXPECT_EQ(roster(rosterReport().values()), golden("roster_all.txt"));
  EXPECT_TRUE(f.messages.messages().empty());
}

TEST_F(ListReports, RosterByNumberOfJuniorsAndSeniorsInThreeColumns) {
  using namespace rosterWord;
  rosterOptions options{};
  options[sort] = sortByUniform;  // Cole (3), Adams (7), Baker (12); Cole is a freshman
  for (std::size_t word : {juniors, seniors, columnHeadings, uniformColumn, nameColumn, weightColumn})
    options[word] = 1;
  options[nameFormat] = lastInitial;
  EXPECT_EQ(roster(options), golden("roster_narrow.txt"));
}

TEST_F(ListReports, RosterSortsByGrade) {
  using namespace rosterWord;
  rosterOptions options{};
  for (std::size_t word : {freshmen, sophomores, juniors, seniors, nameColumn}) options[word] = 1;
  options[nameFormat] = initialLast;  // padded to 24; no margin word but centring: (80-26)/2
  options[sort] = sortByGradeUp;
  const std::string margin(27, ' ');
  EXPECT_EQ(roster(options), reportEnds(margin + "A. Cole                 \n" + margin +
                                  "Z. Adams                \n" + margin +
                                  "T. Baker                \n"));
  options[sort] = sortByGradeDown;
  EXPECT_EQ(roster(options), reportEnds(margin + "T. Baker                \n" + margin +
                                  "Z. Adams                \n" + margin +
                                  "A. Cole                 \n"));
}

TEST_F(ListReports, ScheduleWithTheDefaultOptions) {
  EXPECT_EQ(schedule(schedReport().values()), golden("schedule_all.txt"));
}

TEST_F(ListReports, ScheduleOfAwayGamesNumbersThemWithoutGaps) {
  using namespace schedWord;
  schedOptions options{};
  for (std::size_t word :
       {conference, nonconference, tournament, away, title, columnHeading, numberColumn, dateColumn, opponentColumn})
    options[word] = 1;
  EXPECT_EQ(schedule(options), golden("schedule_away.txt"));
}

TEST_F(ListReports, ScheduleWithoutColumnsIsTheTitleAlone) {
  using namespace schedWord;
  schedOptions options = schedReport().values();
  for (std::size_t word = numberColumn; word <= locationColumn; ++word) options[word] = 0;
  EXPECT_EQ(schedule(options), reportEnds(std::string(23, ' ') + "Eagles Softball Schedule 2025-2026\n\n\n"));
  options[title] = 0;
  EXPECT_EQ(schedule(options), "");
}

TEST(MaxOpntNameLen, LongestNameButAtLeastEight) {
  std::vector<scheduleItem> schedule{scheduleItem("04/05/25", "Ducks", 0, 0),
                                     scheduleItem("04/06/25", "Owls", 0, 0)};
  EXPECT_EQ(maxOpntNameLen(schedule), 8u);
  schedule.push_back(scheduleItem("04/07/25", "Northside Academy", 0, 0));
  EXPECT_EQ(maxOpntNameLen(schedule), 17u);
}

struct yearCase {
  std::vector<int> years;  // in schedule order
  const char* text;
};

TEST(YearText, FullYearsOfTheFirstAndTheLatestGame) {
  const yearCase cases[] = {
      {{}, ""},
      {{96}, "1996"},
      {{96, 97}, "1996-1997"},
      {{99, 0}, "1999-2000"},
      {{3}, "2003"},
      {{25, 26}, "2025-2026"},
      {{12, 13}, "2012-2013"},  // not 1912-1913
      {{25, 25, 25}, "2025"},
      {{98, 99, 1}, "1998-2001"},
  };
  for (const yearCase& c : cases) {
    std::vector<scheduleItem> schedule;
    for (int year : c.years) {
      scheduleItem item;
      item.setYear(static_cast<std::int16_t>(year));
      schedule.push_back(item);
    }
    EXPECT_EQ(makeYrString(schedule), c.text) << c.text;
    EXPECT_EQ(makeYearString(schedule), c.text) << c.text;
  }
}

TEST(ListOptionData, RosterWordsAndRecordBothWays) {
  rosterOptions words = rosterReport().values();
  words[rosterWord::printer] = 2;  // not exactly 1: not chosen
  words[rosterWord::sort] = sortByGradeUp;
  words[rosterWord::nameFormat] = lastInitial;
  words[rosterWord::sophomores] = 0;
  rosterOptionData data;
  getOptionData(words, data);
  EXPECT_EQ(data, (rosterOptionData{0b001, 2, 0b1101, 0b11, 3, 0b111111}));
  data.destinations = 0b101;
  rosterOptions back;
  back.fill(7);
  getRosterReport(data, back);
  rosterOptions expected{1, 0, 1, 2, 1, 0, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(back, expected);
}

TEST(ListOptionData, ScheduleWordsAndRecordBothWays) {
  schedOptions words = schedReport().values();
  words[schedWord::nonconference] = 0;
  words[schedWord::neutral] = 0;
  words[schedWord::typeColumn] = 0;
  schedOptionData data;
  getOptionData(words, data);
  EXPECT_EQ(data, (schedOptionData{0b001, 0b101, 0b011, 0b11, 0b10111}));
  schedOptions back;
  back.fill(9);
  getSchedReport(data, back);
  schedOptions expected{1, 0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1};
  EXPECT_EQ(back, expected);
}

}  // namespace
